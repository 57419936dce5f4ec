/*
 * Collects log lines from any thread and shows them on the main one. `Receive` only stores a line
 * and sets a flag under the lock; `Update` builds the text from them, and only while the list is
 * open.
 */
#include "foundation/components/log_viewer.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace moraine {
namespace {

constexpr std::size_t KeptLines = 200;

}  // namespace

ENGINE_REGISTER(LogViewer, _toggle, _list, _lines);

void LogViewer::OnCreate() {
    // The hook is the last member, so it is destroyed before the lock and the lines that `Receive`
    // uses.
    _hook.emplace([this](const engine::LogLine& line) { Receive(line); });
    _toggle->OnClick.Subscribe(*this, [this] { _list->SetActive(!_list->IsActiveSelf()); });
}

void LogViewer::Update() {
    if (!_list->IsActiveSelf()) {
        // The flag stays set while the list is hidden, so opening it shows what came in meanwhile.
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        if (!std::exchange(_changed, false)) {
            return;
        }
        _lines->Value = fmt::to_string(fmt::join(_received, "\n"));
    }
    engine::Node& content = _lines->GetNode();
    // Measured after the new text is set, so that the scrolled height matches it.
    content.Size.y = _lines->PreferredSize(content.LocalRect().Size.x).y;
}

void LogViewer::Receive(const engine::LogLine& line) {
    const std::scoped_lock lock(_mutex);
    _received.push_back(line.Level >= engine::LogLevel::Error ? "ERROR " + line.Text : line.Text);
    if (_received.size() > KeptLines) {
        _received.pop_front();
    }
    _changed = true;
}

}  // namespace moraine
