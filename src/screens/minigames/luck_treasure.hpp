/*
 * Holds the state of one play of the gold machine: the drawn combination, the number of reels that
 * have stopped, and two totals, one earned and one shown. Show makes the draw, OnRollClick starts
 * the reels, and OnRollEnd must then be called once for each reel, since it knows the last call by
 * counting. The services are held as raw pointers that stay null until Construct.
 */
#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "screens/minigames/luck_slot_view.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace moraine {

class IViewManager;
class LocaleController;
class MoraineConfigsController;
class MoraineUserController;
class SoundManager;
class WinCardPopup;

// The gold slot machine: three reels, drawn before the roll, each paying gold by its symbol; three of a kind
// triple the total.
class LuckTreasure : public BaseUIControllerOf<MiniGameModel> {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                   MoraineUserController& userController, LocaleController& localeController,
                   SoundManager& soundManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;

    void OnRollClick();
    void OnRollEnd(int symbol);
    void OnGetClick();

    // The symbols as decimal digits, with the first reel's leftmost; 0 until Show has drawn.
    int Combination() const { return _combination; }
    int TargetRewardAmount() const { return _targetRewardAmount; }

protected:
    void MakeShowAnimation(engine::Sequence sequence) override;

private:
    void WriteGold(int amount);

    engine::PrefabOf<LuckRewardView> _rewardObj;
    engine::Ref<engine::Text> _textGL;
    engine::Ref<engine::Text> _textGold;
    engine::Ref<engine::Node> _header, _desc, _slotsParent;
    engine::Ref<WinCardPopup> _getPopupParent;
    std::vector<engine::Ref<LuckSlotView>> _slotViews;
    engine::Ref<engine::Button> _get, _getSecond;
    engine::Ref<engine::Button> _roll;
    engine::Ref<engine::Image> _x3Pic;

    MoraineConfigsController* _configsController = nullptr;
    IViewManager* _viewManager = nullptr;
    MoraineUserController* _userController = nullptr;
    LocaleController* _localeController = nullptr;
    SoundManager* _soundManager = nullptr;

    // The amount now in the text. It trails _targetRewardAmount while the tween counts up.
    int _tempRewardAmount = 0;
    int _targetRewardAmount = 0;
    int _slotsCount = 0;
    int _combination = 0;
    bool _needX3 = false;
    bool _isCollected = false;
    engine::Tween _rewardTween;
    // Two of one symbol and one of another, so that a regular draw cannot look like a triple. The
    // digits must stay within 1 to 3, the symbols a LuckRewardView shows.
    std::vector<int> _regularCombo{112, 113, 221, 223, 331, 332};
    std::vector<int> _x3Combo{111, 222, 333};
};

}  // namespace moraine
