#include "foundation/utils/game_failure.hpp"

#include <fmt/format.h>

#include "engine/assets/content_file.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace moraine {

GameFailure::GameFailure(engine::World& world) : _world(world) {
    engine::OnUnreadableContent([this](const std::exception& failure) { End(failure.what()); });
}

GameFailure::~GameFailure() {
    engine::OnUnreadableContent({});
}

std::string GameFailure::Message(bool started, std::string_view cause) {
    return fmt::format(
        "The game cannot {}, so it stops. Check the disk and the game's files, then start again ({})",
        started ? "go on" : "start", cause);
}

void GameFailure::End(std::string_view cause) {
    const std::string message = Message(_started, cause);
    {
        const std::scoped_lock lock(_mutex);
        if (!_message.empty()) {
            return;
        }
        _message = message;
    }
    engine::Log::Error(message);
    _world.Fail(std::make_exception_ptr(Stopped(message)));
}

GameFailure::Stopped GameFailure::First() const {
    const std::scoped_lock lock(_mutex);
    return Stopped(_message);
}

GameFailure::Stopped GameFailure::AtStart(std::string_view cause) {
    const std::string message = Message(false, cause);
    engine::Log::Error(message);
    return Stopped(message);
}

}  // namespace moraine
