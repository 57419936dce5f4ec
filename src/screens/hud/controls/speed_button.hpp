#pragma once

#include <vector>

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace moraine {

class ISceneManager;
class LocaleController;
class MoraineConfigsController;
class MoraineCoreSceneController;
class MoraineUserController;

// Steps through the configured speeds of a fight, and saves the choice.
class SpeedButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager, MoraineConfigsController& configsController,
                   MoraineUserController& userController, LocaleController& localeController);

    using BaseUIController::Show;
    engine::Task<> Show() override;

private:
    void ChangeMultiplier();
    // One that is not configured counts as the first.
    void SetMultiplier(float speedMultiplier);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _button;

    engine::Ref<MoraineCoreSceneController> _coreController;
    MoraineConfigsController* _configsController = nullptr;
    MoraineUserController* _userController = nullptr;
    LocaleController* _localeController = nullptr;
    std::vector<float> _speedMultipliers;
    std::size_t _index = 0;
};

}  // namespace moraine
