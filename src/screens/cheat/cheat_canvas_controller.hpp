/*
 * Declares the component that sits between the cheat button and its window. It makes no use of the
 * services itself beyond passing them to the window.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class CheatWindowController;
class IResourceManager;
class ISceneManager;
class MoraineUserController;
class StatisticDataAccess;

// The button that opens the testers' window. Development builds only.
class CheatCanvasController : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(MoraineUserController& userController, IResourceManager& resource,
                   StatisticDataAccess& statisticDataAccess, ISceneManager& sceneManager);

protected:
    void OnCreate() override;

private:
    // Both references are used in OnCreate without a test, so they must be set by then.
    engine::Ref<engine::Button> _cheatButton;
    engine::Ref<CheatWindowController> _cheatWindow;

    // Borrowed pointers, not owned here. Construct must fill them before OnCreate dereferences
    // them.
    MoraineUserController* _userController = nullptr;
    IResourceManager* _resource = nullptr;
    StatisticDataAccess* _statisticDataAccess = nullptr;
    ISceneManager* _sceneManager = nullptr;
};

}  // namespace moraine
