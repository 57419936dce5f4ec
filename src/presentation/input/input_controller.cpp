/*
 * Remembers the last wish of each source and opens the input module only when none of them
 * objects.
 */
#include "presentation/input/input_controller.hpp"

#include <algorithm>

namespace moraine {

InputController::InputController(IInputModule& inputModule, ILogger<InputController>& logger)
    : _inputModule(inputModule), _logger(logger) {}

void InputController::SetInputEnabled(InputSource source, bool value) {
    const auto entry = std::ranges::find(_inputSources, source, &std::pair<InputSource, bool>::first);
    if (entry == _inputSources.end()) {
        // A source that has never been set has no entry and so blocks nothing.
        _inputSources.emplace_back(source, value);
    } else {
        entry->second = value;
    }
    // Worked out from all entries: if Tutorial and CrossSceneLoader are both off, switching one
    // back on leaves input closed until the other follows.
    _inputModule.SetActive(InputBlockers().empty());
    _logger.Log(fmt::format("SetInputEnabled source:{} value:{} IsInputEnabled:{}", source,
                            value ? "True" : "False", GetInputEnabled() ? "True" : "False"));
}

std::vector<std::string> InputController::InputBlockers() const {
    std::vector<std::string> blockers;
    for (const auto& [source, enabled] : _inputSources) {
        if (!enabled) {
            blockers.push_back(engine::EnumName(source));
        }
    }
    return blockers;
}

}  // namespace moraine
