/*
 * Deals an offer of cards into the slots and lets the player take them one by one. Construct has
 * to run before OnCreate, because OnCreate deals at once through the scene controller. A tap
 * travels from CardItem::OnClick to BuyCard, which asks the dealer for the card; both the button
 * and the last purchase end in CloseClick, which records that the selection is over.
 */
#include "game/battle/windows/cards_panel.hpp"

#include <algorithm>

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/windows/card_item.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "presentation/widgets/animated_click_button.hpp"

namespace moraine {

ENGINE_REGISTER(CardsPanel, _cards, _rerollButton);

void CardsPanel::Construct(ISceneManager& sceneManager, IVibrationController& vibrationController,
                           SoundManager& soundManager, IViewManager& viewManager) {
    _coreController = sceneManager.GetSceneController<MoraineCoreSceneController>();
    _vibrationController = &vibrationController;
    _soundManager = &soundManager;
    _viewManager = &viewManager;
}

void CardsPanel::OnCreate() {
    BaseUIController::OnCreate();
    _rerollButton->Button().OnClick.Subscribe(*this, &CardsPanel::CloseClick);
    InitCards();
}

void CardsPanel::InitCards() {
    // The dealer ignores all four arguments of SelectCards and deals up to three cards, so
    // changing the health or the rarity passed here does not alter the offer.
    const CharacterData& hero = _coreController->MoraineLevelData().LevelState.Character->CharacterData();
    const std::vector<CardModel> offer = _coreController->CardsController().SelectCards(
        0, hero.CurrentHealth(), hero.CurrentMaxHealth(), CardRarity::Uncommon);
    for (std::size_t i = 0; i < offer.size(); ++i) {
        // The bounds check of at() throws if the offer ever has more cards than the panel has
        // slots.
        CardItem& item = *_cards.at(i);
        item.Init(offer[i]);
        // Dropping the old subscription first keeps one tap from buying twice if InitCards is run
        // again.
        item.OnClick.Unsubscribe(*this);
        item.OnClick.Subscribe(*this, &CardsPanel::BuyCard);
    }
}

void CardsPanel::BuyCard(CardItem& item) {
    _vibrationController->VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    _soundManager->Play(AudioClipType::button);
    // The dealer may no longer have the card. The slot then stays unbought and can be tapped
    // again, though the vibration and the sound have already played.
    if (!_coreController->CardsController().TakeCard(item.CardModel())) {
        return;
    }
    item.SetBought();
    if (std::ranges::all_of(_cards, [](const auto& card) { return card->Bought(); })) {
        CloseClick();
    }
}

void CardsPanel::CloseClick() {
    _viewManager->Hide(UiPanel::CardsPanel);
    _coreController->MoraineLevelData().BattleContext.CardSelectState = CardSelectState::Selected;
}

}  // namespace moraine
