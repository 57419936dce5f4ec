/*
 * Extends the base controller with a larger configuration root and the loading that fills it.
 */
#pragma once

#include "foundation/config/configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"

namespace moraine {

// Adds the game's own tables.
class MoraineConfigsController : public ConfigsController {
public:
    using ConfigsController::ConfigsController;

    void LoadConfigs() override;

    // Null before `Initialize`.
    const MoraineSystemModel* GetModel() const {
        // The cast holds because `RootReader` creates the root as a `MoraineSystemModel`.
        return static_cast<const MoraineSystemModel*>(SystemModel());
    }

private:
    ConfigSource::Reader RootReader() override;
    // These are the names that `LoadConfigs` passes to `LoadTable`, so a table added there belongs
    // here too.
    std::vector<std::string> TablesWithoutFallback() const override {
        return {"upgrades", "rank_ups", "core_progression"};
    }

    template <class Row>
    void LoadTable(const std::string& name, std::vector<Row>& rows) const;
};

}  // namespace moraine
