#pragma once

#include "game/board/level/change_stats_model.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Button;
class InputField;
class SignalBus;
}  // namespace engine

namespace moraine {

class AnimatedClickButton;
class ArrowPresenter;
class DiceController;
class GamePlayController;
class ObjectivesPopupView;
class StatsPopupView;

// The board's panel: the roll button, the hint that points at it, and the popups of objectives and stats.
class DicePanel : public BaseUIController, public ITutorialWindowTarget {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(GamePlayController& gamePlayController, DiceController& diceController,
                   engine::SignalBus& signalBus);

    bool IsAvailable() const;
    void SetInteractableButton(bool value);
    // Presses the roll button, if it is available.
    void TryInvokeRoll();
    engine::Task<> ShowStatsPopup(StatChanges stats);
    engine::Node* GetTutorialElement(std::string_view elementName) override;
    void CheckTutor();
    void DropTimer();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Update() override;
    // A press would roll now: the button is available, the level goes on, the pin stands still, and no
    // window, popup or input gate keeps a finger from the button.
    bool CanPressRoll() const;
    void RollNext();
    void DebugEventClick();
    engine::Task<> ShowObjectives();
    void SetRollButtonAnimating(bool animating);
    void ShowTutor();
    engine::Task<> HideTutor();

    engine::Ref<AnimatedClickButton> rollButton;
    engine::Ref<engine::Node> debugPanel;
    engine::Ref<engine::InputField> debugInputField;
    engine::Ref<engine::Button> debugButton;
    engine::Ref<engine::InputField> diceInputField;
    engine::Ref<StatsPopupView> statsPopup;
    engine::Ref<ObjectivesPopupView> objPopup;
    engine::Ref<ArrowPresenter> _arrowPresenter;
    float _inactiveTime = 0;  // idle seconds before the hint comes back

    GamePlayController* _gamePlayController = nullptr;
    DiceController* _diceController = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    bool _isRollButtonAnimating = false;
    float _elapsedTime = 0;
    bool _startTimer = false;
    bool _tutorShow = false;
    bool _tutorHiding = false;
    bool _tutorPending = false;  // to show as soon as the button can be pressed
    bool _needTutor = false;
};

}  // namespace moraine
