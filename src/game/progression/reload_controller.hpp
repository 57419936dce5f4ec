#pragma once

#include "engine/core/scope.hpp"

namespace moraine {

class ISceneManager;
class MoraineUserController;
class ViewManager;

// Offers, at home, to resume a saved board run.
class ReloadController {
public:
    ReloadController(ViewManager& viewManager, ISceneManager& sceneManager,
                     MoraineUserController& userController);

    void TryReload();

private:
    ViewManager& _viewManager;
    MoraineUserController& _userController;
    engine::Scope _subscriptions;
};

}  // namespace moraine
