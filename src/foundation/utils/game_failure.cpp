/*
 * Turns a fatal failure into one message, logs it and fails the world with it. Both forms of End
 * word the message by whether the game has started and hand it to Tell, which keeps the first and
 * drops later ones. First then gives out the stored text.
 */
#include "foundation/utils/game_failure.hpp"

#include <fmt/format.h>

#include "engine/assets/content_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/player_message.hpp"
#include "engine/scene/world.hpp"

namespace moraine {

GameFailure::GameFailure(engine::World& world) : _world(world) {
    engine::OnUnreadableContent([this](const std::exception& failure) { End(failure); });
}

GameFailure::~GameFailure() {
    // The handler captures this object, so it is replaced before the object goes.
    engine::OnUnreadableContent({});
}

std::string GameFailure::Message(bool started, std::string_view cause) {
    return fmt::format(
        "The game cannot {}, so it stops. Check the disk and the game's files, then start again ({})",
        started ? "go on" : "start", cause);
}

std::string GameFailure::Message(bool started, const std::exception& failure) {
    if (dynamic_cast<const engine::PlayerMessage*>(&failure) != nullptr) {
        return failure.what();
    }
    return Message(started, failure.what());
}

void GameFailure::End(const std::exception& failure) {
    Tell(Message(_started, failure));
}

void GameFailure::End(std::string_view cause) {
    Tell(Message(_started, cause));
}

void GameFailure::Tell(const std::string& message) {
    {
        const std::scoped_lock lock(_mutex);
        // The text doubles as the flag: empty means nothing told yet. Test and store share one
        // lock, so two threads cannot both pass, while logging and Fail run after its release.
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

GameFailure::Stopped GameFailure::AtStart(const std::exception& failure) {
    const std::string message = Message(false, failure);
    engine::Log::Error(message);
    return Stopped(message);
}

}  // namespace moraine
