/*
 * Keeps the coin balance and the pending prize that the reels share. OnRollStarted and OnRollEnded
 * frame one spin, and the reels are locked in between, which is why a single _rollData is enough.
 * Construct must run before Show, and Show before a prize is taken, because Show looks up the core
 * controller that receives the card.
 */
#pragma once

#include <vector>

#include "presentation/views/base_ui_controller.hpp"
#include "screens/minigames/slot_view.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace moraine {

class IResourceManager;
class ISceneManager;
class IViewManager;
class MoraineConfigsController;
class MoraineCoreSceneController;
class WinCardPopup;

// The card merchant: ten coins to spend on three reels of cards, one for each rarity, at a price each.
class LuckyMerchant : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    static constexpr int StartCoins = 10;

    void Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                   ISceneManager& sceneManager, IResourceManager& resourceManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;

    void OnRollStarted(const SlotView::RollData& data);
    void OnRollEnded(const SlotView::RollData& data);
    void OnGetClick();
    void OnBackClick();
    void UpdateSlotsButtons(bool interactable);

    int Coins() const { return _coins.Value(); }
    const std::vector<engine::Ref<SlotView>>& Slots() const { return _slots; }

protected:
    void MakeShowAnimation(engine::Sequence sequence) override;

private:
    engine::Ref<engine::Node> _coinsParent;
    engine::Ref<engine::Node> _header, _desc;
    engine::Ref<WinCardPopup> _getPopupParent;
    engine::PrefabOf<WheelCellView> _skillObj;
    std::vector<engine::Ref<SlotView>> _slots;
    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Button> _back;
    engine::Ref<engine::Button> _get;
    // Reactive, so that the coin text follows each change through the subscription made in Show.
    engine::Reactive<int> _coins{StartCoins};

    MoraineConfigsController* _configsController = nullptr;
    IViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    IResourceManager* _resourceManager = nullptr;
    // Price and card of the latest spin. Its Model is empty after a spin without a prize and once
    // the card has been taken.
    SlotView::RollData _rollData;
    MoraineCoreSceneController* _coreController = nullptr;
};

}  // namespace moraine
