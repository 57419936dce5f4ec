/*
 * Declares the panel that offers cards during a battle and ends the selection step. It holds its
 * slots and its button as scene references, while the services handed to Construct are plain
 * pointers that it does not own.
 */
#pragma once

#include <vector>

#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class AnimatedClickButton;
class CardItem;
class ISceneManager;
class IVibrationController;
class IViewManager;
class MoraineCoreSceneController;
class SoundManager;

// The offer of `BattleState::SelectCardState`: the player takes cards until none is left, or closes it.
class CardsPanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager, IVibrationController& vibrationController,
                   SoundManager& soundManager, IViewManager& viewManager);

    void InitCards();
    void BuyCard(CardItem& item);
    // Ends the selection whether or not a card was taken; the button handler and BuyCard share it.
    void CloseClick();

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<CardItem>> _cards;
    engine::Ref<AnimatedClickButton> _rerollButton;

    engine::Ref<MoraineCoreSceneController> _coreController;
    IVibrationController* _vibrationController = nullptr;
    SoundManager* _soundManager = nullptr;
    IViewManager* _viewManager = nullptr;
};

}  // namespace moraine
