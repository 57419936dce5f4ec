#pragma once

#include "engine/core/scope.hpp"

namespace moraine {

class ISceneManager;
class LocaleController;
class UserController;
class ViewManager;

// Tells the player that the progress could not be saved: when a save is given up, and on every screen that
// comes after it until a save succeeds, since a scene switch takes the text away.
class UnsavedNotice {
public:
    static constexpr float ShownSeconds = 4;

    UnsavedNotice(ViewManager& viewManager, ISceneManager& sceneManager, UserController& userController,
                  LocaleController& localeController);

    void Show();

private:
    ViewManager& _viewManager;
    UserController& _userController;
    LocaleController& _localeController;
    engine::Scope _subscriptions;
};

}  // namespace moraine
