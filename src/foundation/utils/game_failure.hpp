#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace moraine {

// Ends the game for a failure that it cannot go on from, such as one of its own files that cannot be read,
// whenever that comes: with one message for the player, as an error line and through `World::Fail`, which
// takes it to the message box and to stderr. Only the first failure is told.
class GameFailure {
public:
    // What a failed game throws: the message for the player.
    class Stopped : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Also ends the game for each of its own files that cannot be read.
    explicit GameFailure(engine::World& world);
    ~GameFailure();
    GameFailure(const GameFailure&) = delete;
    GameFailure& operator=(const GameFailure&) = delete;

    // From here on a failure says that the game cannot go on, rather than that it cannot start.
    void MarkStarted() { _started = true; }
    // Safe on any thread. A failure that is an engine::PlayerMessage is told as it stands.
    void End(const std::exception& failure);
    void End(std::string_view cause);
    // The message of the first failure, to throw from where the game is made.
    Stopped First() const;

    // For a failure before the game has a world: logs its message and returns it.
    static Stopped AtStart(const std::exception& failure);

private:
    static std::string Message(bool started, std::string_view cause);
    static std::string Message(bool started, const std::exception& failure);
    void Tell(const std::string& message);

    engine::World& _world;
    std::atomic<bool> _started = false;
    mutable std::mutex _mutex;
    std::string _message;  // the first failure's
};

}  // namespace moraine
