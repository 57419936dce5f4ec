#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.hpp"

namespace moraine {

class LocalResource;

// One request for groups: those that it waits for, and how far they are.
class LocalResources {
public:
    using List = std::vector<std::shared_ptr<LocalResource>>;

    LocalResources() = default;
    LocalResources(List resources, engine::Task<> loadingTask);

    float Progress() const;
    bool IsLoaded() const;
    // Ends when every load has, whether it succeeded or not.
    engine::Task<> LoadingTask() const { return _loadingTask; }
    // Ends only once every group is loaded.
    engine::Task<> WaitUntilLoaded() const;

    List ResourcesList;

private:
    engine::Task<> _loadingTask;
};

}  // namespace moraine
