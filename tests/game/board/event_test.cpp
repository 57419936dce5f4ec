/*
 * Plays board events from tables written in the test and follows the events dialog from the
 * landing to the end of the move. StartWith writes the event table, the laps and the flow and then
 * starts the level; LandOnEvent rolls onto the event's cell and waits for the dialog. The tests
 * press one side's button or tap an offered card, and then compare gold, held cards and logged
 * errors. Gold works as a counter here, since a Coin pays 1 and a Purse pays 10.
 */
#include <chrono>

#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/character_data.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "screens/hud/events_window.hpp"
#include "screens/hud/level_exit.hpp"
#include "tests/game/board/small_level.hpp"

namespace moraine::test {
namespace {

using namespace testing;

class Events : public SmallLevel {
protected:
    // The first cell holds the event of that id; "EventNest" pays 10 gold.
    void StartWith(const std::string& steps, const std::string& id = "Test") {
        // The files are written before Start, so that the level loads them. Doubled braces are
        // fmt's way to write a single one.
        SetFile("events.json",
                fmt::format(R"({{"Events": [{{"Id": "{}", "Steps": [{}]}}, {{"Id": "EventNest", "Steps": [
            {{"StepVariant1": {{"ButtonType": "Agree", "ActionGive": {{"ChangeStatsIds": ["Purse"]}}}}}}]}}]}})",
                            id, steps));
        SetLaps({"14", "1"});
        SetFlow("Event", fmt::format(R"([["{}"]])", id));
        Start();
    }
    void LandOnEvent() {
        Roll(1);
        UntilOpen(Window::EventsWindow);
        Seconds(1.5);
    }
    // Takes the first cards of the Hold type from the level's own deck, one of each, so the hero's
    // cards are distinct.
    void Hold(int cards) {
        for (const CardModel& card : Core().SystemModel().CardsModel.Cards) {
            if (cards > 0 && card.UseType == CardUseType::Hold) {
                Core().CardsController().TakeCard(card);
                --cards;
            }
        }
        Frames(2);
    }
    EventsWindow& Dialog() { return *engine::Ref(Views().Get<EventsWindow>(Window::EventsWindow)); }
    std::vector<SeenButton> Offers() {
        std::vector<SeenButton> buttons = Driver.Buttons();
        // Other windows and the dialog's own buttons are dropped, so an index into the result
        // counts cards only.
        std::erase_if(buttons, [](const SeenButton& button) {
            return !button.Path.starts_with("EventsWindow") || button.Path.find("Card") == std::string::npos;
        });
        return buttons;
    }
    void PressFirst() {
        Dialog().Button1Click();
        Seconds(1.5);
    }
    void PickOffer(int index) {
        Driver.Tap(Offers().at(index).Position);
        Seconds(1.5);
    }
};

TEST_F(Events, AButtonAppliesEveryOfferOfItsSideAndACardOnlyItself) {
    const std::string step =
        R"({"StepVariant1": {"ButtonType": "Agree", "ActionGive": {"ChangeStatsIds": ["Coin", "Gone", "Purse"]}}})";
    // Gone names no stat change and is left out without an error, so Coin is offer 0 and Purse
    // offer 1. The button pays 1 + 10 = 11, the single card 10 more, and the break keeps the last
    // step from being played.
    StartWith(step + "," + step + R"(, {"StepVariant2": {"ButtonType": "Leave", "IsBreak": true}},)" + step);
    LandOnEvent();
    PressFirst();
    EXPECT_EQ(Gold(), 11);
    PickOffer(1);
    EXPECT_EQ(Gold(), 21);
    Dialog().Button2Click();
    FinishMove();
    EXPECT_EQ(Gold(), 21);
    EXPECT_THAT(Errors, IsEmpty());
}

// An update's table can offer thousands of cards in one step: the dialog lays them out once, not once per
// card, and a button still takes them all.
TEST_F(Events, AStepOfTwentyThousandOffersOpensAndAnswersInSeconds) {
    constexpr int Count = 20'000;
    std::string ids = R"("Coin")";
    for (int i = 1; i < Count; ++i) {
        ids += R"(, "Coin")";
    }
    StartWith(R"({"StepVariant1": {"ButtonType": "Agree", "ActionGive": {"ChangeStatsIds": [)" + ids +
              "]}}}");
    // The clock starts before the landing, so both the layout of the offers and the answer to the
    // button are measured.
    const auto start = std::chrono::steady_clock::now();
    LandOnEvent();
    PressFirst();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 30) << Count << " offers";
    EXPECT_EQ(Gold(), Count);
}

TEST_F(Events, AFightEndsTheEventAndAnUnknownOneIsSkipped) {
    // The first press meets an unknown battle, which is logged and passed over. The second starts
    // the fight, and the empty third step must not hold up the end of the move.
    StartWith(R"({"StepVariant1": {"ButtonType": "Battle", "ActionGive": {"BattleId": "Gone"}}},
                 {"StepVariant1": {"ButtonType": "Battle", "ActionGive": {"BattleId": "Rat"}}}, {})");
    LandOnEvent();
    PressFirst();
    PressFirst();
    FinishMove();
    EXPECT_EQ(Gold(), 7);
    EXPECT_THAT(Errors, ElementsAre("BattleId is null or empty for Event Model Test"));
}

TEST_F(Events, TheMerchantTakesDistinctCardsAndOnlyFromAHeroWhoHasEnough) {
    const std::string step =
        R"({"StepVariant1": {"ButtonType": "Agree", "ActionTake": {"ShowCardsAmount": 3}}})";
    // Three cards are too few, so level 0 gets EventNest instead, with its 10 gold and no card
    // lost. With four held, three go and one stays. That is tried three times, because a card
    // picked twice would leave more than one.
    for (int level = 0; level < 4; ++level) {
        const int held = level == 0 ? 3 : 4;
        StartWith(step, "EventMerchant");
        Hold(held);
        LandOnEvent();
        PressFirst();
        FinishMove();
        EXPECT_EQ(Gold(), level == 0 ? 10 : 0);
        EXPECT_THAT(Hero().HoldCards, SizeIs(level == 0 ? 3 : 1));
        Leave();
    }
}

TEST_F(Events, AStepWithNothingToPickGoesOnAtATap) {
    // The hero holds no cards and the step names no button, so a tap on the screen is the only way
    // on.
    StartWith(R"({"StepVariant1": {"ActionTake": {"ShowCardsAmount": 2}}})");
    LandOnEvent();
    Driver.Tap(engine::Vec2(270, 700));
    FinishMove();
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Events, ADialogThatHasToQueueIsStillRun) {
    StartWith(R"({"StepVariant1": {"ButtonType": "Agree", "ActionGive": {"ChangeStatsIds": ["Purse"]}}})");
    Roll(1);
    // The roll's statistic marks the moment to open the settings: the events dialog is not up yet
    // and has to wait until they are hidden.
    Until([this] { return !Statistics("roll").empty(); });
    Views().Show(Window::KarstSettingsPanel);
    Seconds(2);
    Views().Hide(Window::KarstSettingsPanel);
    UntilOpen(Window::EventsWindow);
    Seconds(1.5);
    PressFirst();
    FinishMove();
    EXPECT_EQ(Gold(), 10);
}

TEST_F(Events, LeavingInTheMiddleOfAnEventEndsIt) {
    // The button has no IsBreak and a second step follows, so three frames after the click the
    // event is still under way when the level is left.
    StartWith(R"({"StepVariant2": {"ButtonType": "Leave"}}, {})");
    LandOnEvent();
    Dialog().Button2Click();
    Frames(3);
    Leave();
    Seconds(2);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    EXPECT_THAT(Views().ListedPanels(), IsEmpty());
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Events, GivingUpTheLevelBetweenTwoStepsEndsTheEventQuietly) {
    StartWith(R"({"StepVariant2": {"ButtonType": "Leave"}}, {"StepVariant2": {"ButtonType": "Leave"}})");
    LandOnEvent();
    Dialog().Button2Click();
    Frames(3);
    // The level is given up while the second step is still due, which must neither open the dialog
    // again nor log an error.
    GiveUpLevel(Core(), Views());
    Seconds(2);
    EXPECT_FALSE(Views().Get(Window::EventsWindow));
    EXPECT_THAT(Errors, IsEmpty());
}

}  // namespace
}  // namespace moraine::test
