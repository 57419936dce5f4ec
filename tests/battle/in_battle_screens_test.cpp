/*
 * Drives the card offer, the idle walk and the low-health blink on a running level, by forcing the
 * battle machine into a state or calling the panel directly. The tests tap buttons through the
 * driver and then compare three views of the outcome: what the screen shows, the state in the
 * battle context, and the statistics sent. Time moves only when a test asks for frames or seconds,
 * so the place of each wait between an action and its check matters. Most tests end by checking
 * that the level logged no unexpected error.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/overlays/damage_panel.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/battle/systems/level/background_system.hpp"
#include "game/battle/windows/card_item.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {
namespace {

using namespace testing;

// Paths of the three offer slots; the tests append a child name such as "/BuyButton" to reach a
// part of one.
constexpr const char* Items[] = {"CardsPanel/Card1", "CardsPanel/Card2", "CardsPanel/Card3"};

// A level at rest, with the screens of a fight that no play reaches: the card offer and the low-health blink.
class InBattleScreens : public Test, public LevelRig {
protected:
    InBattleScreens() {
        Start();
        // The roll button can be found only once the level has come to rest, so no test forces a
        // state while it is still starting.
        Until([this] { return Driver.FindButton("DicePanel/RollButton").has_value(); });
    }
    BattleSystem& Machine() { return Core().RequireSystem<BattleSystem>(); }
    // Returns a copy, so call it again after each step to see the current value.
    CardSelectState Selection() { return Level().BattleContext.CardSelectState; }
    CardItem& Item(int index) { return Find(Items[index]).RequireComponent<CardItem>(); }
    // Enters the state as the machine would, then gives the panel a second to open and fill its
    // slots before anything is tapped.
    void Offer() {
        Machine().ChangeState(BattleState::SelectCardState);
        Seconds(1);
    }
    // Counts the "skill" statistics, so a card counts as taken only when its choice was reported,
    // not when its slot merely looks bought.
    int Taken() { return static_cast<int>(Statistics("skill").size()); }
    // A slot is on offer while the driver can find its buy button; a bought slot loses it.
    bool Offered(int index) {
        return Driver.FindButton(std::string(Items[index]) + "/BuyButton").has_value();
    }
    const engine::Image& ImageOf(int index, const char* part) {
        return Find(fmt::format("{}/{}", Items[index], part)).RequireComponent<engine::Image>();
    }
};

TEST_F(InBattleScreens, ThePlayerTakesTheCardsOneByOneAndTheLastEndsTheChoice) {
    Offer();
    ASSERT_TRUE(Views().IsShowing(UiPanel::CardsPanel));
    EXPECT_EQ(Selection(), CardSelectState::Select);
    // A set drops repeats, so a size of 3 below proves that no card was dealt twice.
    std::set<int> ids;
    for (int index = 0; index < 3; ++index) {
        const CardModel& card = Item(index).CardModel();
        ids.insert(card.Id);
        EXPECT_EQ(card.Rarity, Item(0).CardModel().Rarity) << "one rarity";
        EXPECT_EQ(TextOf(std::string(Items[index]) + "/Description"),
                  Get<LocaleController>().GetTranslation(card.DescriptionLocale));
        EXPECT_FALSE(Find(std::string(Items[index]) + "/Star").IsActiveSelf());
    }
    EXPECT_THAT(ids, SizeIs(3)) << "distinct cards";

    // The buy button and the face both take the card, and only once.
    Tap("CardsPanel/Card1/BuyButton");
    Tap("CardsPanel/Card2/Face");
    // The second tap on the same face must change nothing: three taps so far, yet two cards taken.
    Tap("CardsPanel/Card2/Face");
    Seconds(0.5);
    EXPECT_EQ(Taken(), 2);
    EXPECT_TRUE(Item(0).Bought() && Item(1).Bought() && !Item(2).Bought());
    EXPECT_FALSE(Offered(0));
    EXPECT_TRUE(Offered(2));
    EXPECT_TRUE(Views().IsShowing(UiPanel::CardsPanel));
    EXPECT_EQ(Machine().BattleState(), BattleState::SelectCardState);

    Tap("CardsPanel/Card3/BuyButton");
    EXPECT_EQ(Taken(), 3);
    // Read before time moves on, because closing the panel returns the selection to Wait within
    // the next half second.
    EXPECT_EQ(Selection(), CardSelectState::Selected);
    Seconds(0.5);
    EXPECT_FALSE(Views().IsShowing(UiPanel::CardsPanel));
    EXPECT_EQ(Machine().BattleState(), BattleState::Idle);
    EXPECT_EQ(Selection(), CardSelectState::Wait) << "ready for another offer";
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(InBattleScreens, TheDoneButtonEndsTheChoiceWithNothingTaken) {
    Offer();
    Tap("CardsPanel/DoneButton");
    // Done reaches the same Selected state as taking the last card, so both ways out share the
    // closing steps checked below.
    EXPECT_EQ(Selection(), CardSelectState::Selected);
    Seconds(0.5);
    EXPECT_FALSE(Views().IsShowing(UiPanel::CardsPanel));
    EXPECT_EQ(Machine().BattleState(), BattleState::Idle);
    EXPECT_EQ(Taken(), 0);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(InBattleScreens, ACardThatTheDealerDoesNotKnowStaysOnOffer) {
    Offer();
    CardModel unknown = Item(0).CardModel();
    // An id that the dealt cards do not use. The slot accepts it through Init, but the purchase is
    // refused: nothing is reported, the button stays, and the selection remains open.
    unknown.Id = 9999;
    Item(0).Init(unknown);
    Tap("CardsPanel/Card1/BuyButton");
    Seconds(0.5);
    EXPECT_EQ(Taken(), 0);
    EXPECT_FALSE(Item(0).Bought());
    EXPECT_TRUE(Offered(0));
    EXPECT_EQ(Selection(), CardSelectState::Select);
}

TEST_F(InBattleScreens, AnItemShowsItsRarityAndGlowsOnlyFromRareOn) {
    Offer();
    const struct {
        CardRarity Rarity;
        const char* Frame;
        const char* Glow;  // null: none
    } cases[] = {{CardRarity::Common, "card_frame_common", nullptr},
                 {CardRarity::Uncommon, "card_frame_common", nullptr},
                 {CardRarity::Rare, "card_frame_epic", "glow"},
                 {CardRarity::Epic, "card_frame_epic", "glow"},
                 {CardRarity::Legendary, "card_frame_legendary", "glow_gold"}};
    CardModel card = Item(0).CardModel();
    for (const auto& look : cases) {
        SCOPED_TRACE(engine::EnumName(look.Rarity));
        card.Rarity = look.Rarity;
        // The same slot is filled again for each rarity, so Init must replace the look left by the
        // previous row.
        Item(0).Init(card);
        EXPECT_EQ(ImageOf(0, "Face").Sprite->Name, look.Frame);
        const engine::Image& glow = ImageOf(0, "Glow");
        if (look.Glow) {
            EXPECT_EQ(glow.Sprite->Name, look.Glow);
            EXPECT_EQ(glow.Color.A, 1);
        } else {
            // Without a glow only the transparency counts; whichever sprite the image still holds
            // is not checked.
            EXPECT_EQ(glow.Color.A, 0);
        }
    }

    // An icon that no atlas has leaves the one before it.
    const std::string icon = ImageOf(0, "Icon").Sprite->Name;
    card.IconKey = "no_such_icon";
    Item(0).Init(card);
    EXPECT_EQ(ImageOf(0, "Icon").Sprite->Name, icon);
    EXPECT_THAT(Errors, ElementsAre(HasSubstr("no_such_icon")));
}

TEST_F(InBattleScreens, AfterTheChoiceTheHeroRunsOnWhenToldAndThenTheMachineMovesOn) {
    Machine().ChangeState(BattleState::Idle);
    // A reference into the live context: writing to it gives the machine an order, and reading it
    // shows the machine's answer. Run is answered with Wait, and End with None.
    IdleState& idle = Level().BattleContext.IdleState;
    Frames(2);
    EXPECT_EQ(Machine().BattleState(), BattleState::Idle) << "it waits to be told";

    idle = IdleState::Run;
    Frames(2);
    EXPECT_EQ(idle, IdleState::Wait);
    EXPECT_EQ(Core().RequireSystem<BackgroundSystem>().BackgroundState(), BackgroundState::Infinity);
    EXPECT_EQ(Level().LevelState.Character->SkeletonAnimation().Current()->Name, "walk");

    // End is what releases the machine; until then it would stay in Idle with the hero walking.
    idle = IdleState::End;
    Frames(2);
    EXPECT_EQ(idle, IdleState::None);
    EXPECT_EQ(Machine().BattleState(), BattleState::SelectState);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(InBattleScreens, TheLowHealthBlinkBeatsOnceAndIgnoresCallsMeanwhile) {
    Views().Show(UiPanel::DamagePanel);
    auto& panel = *engine::Ref(Views().Get<DamagePanel>(UiPanel::DamagePanel));
    const auto& vignette = Find("DamagePanel/Vignette").RequireComponent<engine::CanvasGroup>();
    auto& sounds = Get<SoundManager>();
    Seconds(1);
    EXPECT_EQ(vignette.Alpha, 0);

    // The opacity climbs evenly to 1 at 0.5 seconds and falls back to 0 at 1 second. The readings
    // follow from that: 0.3 seconds past the peak gives 1 - 0.3 / 0.5 = 0.4.
    panel.Active();
    Seconds(0.1);
    EXPECT_TRUE(sounds.IsPlaying(AudioClipType::heartbeat));
    Seconds(0.4);
    EXPECT_NEAR(vignette.Alpha, 1, 0.05);
    // Had this call restarted the beat from nothing, the next reading would be 0.3 / 0.5 = 0.6
    // instead of 0.4.
    panel.Active();  // within the beat: it goes on as it was
    Seconds(0.3);
    EXPECT_NEAR(vignette.Alpha, 0.4, 0.05);
    Seconds(0.3);
    EXPECT_EQ(vignette.Alpha, 0);

    // The first beat began 1.1 seconds ago and is over, so this call counts, and a quarter second
    // later the climb is half done.
    panel.Active();
    Seconds(0.25);
    EXPECT_NEAR(vignette.Alpha, 0.5, 0.05) << "a new beat once the last is over";
    EXPECT_THAT(Errors, IsEmpty());
}

}  // namespace
}  // namespace moraine::test
