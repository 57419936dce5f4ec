#pragma once

#include <cstdint>

#include "engine/app/application.hpp"

namespace moraine {

class BattleSystem;
class MoraineCoreSceneController;
class MoraineLevelData;
class MoraineUserData;

// Reads from the running game what a player sees only as pictures: the fight, the money, the location.
class GameWatch {
public:
    explicit GameWatch(engine::Application& game) : _game(game) {}

    // Null outside a level.
    MoraineCoreSceneController* CoreScene() const;
    // Null until the level's fights are built.
    BattleSystem* Battle() const;
    MoraineLevelData* Level() const;
    // Null before consent.
    MoraineUserData* User() const;

    std::int64_t Gold() const;
    // The location that the next level is played on.
    int Location() const;

private:
    engine::Application& _game;
};

}  // namespace moraine
