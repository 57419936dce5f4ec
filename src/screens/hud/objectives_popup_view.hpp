#pragma once

#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class LocaleController;
class MoraineUserController;

// Tells the player, as a level begins, how many laps it has, in the player's language.
class ObjectivesPopupView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(MoraineUserController& userController, LocaleController& localeController) {
        _userController = &userController;
        _localeController = &localeController;
    }

    // Ends when the popup has closed again.
    engine::Task<> ShowPopup();

private:
    engine::Task<> HideShow();

    engine::Ref<engine::Text> _lapsText;
    MoraineUserController* _userController = nullptr;
    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
