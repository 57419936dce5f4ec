/*
 * Runs a small shop in which coins buy spins and a spin may win a card. Show prepares the reels
 * and listens to them; from then on a reel's start event takes the price and locks the roll
 * buttons, and its end event either opens the prize popup or unlocks them. OnGetClick hands the
 * card over and unlocks the reels, with _rollData carrying the prize from the start of the spin to
 * that moment. The window closes itself when a finished spin leaves no coins.
 */
#include "screens/minigames/lucky_merchant.hpp"

#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/minigames/win_card_popup.hpp"

namespace moraine {
namespace {

constexpr float ReelsAt = 0.7f;
constexpr float ReelStagger = 0.15f;

}  // namespace

ENGINE_REGISTER(LuckyMerchant, _coinsParent, _header, _desc, _getPopupParent, _skillObj, _slots, _coinsText,
                _back, _get);

void LuckyMerchant::Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                              ISceneManager& sceneManager, IResourceManager& resourceManager) {
    _configsController = &configsController;
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
    _resourceManager = &resourceManager;
}

engine::Task<> LuckyMerchant::Show() {
    _coreController = _sceneManager->GetSceneController<MoraineCoreSceneController>();
    for (engine::Node* node : {&_back->GetNode(), _coinsParent.Get(), _header.Get(), _desc.Get()}) {
        node->Scale = engine::Vec2(0);
    }
    const LuckyMerchantConfig& config = _configsController->GetModel()->LuckyMerchantConfig;
    // Reels are matched to rarities by position: _slots[0] deals common cards, _slots[1] epic and
    // _slots[2] legendary, so the order of _slots matters.
    const std::array<std::pair<CardRarity, float>, 3> chances{
        {{CardRarity::Common, config.CommonChance},
         {CardRarity::Epic, config.EpicChance},
         {CardRarity::Legendary, config.LegendaryChance}}};
    for (std::size_t i = 0; i < _slots.size() && i < chances.size(); ++i) {
        SlotView& slot = *_slots[i];
        slot.InitSlot(_skillObj, chances[i].second, config.SpinSpeedMultiplier, *_coreController,
                      chances[i].first, *_resourceManager);
        slot.RollEnded.Subscribe(*this, &LuckyMerchant::OnRollEnded);
        slot.RollStarted.Subscribe(*this, &LuckyMerchant::OnRollStarted);
        slot.GetNode().Scale = engine::Vec2(0);
    }
    _coins.Subscribe(*this, [this](int coins) { _coinsText->Value = std::to_string(coins); });
    _back->OnClick.Subscribe(*this, &LuckyMerchant::OnBackClick);
    _get->OnClick.Subscribe(*this, &LuckyMerchant::OnGetClick);
    co_await BaseUIController::Show();
}

void LuckyMerchant::MakeShowAnimation(engine::Sequence sequence) {
    for (engine::Node* node : {_header.Get(), _desc.Get(), _coinsParent.Get()}) {
        sequence.Insert(0, PopIn(*node));
    }
    // Three reels pop in at 0.7, 0.85 and 1.0 seconds, and the back button follows at 1.15.
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        sequence.Insert(ReelsAt + ReelStagger * static_cast<float>(k), PopIn(_slots[k]->GetNode()));
    }
    sequence.Insert(ReelsAt + ReelStagger * static_cast<float>(_slots.size()), PopIn(_back->GetNode()));
    BaseUIController::MakeShowAnimation(sequence);
}

void LuckyMerchant::OnRollStarted(const SlotView::RollData& data) {
    // Kept for OnGetClick. The data already holds the card on which the reel is going to stop.
    _rollData = data;
    _coins.Set(_coins.Value() - data.Price);
    UpdateSlotsButtons(false);
}

void LuckyMerchant::OnRollEnded(const SlotView::RollData& data) {
    if (data.Model) {
        // The spins wait until the prize is taken, so that none can replace it.
        _getPopupParent->ShowPopup(*data.Model, [this](CardView&) { OnGetClick(); });
        return;
    }
    // An empty cell leaves nothing to collect, so the reels unlock at once. The price was taken
    // when the spin started, so the balance checked below is final.
    UpdateSlotsButtons(true);
    if (_coins.Value() == 0) {
        OnBackClick();
    }
}

void LuckyMerchant::UpdateSlotsButtons(bool interactable) {
    for (const auto& slot : _slots) {
        // Passing true still leaves a reel locked if the balance is short: with 4 coins, a reel
        // priced 3 is unlocked and one priced 5 is not.
        slot->GetRollButton().Interactable = interactable && _coins.Value() >= slot->GetPrice();
    }
}

void LuckyMerchant::OnGetClick() {
    // Both the get button and the popup's callback lead here. The exchange below empties the
    // stored card, so a second call finds none and returns without giving it again.
    if (!_rollData.Model) {
        return;
    }
    const CardModel prize = *std::exchange(_rollData.Model, std::nullopt);
    engine::Guarded([&] { _coreController->CardsController().TakeCard(prize); });
    _getPopupParent->HidePopup();
    UpdateSlotsButtons(true);
    if (_coins.Value() == 0) {
        OnBackClick();
    }
}

void LuckyMerchant::OnBackClick() {
    _viewManager->Hide(Window::LuckyMerchant);
}

}  // namespace moraine
