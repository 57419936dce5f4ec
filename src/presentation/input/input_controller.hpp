#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/enum_names.hpp"
#include "foundation/logger.hpp"

namespace moraine {

// Who can switch input off. The other values up to 27 are reserved.
enum class InputSource { CrossSceneLoader = 2, Tutorial = 14 };
BOOST_DESCRIBE_ENUM(InputSource, CrossSceneLoader, Tutorial)

class IInputModule {
public:
    virtual ~IInputModule() = default;
    // Whether ordinary input is delivered.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
};

// The input gate: ordinary input passes only while no source has switched it off.
class IInputController {
public:
    virtual ~IInputController() = default;
    virtual void SetInputEnabled(InputSource source, bool value) = 0;
    virtual bool GetInputEnabled() const = 0;
    virtual std::vector<std::string> InputBlockers() const = 0;
};

class InputController : public IInputController {
public:
    InputController(IInputModule& inputModule, ILogger<InputController>& logger);

    void SetInputEnabled(InputSource source, bool value) override;
    bool GetInputEnabled() const override { return _inputModule.Active(); }
    std::vector<std::string> InputBlockers() const override;

private:
    IInputModule& _inputModule;
    ILogger<InputController>& _logger;
    std::vector<std::pair<InputSource, bool>> _inputSources;  // in the order first set
};

}  // namespace moraine
