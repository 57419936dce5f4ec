#pragma once

#include <functional>

#include "engine/app/application.hpp"

namespace moraine {

struct GameOptions : engine::ApplicationOptions {
    std::filesystem::path SettingsFile;  // overrides the keys that it has
    bool ForceLog = false;               // whatever the settings say
    // Runs after the composition root and before any service is made, so a test can bind replacements.
    std::function<void(engine::Container&)> Rebind;
};

// The whole game, started and ready for its first frame. Destroying it is the orderly shutdown.
class Game : public engine::Application {
public:
    explicit Game(const GameOptions& options);
};

}  // namespace moraine
