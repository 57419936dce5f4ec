#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/config_source.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/logger.hpp"

namespace moraine {

class ABTestController;

// Loads the configuration root and the tables that any game on this foundation has.
class ConfigsController : public IConfigsController {
public:
    ConfigsController(IResourceManager& resourceManager,
                      engine::Lazy<ISoftUpdateController> softUpdateController,
                      engine::Lazy<ABTestController> abTestController, ILogger<IConfigsController>& logger);

    const ISystemModel* SystemModel() const override { return _systemModel.get(); }
    void Initialize() override;
    void LoadConfigs() override;

protected:
    // Makes an empty root of the right type, and gives the reader that fills it from "main".
    virtual ConfigSource::Reader RootReader();
    // The tables that have no fallback to a simpler name, so that every branch of a test needs its own.
    virtual std::vector<std::string> TablesWithoutFallback() const { return {}; }

    // Fills a member of the root from the file of the user's branch, or logs that there is none.
    void LoadMember(std::string_view memberName, const std::string& fileName,
                    const ConfigSource::Reader& read, const ConfigSource::Check& check = {});
    // Tries the name, then the name without its last "_" segment, and so on.
    bool LoadAsset(std::string path, const ConfigSource::Reader& read,
                   const ConfigSource::Check& check = {}) const;
    std::string WithPostfix(const std::string& name) const;

    ConfigSource _source;
    std::shared_ptr<ISystemModel> _systemModel;

private:
    engine::Lazy<ABTestController> _abTestController;
    ILogger<IConfigsController>& _logger;
};

}  // namespace moraine
