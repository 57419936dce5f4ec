/*
 * Drives the level's on-screen controls as a player would and checks that impatient input settles
 * each thing once. Hud adds to the small level the helpers for double taps and clicks, the hard
 * currency balance and the return home. Tests start a level, set its state directly, press through
 * the driver or raise a button's event, and then compare the scene, the balance, the statistics
 * and the open windows. HudCountingHome swaps in a scene manager that counts the requests for
 * home.
 */
#include "engine/animation/tween.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/character_data.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/scenes/scene_manager.hpp"
#include "screens/hud/core_completed_window.hpp"
#include "tests/game/board/small_level.hpp"

namespace moraine::test {
namespace {

using namespace testing;

class Hud : public SmallLevel {
protected:
    explicit Hud(ScreenRigOptions options = {}) : SmallLevel(std::move(options)) {}

    Scene SceneNow() { return Get<ISceneManager>().CurrentScene(); }
    std::int64_t Balance() { return User().UserCurrencyData.GetValue(CurrencyData::Types::Hard); }
    // As an impatient finger would: the second tap lands where the first did, on whatever is there then.
    void TapTwice(std::string_view path) {
        const engine::Vec2 place = Driver.Until(path, 10).Position;
        Driver.Tap(place);
        Driver.Tap(place);
    }
    // Two clicks in one frame, as from two fingers, which no lock of the input gate can stop.
    void ClickTwice(std::string_view path) {
        // The reference is used again after the first raise, so the button has to outlive its own
        // click within the frame.
        engine::Event<>& click = Find(path).RequireComponent<engine::Button>().OnClick;
        click.Raise();
        click.Raise();
    }
    void UntilHome() {
        Until([this] { return SceneNow() == Scene::Meta; });
        Seconds(2);
    }
    // Keeps the order of the level's deck. It is empty if no such card exists, and then a caller's
    // at(0) throws.
    std::vector<CardModel> HoldCards(CardRarity rarity) {
        std::vector<CardModel> cards;
        for (const CardModel& card : Core().SystemModel().CardsModel.Cards) {
            if (card.UseType == CardUseType::Hold && card.Rarity == rarity) {
                cards.push_back(card);
            }
        }
        return cards;
    }
};

TEST_F(Hud, ExitInTheMiddleOfAMoveQuitsOnceAndPaysNothing) {
    StartAndSettle();
    const std::int64_t balance = Balance();
    // Gives the run something to pay out, so that a payment by mistake would show in the balance.
    Level().LevelState.SetEarnMetaValue(40);
    Roll(3);
    // Short enough that the move is still going on when the popup opens; the roll is therefore not
    // in the statistics below.
    Seconds(0.6);
    OpenExitPopup();
    Driver.Until("CoreSettingsPopup/Frame/ExitButton", 10);
    ClickTwice("CoreSettingsPopup/Frame/ExitButton");
    UntilHome();

    EXPECT_THAT(Statistics("quit"), SizeIs(1));
    EXPECT_THAT(Statistics("roll"), IsEmpty());
    EXPECT_EQ(Balance(), balance);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Hud, OnceTheLevelIsDecidedTheDoorGoesAndLeaveOnlyCloses) {
    StartAndSettle();
    Level().LevelState.Lose = true;  // the hero has fallen, and the level-end window is a second away

    Frames(2);
    EXPECT_FALSE(Driver.FindButton("CoreSettingsButton").has_value());

    OpenPauseWindow();
    // The first tap closes the window, so the second lands on whatever was under the button and
    // must start nothing.
    TapTwice("KarstSettingsPanel/Frame/LeaveButton");
    Seconds(1);
    EXPECT_FALSE(Views().IsShowingAnyWindow());

    EXPECT_EQ(SceneNow(), Scene::Core);
    EXPECT_THAT(Statistics("quit"), IsEmpty());
    EXPECT_THAT(Statistics("lose"), IsEmpty());
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Hud, GivingUpSettlesTheRunOnceAndNeverTakesTheBalanceBelowZero) {
    // What was held plus what was earned, but not below zero: 20 + 30 = 50, 20 - 50 becomes 0, and
    // 20 - 5 = 15.
    const struct {
        int Held;
        int Earned;
        std::int64_t After;
    } cases[] = {{20, 30, 50}, {20, -50, 0}, {20, -5, 15}};
    engine::Scope scope;
    // Counts over all three runs, so a second trip home after a double click would put it ahead of
    // the run's number.
    int homeShown = 0;
    Get<ISceneManager>().SceneShowing.Subscribe(
        scope, [&homeShown](Scene scene) { homeShown += scene == Scene::Meta ? 1 : 0; });
    for (const auto& run : cases) {
        Start();
        // Adds the difference, because the balance carries over: after the first run it is 50, and
        // adding 20 - 50 brings it back to 20.
        User().UserCurrencyData.Add(CurrencyData(run.Held - Balance()));
        Level().LevelState.SetEarnMetaValue(run.Earned);
        OpenPauseWindow();
        TapTwice("KarstSettingsPanel/Frame/LeaveButton");
        UntilOpen(Window::CoreCompletedWindow);
        Driver.Until("CoreCompletedWindow/ContinueButton", 10);
        ClickTwice("CoreCompletedWindow/ContinueButton");
        UntilHome();

        // The distance from the start of the array gives the run's number, from 1 to 3. It needs
        // the loop variable to be a reference, since a copy would lie outside the array.
        EXPECT_EQ(homeShown, &run - cases + 1);
        EXPECT_EQ(Balance(), run.After) << run.Earned;
        EXPECT_THAT(Statistics("lose"), SizeIs(&run - cases + 1));
        EXPECT_FALSE(User().DiceData.has_value());
    }
    EXPECT_THAT(Errors, IsEmpty());
}

// Completing the level-end window's animation at once skips the callbacks in it: its Continue answers all the
// same.
TEST_F(Hud, TheLevelEndAnswersWhenItsAnimationIsCompletedAtOnce) {
    StartAndSettle();
    Views().Show(Window::CoreCompletedWindow, std::pair<bool, bool>{false, true});
    UntilOpen(Window::CoreCompletedWindow);
    // The second argument completes the animation rather than leaving it where it stands.
    engine::tween::Kill(*Views().Get<CoreCompletedWindow>(Window::CoreCompletedWindow), true);
    // Waits for 1 rather than the usual 10, as the finished animation leaves nothing to wait for.
    Driver.Tap(Driver.Until("CoreCompletedWindow/ContinueButton", 1).Position);
    UntilHome();
    EXPECT_THAT(Errors, IsEmpty());
}

// Counts the shows of home that are asked for.
class CountingSceneManager : public SceneManager {
public:
    using SceneManager::SceneManager;

    // Counts before handing on to the base class, so a request counts whatever the base class then
    // does with it.
    engine::Task<> Show(Scene scene, bool needToRestartScene) override {
        HomeAsked += scene == Scene::Meta ? 1 : 0;
        return SceneManager::Show(scene, needToRestartScene);
    }

    int HomeAsked = 0;
};

class HudCountingHome : public Hud {
protected:
    HudCountingHome()
        : Hud({.Rebind = [](engine::Container& services) {
              // The game asks for ISceneManager and the test for the counting class. Both have to
              // reach the same object, or the count read would stay 0.
              services.Bind<CountingSceneManager>().As<ISceneManager>();
          }}) {}
};

// Two clicks in one frame, as from two fingers, are one Continue.
TEST_F(HudCountingHome, TheLevelEndContinueGoesHomeOnceForTwoClicks) {
    StartAndSettle();
    Views().Show(Window::CoreCompletedWindow, std::pair<bool, bool>{true, false});
    Driver.Until("CoreCompletedWindow/ContinueButton", 10);
    ClickTwice("CoreCompletedWindow/ContinueButton");
    UntilHome();
    EXPECT_EQ(Get<CountingSceneManager>().HomeAsked, 1);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Hud, ALevelUpOfferShowsWhatFitsTakesOneCardAndClosesWhenEmpty) {
    Start();
    // An offer without cards would leave the player nothing to press, so the window has to close
    // by itself.
    Views().Show(Window::LevelUpWindow, std::vector<CardModel>());
    Seconds(1);
    EXPECT_FALSE(Views().IsShowingAnyWindow());

    std::vector<CardModel> offer = HoldCards(CardRarity::Common);
    ASSERT_GE(offer.size(), 5u);
    // One card more than the window's four slots: the fifth is left out, and the window still has
    // to work.
    offer.resize(5);
    Views().Show(Window::LevelUpWindow, offer);
    Seconds(2);
    for (const char* slot : {"Card1", "Card2", "Card3", "Card4"}) {
        EXPECT_TRUE(Find(std::string("LevelUpWindow/") + slot).IsActiveInHierarchy()) << slot;
    }
    Driver.Until("LevelUpWindow/Column/Card2", 10);
    ClickTwice("LevelUpWindow/Column/Card2");
    Seconds(1);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    // Slots follow the order of the offer, so Card2 is offer[1]. The second click must add neither
    // that card again nor another one.
    EXPECT_THAT(Hero().HoldCards, ElementsAre(Field(&CardModel::Id, offer[1].Id)));
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Hud, TheStatPanelEndsOnTheTrueValuesAndFillsPastTheLastLevel) {
    Start();
    Seconds(1);
    const float attack = Hero().CurrentAttack();
    // Raises the value and takes it back 0.2 seconds later, while the panel is still animating. A
    // count left over from the first change would end on three times the attack.
    Hero().SetCurrentAttack(attack * 3);
    Seconds(0.2);  // the bar swells, and the count is still to come
    Hero().SetCurrentAttack(attack);
    Seconds(2);
    EXPECT_EQ(TextOf("CoreStatsPanel/Attack/Value"), fmt::format("{}", attack));

    // Far more experience than the levels ask for: the bar has to stay full at 1 instead of
    // running past it or starting again.
    Level().LevelState.SetEarnEXPValue(100'000'000);
    Seconds(2);
    EXPECT_EQ(Find("CoreStatsPanel/Exp").RequireComponent<engine::Slider>().Value(), 1);
}

TEST_F(Hud, AReusedSkillSlotShowsOnlyItsNewRarity) {
    Start();
    Views().Show(UiPanel::CoreSkillsPanel);
    Seconds(1);
    const CardModel legendary = HoldCards(CardRarity::Legendary).at(0);
    Core().CardsController().TakeCard(legendary);
    Frames(2);
    EXPECT_TRUE(Find("CoreSkillsPanel/Item1/Legendary").IsActiveSelf());
    // Empties the slot, so that the Common card taken next goes into the same Item1, whose
    // Legendary look must be gone by then.
    Core().CardsController().RemoveCard(legendary);
    Frames(2);
    Core().CardsController().TakeCard(HoldCards(CardRarity::Common).at(0));
    Frames(2);
    EXPECT_TRUE(Find("CoreSkillsPanel/Item1/Common").IsActiveSelf());
    EXPECT_FALSE(Find("CoreSkillsPanel/Item1/Legendary").IsActiveSelf());
}

// Each switch of the gear is struck through while it is off, not only greyed, and is whole again when on.
TEST_F(Hud, ASwitchThatIsOffIsStruckThrough) {
    StartAndSettle();
    Driver.Tap(Driver.Until("KarstSettingsButton/Gear", 10).Position);
    Seconds(0.6);
    const MoraineUserData& user = User();
    struct Switch {
        std::string Name, Sprite;
        std::function<bool()> IsOn;
    };
    // Each function reads the user data when it is called, so it gives the state after the latest
    // tap.
    const std::vector<Switch> switches{
        {"Sound", "switch_sound", [&user] { return user.IsActiveSFX; }},
        {"Music", "switch_music", [&user] { return user.IsActiveMusic; }},
        {"Vibration", "switch_vibration", [&user] { return user.IsActiveVibration(); }}};
    for (const auto& [name, sprite, isOn] : switches) {
        SCOPED_TRACE(name);
        const engine::Image& image = Find("KarstSettingsButton/" + name).RequireComponent<engine::Image>();
        // The loop below expects the first tap to switch off and the second to switch on, which
        // holds only if the switch starts on.
        ASSERT_TRUE(isOn());
        EXPECT_EQ(image.Sprite->Name, sprite);
        for (const bool on : {false, true}) {
            Driver.Tap(Driver.Until("KarstSettingsButton/" + name, 10).Position);
            EXPECT_EQ(isOn(), on);
            EXPECT_EQ(image.Sprite->Name, on ? sprite : sprite + "_off");
            EXPECT_EQ(image.Color.R, on ? 1 : 0.5f);
        }
    }
    EXPECT_THAT(Errors, IsEmpty());
}

}  // namespace
}  // namespace moraine::test
