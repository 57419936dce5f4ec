#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace moraine {

// A scrolling list of the latest log lines, behind a small button. Only development builds create it.
class LogViewer : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

    void OnCreate() override;
    void Update() override;
    void Receive(const engine::LogLine& line);

    engine::Ref<engine::Button> _toggle;
    engine::Ref<engine::Node> _list;
    engine::Ref<engine::Text> _lines;

    std::mutex _mutex;  // lines come from any thread
    std::deque<std::string> _received;
    bool _changed = false;
    std::optional<engine::LogHook> _hook;
};

}  // namespace moraine
