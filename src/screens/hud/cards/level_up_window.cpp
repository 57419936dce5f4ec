/*
 * Fills the card slots from the offered list, passes the tapped card to the cards controller and
 * then hides the view through the `Close` of the subclass. The window and the panel hide different
 * views, and the panel also levels the hero up and waits before its root appears.
 */
#include "screens/hud/cards/level_up_window.hpp"

#include <algorithm>

#include "engine/scene/register.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/hud/cards/card_view.hpp"
#include "screens/hud/cards/deal_animation.hpp"

namespace moraine {
namespace {

constexpr float CheerTime = 0.3f;

}  // namespace

ENGINE_REGISTER(CardChoiceView, _cardViews);
ENGINE_REGISTER(LevelUpWindow);
ENGINE_REGISTER(CoreLevelUpPanel, _rootObject);

void CardChoiceView::Construct(ISceneManager& sceneManager, IViewManager& viewManager) {
    _viewManager = &viewManager;
    _sceneController = sceneManager.GetSceneController<MoraineCoreSceneController>();
}

void CardChoiceView::HandleArguments(const std::vector<CardModel>& data) {
    Argument = data;
    FillSlots();
    // With no card to tap, nothing else here would close the view, so it closes itself, by way of
    // `After` rather than from inside the argument handling.
    if (data.empty()) {
        engine::After(*this, 0, [this] { Close(); });
    }
}

void CardChoiceView::FillSlots() {
    // The shorter list sets the bound: of five cards on three slots the first three are shown, and
    // with two cards the third slot is left untouched.
    for (std::size_t i = 0; i < std::min(Argument.size(), _cardViews.size()); ++i) {
        CardView& slot = *_cardViews[i];
        slot.GetNode().SetActive(true);
        slot.ShowCard(Argument[i], [this](CardView& view) { OnCardViewClick(view); });
        DealIn(slot.GetNode(), static_cast<int>(i));
    }
}

void CardChoiceView::OnCardViewClick(CardView& cardView) {
    // `exchange` hands back the old flag and sets it in one step, so a second tap, on this card or
    // another, takes nothing.
    if (!std::exchange(_isTaken, true)) {
        engine::Guarded([&] { _sceneController->CardsController().TakeCard(cardView.CardModel().value()); });
        Close();
    }
}

void LevelUpWindow::Close() {
    _viewManager->Hide(Window::LevelUpWindow);
}

engine::Task<> CoreLevelUpPanel::Show() {
    _showStarted = true;
    _rootObject->SetActive(false);
    CoreCharacter& hero = *_sceneController->MoraineLevelData().LevelState.Character;
    hero.LevelUp();
    hero.AnimationController().ActionAnimation();
    co_await engine::Delay(CheerTime);
    _rootObject->SetActive(true);
    FillSlots();  // the cards lose their frames on being enabled
    co_await BaseUIController::Show();
}

void CoreLevelUpPanel::Close() {
    _viewManager->Hide(UiPanel::CoreLevelUpPanel);
}

}  // namespace moraine
