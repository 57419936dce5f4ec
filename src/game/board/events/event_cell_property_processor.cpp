/*
 * Plays an event as a dialog of steps. ProcessAsync picks the event, opens the window and hands it
 * to RunSteps; RunStep shows both sides of a step, waits for a choice and applies it to the hero's
 * stats and cards, or starts a fight. The window reference is the shared signal: once it is empty,
 * the steps stop. The last card given away is remembered, because it shapes a later deal.
 */
#include "game/board/events/event_cell_property_processor.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/cells/cell_property_processor_utils.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/hud/events_window.hpp"

namespace moraine {

namespace {

namespace Utils = CellPropertyProcessorUtils;

// A missing side counts as a side without a button.
bool HasButton(const std::optional<EventStepVariantModel>& side) {
    return side && side->ButtonType != EventButtonType::None;
}

// Looks only at the first side of the first step; a missing step, side or action counts as no
// cards.
int CardsTakenFirst(const EventModel& event) {
    if (event.Steps.empty() || !event.Steps.front()) {
        return 0;
    }
    const auto& side = event.Steps.front()->StepVariant1;
    return side && side->ActionTake ? side->ActionTake->ShowCardsAmount : 0;
}

}  // namespace

engine::Task<> EventCellPropertyProcessor::ProcessAsync(CellPropertyPtr cellProperty) {
    _property = Expect<EventModel>(cellProperty);
    if (!_property) {
        co_return;
    }
    // The dialog is asked for only after earlier windows are gone.
    co_await Utils::WaitWindowsQueueAsync(_viewManager);
    // May differ from _property, which keeps the event of the cell even when another one is run in
    // its place.
    const EventPtr event = EventToRun();
    if (!event || event->Steps.empty()) {
        engine::Log::Error(fmt::format("{} steps are empty", event ? event->Id : ""));
        co_return;
    }
    co_await engine::Delay(WindowShowDelay);
    co_await OpenEventsWindow();
    try {
        // Opening stays outside the try block, as a failure there leaves no window to close.
        co_await RunSteps(event);
    } catch (...) {
        CloseEventsWindow();  // it has no way out of its own
        throw;
    }
    // Does nothing after a fight, since Fight has already closed the window.
    CloseEventsWindow();
}

// The merchant does not deal with a hero who has too few cards.
EventCellPropertyProcessor::EventPtr EventCellPropertyProcessor::EventToRun() const {
    // Signed, so that it compares cleanly with the int from CardsTakenFirst. If the merchant asks
    // for 2 cards, a hero with 5 still meets him, while a hero with 1 gets EventNest instead.
    const auto heldCards = std::ssize(LevelData.LevelState.Character->CharacterData().HoldCards);
    if (_property->Id != "EventMerchant" || CardsTakenFirst(*_property) < heldCards) {
        return _property;
    }
    EventPtr nest = _modelsController.EventModels.GetOr("EventNest");
    if (!nest) {
        engine::Log::Error("EventNest wasn't found");
    }
    return nest;
}

engine::Task<> EventCellPropertyProcessor::OpenEventsWindow() {
    _viewManager.Show(Window::EventsWindow, {.BlockSwitchPanel = true});
    // Another window may have taken the screen meanwhile; the request then waits in the queue.
    co_await engine::WaitWhile([&viewManager = _viewManager] {
        // The wait ends when the dialog is there, or when the queue has run empty without it; the
        // check below turns the second case into an error.
        return !viewManager.Get(Window::EventsWindow) && viewManager.IsAnyWindowInQueue();
    });
    _eventsWindow = _viewManager.Get<EventsWindow>(Window::EventsWindow);
    if (!_eventsWindow) {
        throw std::runtime_error("The event dialog did not open");
    }
}

void EventCellPropertyProcessor::CloseEventsWindow() {
    // Emptying the reference first makes a second call harmless, and it tells RunStep and RunSteps
    // that the event is over.
    if (std::exchange(_eventsWindow, nullptr)) {
        _viewManager.Hide(Window::EventsWindow);
        // The dice panel is brought back if it is not showing, so that the player can roll again.
        if (!_viewManager.IsShowing(UiPanel::DicePanel)) {
            _viewManager.Show(UiPanel::DicePanel);
        }
    }
}

// Goes through the steps in order until one ends the event or the window is gone. A null step is
// logged and passed over.
engine::Task<> EventCellPropertyProcessor::RunSteps(EventPtr event) {
    _eventsWindow->EnableHeader(event->Type, event->HeaderText);
    for (const std::optional<EventStepModel>& step : event->Steps) {
        // Clears the last step's cards and buttons before the pause, so that they are not on offer
        // while the next step is prepared.
        _eventsWindow->ResetContent();
        co_await engine::Delay(WindowShowDelay);
        if (!_eventsWindow) {
            co_return;  // the level was left meanwhile
        }
        if (!step) {
            engine::Log::Error("Step is null");
        } else if (!co_await RunStep(*step)) {
            break;
        }
    }
}

// The step is taken by value because it is still read after the wait for the player.
engine::Task<bool> EventCellPropertyProcessor::RunStep(EventStepModel step) {
    _eventsWindow->DescriptionText(step.DescriptionText);
    if (HasButton(step.StepVariant1)) {
        // Must come before ShowSide, which turns the panel on again for a side that has something
        // to offer; done later, it would hide those cards.
        _eventsWindow->EnableCardsPanel(false);
    }
    const Offers offers1 = ShowSide(step.StepVariant1, ChoiceVariantType::Variant1);
    const Offers offers2 = ShowSide(step.StepVariant2, ChoiceVariantType::Variant2);
    // Tapping is offered only when neither side has a button.
    _eventsWindow->EnableTapTextPanel(!HasButton(step.StepVariant1) && !HasButton(step.StepVariant2));

    // The choice carries its side, which decides both the model to apply and the offers that go
    // with it.
    const IChoiceVariant choice = co_await _eventsWindow->WaitChoiceAsync();
    if (TypeOf(choice) == ChoiceVariantType::None) {
        engine::Log::Error("Clicked Button type is None");
        // A choice without a side changes nothing, and the event moves on to the next step.
        co_return true;
    }
    const bool isFirst = TypeOf(choice) == ChoiceVariantType::Variant1;
    const std::optional<EventStepVariantModel>& side = isFirst ? step.StepVariant1 : step.StepVariant2;
    if (!side) {
        co_return true;
    }
    co_await HandleVariantAsync(*side, choice, isFirst ? offers1 : offers2);
    // A fight closes the window, so the event ends after it even when the side is not marked as a
    // break.
    co_return !side->IsBreak && _eventsWindow;
}

// The offers returned are kept by RunStep, so that a button can later apply exactly what was
// shown.
EventCellPropertyProcessor::Offers EventCellPropertyProcessor::ShowSide(
    const std::optional<EventStepVariantModel>& model, ChoiceVariantType side) {
    Offers offers;
    if (HasButton(model)) {
        _eventsWindow->InitButton(model->ButtonType, model->ButtonText);
    }
    if (model) {
        offers.Give = TryAddCardViews(model->ActionGive, VariantActionType::Give, side);
        offers.Take = TryAddCardViews(model->ActionTake, VariantActionType::Take, side);
    }
    return offers;
}

std::vector<IChoiceVariant> EventCellPropertyProcessor::TryAddCardViews(
    const std::optional<EventAction>& action, VariantActionType actionType, ChoiceVariantType side) {
    std::vector<IChoiceVariant> offers;
    // An action with nothing to show leaves the panel as it is; an action that holds only a battle
    // id ends here.
    if (!action ||
        (action->ChangeStatsIds.empty() && !action->TryGiveLegendaryCard && action->ShowCardsAmount <= 0)) {
        return offers;
    }
    const bool isTake = actionType == VariantActionType::Take;
    _eventsWindow->ShowGiveText(isTake);
    _eventsWindow->EnableCardsPanel(true);

    for (const std::string& id : action->ChangeStatsIds) {
        // An id without a model is left out of both the view and the offers.
        if (const auto model = _modelsController.ChangeStatsModels.GetOr(id)) {
            offers.emplace_back(ChoiceVariant<std::string>{side, actionType, id});
            _eventsWindow->AddCardStatsView(offers.back(), *model);
        }
    }
    const auto offerCard = [&](const CardModel& card) {
        offers.emplace_back(ChoiceVariant<CardModel>{side, actionType, card});
        _eventsWindow->AddCardSkillView(offers.back(), card,
                                        isTake ? CardViewType::Take : CardViewType::Give);
    };
    if (action->TryGiveLegendaryCard) {
        // There may be no legendary card to give; the rest of the action is still offered.
        if (const std::optional<CardModel> card = _sceneController.CardsController().SelectLegendaryCard()) {
            offerCard(*card);
        }
    }
    if (action->ShowCardsAmount > 0) {
        std::ranges::for_each(DealCards(*action, actionType), offerCard);
    }
    return offers;
}

// Given cards are drawn by the action's probabilities. Taken cards depend on whether a card was
// lost earlier in the event.
std::vector<CardModel> EventCellPropertyProcessor::DealCards(const EventAction& action,
                                                             VariantActionType actionType) {
    CardsController& dealer = _sceneController.CardsController();
    if (actionType == VariantActionType::Give) {
        return dealer.SelectMultipleCards(action.ShowCardsAmount, action.CommonProbability,
                                          action.EpicProbability, action.LegendaryProbability);
    }
    // The remembered card is cleared as it is read, so it shapes one deal only; another card has
    // to be lost before this branch is taken again.
    if (const std::optional<CardModel> lost = std::exchange(_prevStepChosenCard, std::nullopt)) {
        return dealer.SelectCardsAfterRemove(*lost, action.ShowCardsAmount);
    }
    std::vector<CardModel> cards;
    CardsController::CardIds offered;
    // Each pass hands over the ids already picked, so that the next pick can avoid them. With 3
    // wanted and only 2 to be had, the third pass stops the loop and 2 are returned.
    for (int i = 0; i < action.ShowCardsAmount; ++i) {
        const std::optional<CardModel> card = dealer.GetCardToRemove(offered);
        if (!card) {
            break;  // the hero holds no other
        }
        offered.insert(card->Id);
        cards.push_back(*card);
    }
    return cards;
}

engine::Task<> EventCellPropertyProcessor::HandleVariantAsync(EventStepVariantModel model,
                                                              IChoiceVariant variant, Offers offers) {
    const auto* button = std::get_if<ChoiceVariant<EventButtonType>>(&variant);
    // A stat or card picked directly is applied alone; the side's other offers are dropped.
    if (!button) {
        HandleVariant(variant);
        co_return;
    }
    switch (button->Item) {
        case EventButtonType::None:
            engine::Log::Error("Button type is None");
            break;
        case EventButtonType::Leave:
        // Both buttons apply all that their side offered, losses before gains. With one card to
        // take and two stat changes to give, the card goes first and then both changes follow. A
        // side without offers changes nothing.
        case EventButtonType::Agree:
            for (const IChoiceVariant& offer : offers.Take) {
                HandleVariant(offer);
            }
            for (const IChoiceVariant& offer : offers.Give) {
                HandleVariant(offer);
            }
            break;
        case EventButtonType::Battle:
            co_await Fight(model.ActionGive);
            break;
        default:
            throw std::out_of_range(fmt::format("Unknown button type {}", button->Item));
    }
}

engine::Task<> EventCellPropertyProcessor::Fight(std::optional<EventAction> action) {
    if (!action) {
        engine::Log::Error("ActionGive is null");
        co_return;
    }
    // An empty id and an unknown id end the same way: an error line, no fight, and the dialog
    // still open.
    const BattleEnemyModelPtr enemy = _modelsController.BattleEnemyModels.GetOr(action->BattleId);
    if (action->BattleId.empty() || !enemy) {
        engine::Log::Error("BattleId is null or empty for Event Model " + _property->Id);
        co_return;
    }
    // Has to come first: StartBattleAsync waits until no window is open, so it would wait forever
    // on this dialog. It also brings back the dice panel, which SetRollButton needs in order to
    // find the button.
    CloseEventsWindow();
    Utils::SetRollButton(_viewManager, false);
    co_await Utils::StartBattleAsync(_sceneController, enemy, _viewManager);
    Utils::SetRollButton(_viewManager, true);
}

// Applies one offer. A button choice matches neither branch and changes nothing.
void EventCellPropertyProcessor::HandleVariant(const IChoiceVariant& variant) {
    if (const auto* stats = std::get_if<ChoiceVariant<std::string>>(&variant)) {
        ChangeStats(stats->Item);
    } else if (const auto* card = std::get_if<ChoiceVariant<CardModel>>(&variant)) {
        if (card->Action == VariantActionType::Give) {
            _sceneController.CardsController().TakeCard(card->Item);
        } else {
            _sceneController.CardsController().RemoveCard(card->Item);
            // Remembered for DealCards; a second loss before the next deal replaces the first.
            _prevStepChosenCard = card->Item;
        }
    }
}

void EventCellPropertyProcessor::ChangeStats(const std::string& changeStatsId) {
    if (const auto model = _modelsController.ChangeStatsModels.GetOr(changeStatsId)) {
        Utils::ChangeStats(LevelData, *model);
    } else {
        engine::Log::Error(changeStatsId + " is not found");
    }
}

}  // namespace moraine
