#pragma once

#include "engine/core/scope.hpp"

namespace moraine {

class ISceneManager;

// Puts the testers' window into development builds, once the first scene is up and every service it needs is.
class CheatInstaller {
public:
    explicit CheatInstaller(ISceneManager& sceneManager);

private:
    engine::Scope _subscriptions;
    bool _installed = false;
};

}  // namespace moraine
