#pragma once

#include <vector>

#include "engine/core/task.hpp"

namespace moraine {

enum class ResourceGroup;

// Decides which content packs the game fetches by itself, and what happens when one arrives.
class IExpansionsLoader {
public:
    virtual ~IExpansionsLoader() = default;

    virtual void Init(bool isEditor) = 0;
    virtual std::vector<ResourceGroup> GetPackToUpdate() const = 0;
    virtual engine::Task<> AfterPacksPreloaded() = 0;
    virtual float LoadToMemoryProgress() const = 0;
};

}  // namespace moraine
