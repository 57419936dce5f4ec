#pragma once

#include "foundation/config/system_model_fwd.hpp"

namespace moraine {

// Loads and owns the configuration.
class IConfigsController {
public:
    virtual ~IConfigsController() = default;

    // Null before `Initialize`; from then on the same object.
    virtual const ISystemModel* SystemModel() const = 0;
    // Reads "main" and "ab_test".
    virtual void Initialize() = 0;
    // Reads every other table, in the user's A/B branches.
    virtual void LoadConfigs() = 0;
};

// The role of services that are told once, in binding order, that the configuration has loaded.
class IOnSystemModelLoaded {
public:
    virtual ~IOnSystemModelLoaded() = default;
    virtual void OnModelLoaded(const ISystemModel& systemModel) = 0;
};

}  // namespace moraine
