/*
 * Holds the state of one chest game and the handlers that move it on. A slot click, a finished
 * reward and the get button each come in through a handler of their own. They share the dealt
 * reward types, a counter for each size, and the two flags for a finished game and a collected
 * prize. The services arrive through Construct as references, and the plain pointers that stand
 * for them are null by default.
 */
#pragma once

#include <map>
#include <vector>

#include "game/board/level/mini_game_model.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "screens/minigames/treasure_views.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class IViewManager;
class MoraineConfigsController;
class MoraineUserController;
class SceneObjectFactory;
class SoundManager;
class WinCardPopup;

// Twelve covered chests hide four treasures of each size; the first size found four times pays the cell's
// gold times its multiplier.
class TreasureWindow : public BaseUIControllerOf<MiniGameModel> {
    ENGINE_COMPONENT(BaseUIController);

public:
    // Three sizes with four chests each make 3 * 4 = 12, so a change here must go with the number
    // dealt of each type.
    static constexpr int MaxSlots = 12;

    void Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                   MoraineUserController& userController, SceneObjectFactory& gameObjectFactory,
                   SoundManager& soundManager);

    using BaseUIController::Show;
    // The using line above keeps the base overloads of Show callable on this class, as this
    // override would otherwise hide them.
    engine::Task<> Show() override;
    engine::Task<> Hide() override;

    void OnGetClick();
    void OnSlotClick(TreasureSlotView& slot);
    void OnRewardComplete(TreasureRewardType rewardType);
    engine::Task<> ShowReward(TreasureRewardType rewardType);
    int GetRewardAmount() const;
    void GenerateRandomRewards();
    void CloseWindow();

    const std::vector<TreasureRewardType>& RandomRewardTypes() const { return _randomRewardTypes; }

protected:
    void OnCreate() override;
    void MakeShowAnimation(engine::Sequence sequence) override;

private:
    MoraineConfigsController* _configsController = nullptr;
    IViewManager* viewManager = nullptr;
    MoraineUserController* _userController = nullptr;
    SceneObjectFactory* _gameObjectFactory = nullptr;
    SoundManager* _soundManager = nullptr;

    engine::Ref<engine::Node> _header, _desc;
    engine::Ref<engine::Node> top;
    engine::Ref<engine::Node> grid;
    engine::Ref<WinCardPopup> _getPopupParent;
    engine::Ref<engine::Button> _get;
    engine::PrefabOf<TreasureSlotView> _slotPrefab;
    engine::PrefabOf<TreasureRewardPanelView> _panelPrefab;

    std::map<TreasureRewardType, engine::Ref<TreasureRewardPanelView>> _rewardPanelViews;
    std::vector<engine::Ref<TreasureSlotView>> _slotViews;
    std::vector<TreasureRewardType> _allRewardTypes;
    std::vector<TreasureRewardType> _randomRewardTypes;
    int _smallRewardsCounter = 0;
    int _normalRewardsCounter = 0;
    int _largeRewardsCounter = 0;
    int _maxOfEachType = 0;
    bool _isGameOver = false;
    bool _isCollected = false;
    // Small is also a real result, so this value alone does not tell that a prize has been won.
    TreasureRewardType _wonReward = TreasureRewardType::Small;
};

}  // namespace moraine
