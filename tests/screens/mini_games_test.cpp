/*
 * Plays the four mini-games inside a running level and checks what each one draws, shows and pays.
 * A test puts the game's cell right after the start, changes the config tables if it needs to,
 * rolls a 1 to land on the cell, then drives the window by taps or direct calls while it steps
 * time itself. Table changes belong between `StartWith` and `LandOn`, and a changed deck also
 * needs the level left and started again. Prizes are pressed for twice and then compared with a
 * single payment. The closing tests build their own rigs, to look at the windows on every screen
 * and to time the buttons that take rewards.
 */
#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/weighted_list.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/progression/reward_controller.hpp"
#include "screens/hud/cards/card_view.hpp"
#include "screens/minigames/luck_treasure.hpp"
#include "screens/minigames/lucky_merchant.hpp"
#include "screens/minigames/treasure_window.hpp"
#include "screens/minigames/wheel_of_fortune.hpp"
#include "tests/screens/mini_game_level.hpp"

namespace moraine::test {
namespace {

using namespace testing;

// The base gold has a fraction so that rounding shows in the payments: five times 10.25 is 51.25,
// and 51 is paid.
constexpr const char* Games = R"([
    {"Id": "Treasure", "Type": "LudwigsTreasure", "Title": "mini_game_treasure_banner", "BaseFieldGold": 10.25},
    {"Id": "Slots", "Type": "TreasureOfLuck", "Title": "mini_game_gold_slots_banner", "BaseFieldGold": 10.25},
    {"Id": "Merchant", "Type": "SuccessfulMerchant", "Title": "mini_game_merchant_banner"},
    {"Id": "Wheel", "Type": "FortuneWheel", "Title": "mini_game_wheel_banner"}])";

// The fixture is the rig itself, so test bodies call the rig's methods directly and each test runs
// on a level of its own.
class MiniGames : public Test, public MiniGameLevel {
protected:
    // For tests that change no table between the start and the landing. The id must be one of
    // those in `Games`.
    template <class T>
    T& Open(Window window, const std::string& id) {
        StartWith(id, Games);
        LandOn(window);
        return *engine::Ref(Views().Get<T>(window));
    }
    // Cards of one rarity that leave the deck once taken; nothing else is dealt.
    void DealOnly(CardRarity rarity, int count) {
        // The loop copies each card before changing it, and the table is replaced only afterwards.
        // A rarity with fewer cards than `count` gives all it has, and a count of 0 leaves an
        // empty deck.
        std::vector<CardModel> cards;
        for (CardModel card : Tables().CardsModel.Cards) {
            if (card.Rarity == rarity && static_cast<int>(cards.size()) < count) {
                card.Infinity = false;
                card.ForFirstShow.reset();
                cards.push_back(card);
            }
        }
        // The running level has already copied its deck, so callers must `Leave` and `Start` again
        // before these cards are dealt.
        Tables().CardsModel.Cards = cards;
        Tables().CardsModel.PlaceholderCards.clear();
    }
    // Once the prize has come in and the button answers.
    void TakeTwice(std::string_view button) {
        // Waits for the button to become pressable, since a tap made while the prize still comes
        // in would not count as the first press.
        Driver.Until(button, 3);
        for (int press = 0; press < 2; ++press) {
            // The first press may already have closed the window, so the node is looked up afresh
            // each time and the second tap is left out when the button is gone. If it is still
            // there, the second tap must not pay again.
            if (engine::Node* node = TryFind(button); node && node->IsActiveInHierarchy()) {
                Tap(button);
            }
            Seconds(0.5);
        }
        Seconds(1);
    }
    engine::Node& PopupOf(std::string_view window) { return Find(std::string(window) + "/Popup"); }
};

TEST_F(MiniGames, TheTreasureHidesFourOfEachSizeAndPaysTheFirstFullOneOnce) {
    auto& window = Open<TreasureWindow>(Window::TreasureWindow, "Treasure");
    // Taken before the first tap. The order is that of the grid: `hidden[i]` is what lies under
    // child `i`.
    const std::vector<TreasureRewardType> hidden = window.RandomRewardTypes();
    for (const TreasureRewardType size :
         {TreasureRewardType::Small, TreasureRewardType::Normal, TreasureRewardType::Large}) {
        EXPECT_EQ(std::ranges::count(hidden, size), 4);
    }

    std::map<TreasureRewardType, int> found;
    TreasureRewardType won{};
    engine::Node& grid = Find("TreasureWindow/Grid");
    int opened = 0;
    // The popup ends the loop well before 12. With three sizes, nine open cells can hold at most
    // three of each, so the tenth must complete a four.
    for (; opened < 12 && !PopupOf("TreasureWindow").IsActiveSelf(); ++opened) {
        // The grid gives world positions, while the driver taps in window coordinates.
        Driver.Tap(engine::Camera::Main().WorldToWindow() * grid.Child(opened).WorldBounds().Centre());
        // A size reaches 4 on its last hidden cell, so `won` is the size whose fourth cell has
        // just been opened.
        if (++found[hidden[opened]] == 4) {
            won = hidden[opened];
        }
        Seconds(0.2);
    }
    Seconds(1.5);
    ASSERT_TRUE(PopupOf("TreasureWindow").IsActiveSelf());
    EXPECT_EQ(found[won], 4);
    // The rest stay shut.
    if (opened < 12) {
        // After the loop `opened` is the index of the first cell not yet tapped. With the popup
        // up, a tap there must leave its cover on.
        Driver.Tap(engine::Camera::Main().WorldToWindow() * grid.Child(opened).WorldBounds().Centre());
        EXPECT_TRUE(grid.Child(opened).Find("Cover")->IsActiveSelf());
    }

    // Whole gold for each size, although the base amount has a fraction.
    const std::map<TreasureRewardType, int> pay{
        {TreasureRewardType::Small, 20}, {TreasureRewardType::Normal, 41}, {TreasureRewardType::Large, 61}};
    const std::string shown =
        Find("TreasureWindow/Popup/GoldPanel/Value").RequireComponent<engine::Text>().Value;
    EXPECT_EQ(shown, "+" + std::to_string(pay.at(won)));
    TakeTwice("TreasureWindow/Popup/GetButton");
    EXPECT_EQ(Gold(), pay.at(won));
    // This also shows that the window has closed, because `CanPressRoll` is false while any window
    // is open.
    EXPECT_TRUE(CanPressRoll());
    EXPECT_THAT(Errors, IsEmpty());
}

// No weight here is positive, so nothing is left to chance and the whole layout can be compared.
// Each size still fills four cells, even the one with a weight of -3.
TEST_F(MiniGames, TheTreasureWeightsOnlyOrderTheGrid) {
    StartWith("Treasure", Games);
    Tables().LudwigTreasureConfig.SmallPropability = 0;
    Tables().LudwigTreasureConfig.MediumPropability = 0;
    Tables().LudwigTreasureConfig.LargePropability = -3;
    LandOn(Window::TreasureWindow);
    using enum TreasureRewardType;
    EXPECT_THAT(
        Views().Get<TreasureWindow>(Window::TreasureWindow)->RandomRewardTypes(),
        ElementsAre(Large, Large, Large, Large, Normal, Normal, Normal, Normal, Small, Small, Small, Small));
}

// The chance of a triple that goes into the table, and whether the three reels must then match. A
// chance of 0 never gives a triple, and 1.5, being above 1, has to count as certain.
struct SlotsCase {
    float X3Probability;
    bool Triple;
};

class GoldSlots : public MiniGames, public WithParamInterface<SlotsCase> {};

TEST_P(GoldSlots, TheReelsStopInTurnOnTheDrawnSymbolsAndPayThemOnce) {
    StartWith("Slots", Games);
    LuckTreasureConfig& config = Tables().LuckTreasureConfig;
    // The whole struct is assigned, so fields not named here fall back to their defaults. This
    // must come before the landing opens the window.
    config = {.X3Probability = GetParam().X3Probability, .SmallAmount = 1, .MediumAmount = 2, .BigAmount = 5};
    LandOn(Window::LuckTreasure);
    auto& window = *Views().Get<LuckTreasure>(Window::LuckTreasure);
    // The draw is a number with one decimal digit for each reel, left to right: 123 stops the
    // first reel on symbol 1, the second on 2 and the third on 3.
    const std::string combination = std::to_string(window.Combination());
    EXPECT_EQ(combination[0] == combination[1] && combination[1] == combination[2], GetParam().Triple);

    // The amounts 1, 2 and 5 times 10.25 give 10.25, 20.5 and 51.25. Each symbol is truncated by
    // itself before the sum, so 123 pays 10 + 20 + 51 = 81.
    const std::map<char, int> pay{{'1', 10}, {'2', 20}, {'3', 51}};  // 10.25 gold, truncated
    int expected = 0;
    window.OnRollClick();
    double now = 0;
    for (const auto& [stop, reel] : std::vector<std::pair<double, int>>{{0.9, 0}, {2.4, 1}, {3.9, 2}}) {
        // Each stop is bracketed: 0.05 s before it the amount must be unchanged, and 0.05 s after
        // it the symbol must be counted. For the second reel the wait is 2.4 - 0.05 - 0.95 = 1.4
        // s.
        Seconds(stop - 0.05 - now);
        EXPECT_EQ(window.TargetRewardAmount(), expected) << reel;
        Seconds(0.1);
        now = stop + 0.05;
        expected += pay.at(combination[reel]);
        // The triple's factor comes in only with the last reel. For 333 the amount runs 51, 102,
        // then 153 * 3 = 459.
        EXPECT_EQ(window.TargetRewardAmount(), expected * (reel == 2 && GetParam().Triple ? 3 : 1)) << reel;
        const auto& reelView =
            *Find(fmt::format("LuckTreasure/Slots/Reel{}", reel + 1)).GetComponent<LuckSlotView>();
        // The last entry is the one the reel rests on: it must carry the drawn symbol and stand
        // level with the reel's own centre, within one unit.
        EXPECT_EQ(reelView.Entries().back().Id, combination[reel] - '0');
        EXPECT_NEAR(reelView.Entries().back().View->GetNode().WorldPosition().y,
                    reelView.GetNode().WorldPosition().y, 1);
    }
    // The loop kept the plain sum, so the factor is applied here once for the final payment.
    expected *= GetParam().Triple ? 3 : 1;
    EXPECT_TRUE(PopupOf("LuckTreasure").IsActiveSelf());
    TakeTwice("LuckTreasure/Popup/GetButton");
    EXPECT_EQ(Gold(), expected);
    EXPECT_TRUE(CanPressRoll());
    EXPECT_THAT(Errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Draws, GoldSlots, Values(SlotsCase{0, false}, SlotsCase{1.5f, true}));

TEST_F(MiniGames, TheMerchantHoldsSpinsUntilThePrizeIsTakenAndDealsItNoMore) {
    StartWith("Merchant", Games);
    // Ten common cards and a chance of 1 fill all ten cells of the common reel, which makes the
    // spin below a sure win.
    DealOnly(CardRarity::Common, 10);
    Tables().LuckyMerchantConfig = {
        .CommonChance = 1, .EpicChance = 0.7f, .LegendaryChance = 0.2f, .SpinSpeedMultiplier = 1};
    // Starts the level a second time so that the dealer copies the reduced deck. The mini-game
    // cell is still in place, as the location files were set before the first start.
    Leave();
    Start();
    Until([this] { return CanPressRoll(); });
    LandOn(Window::LuckyMerchant);
    auto& merchant = *Views().Get<LuckyMerchant>(Window::LuckyMerchant);
    const SlotView& common = *merchant.Slots().at(0);
    // The card in the visible cell before the spin. The spin must bring up another one.
    const int firstCard = common.Entries().at(0).Model->Id;
    EXPECT_EQ(
        std::ranges::count_if(common.Entries(), [](const auto& entry) { return entry.Model.has_value(); }),
        10);

    Tap("LuckyMerchant/Stall/CommonReel/SpinButton");
    Seconds(1.5);
    // Once the reel stops, its first entry is the prize.
    const CardModel prize = common.Entries().at(0).Model.value();
    EXPECT_NE(prize.Id, firstCard);
    EXPECT_EQ(merchant.Coins(), 8);
    ASSERT_TRUE(PopupOf("LuckyMerchant").IsActiveSelf());
    // All the reels are locked while the prize waits, not only the one that was spun.
    for (const auto& slot : merchant.Slots()) {
        EXPECT_FALSE(slot->GetRollButton().Interactable);
    }
    // The prize must be gone from the cells behind the visible one. An empty cell has no model and
    // is compared as 0.
    for (std::size_t k = 1; k < common.Entries().size(); ++k) {
        EXPECT_NE(common.Entries()[k].Model ? common.Entries()[k].Model->Id : 0, prize.Id) << k;
    }

    TakeTwice("LuckyMerchant/Popup/GetButton");
    EXPECT_EQ(TakenCards(), 1);
    // Taking the prize costs no coins; only the spin did.
    EXPECT_EQ(merchant.Coins(), 8);
    EXPECT_TRUE(merchant.Slots().at(2)->GetRollButton().Interactable);
    merchant.OnGetClick();  // without a prize
    EXPECT_EQ(TakenCards(), 1);
    EXPECT_TRUE(Views().IsShowing(Window::LuckyMerchant));
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(MiniGames, TheMerchantClosesWhenTheLastCoinsWinNothing) {
    StartWith("Merchant", Games);
    Tables().LuckyMerchantConfig = {
        .CommonChance = 0.3f, .EpicChance = 0.7f, .LegendaryChance = 0, .SpinSpeedMultiplier = 0};
    LandOn(Window::LuckyMerchant);
    auto& merchant = *Views().Get<LuckyMerchant>(Window::LuckyMerchant);
    // Counts the cells of a reel that hold a card; the others are blanks. Of ten cells, a chance
    // of 0.3 fills three and 0.7 fills seven.
    const auto cardsOn = [&merchant](int reel) {
        return std::ranges::count_if(merchant.Slots().at(reel)->Entries(),
                                     [](const auto& entry) { return entry.Model.has_value(); });
    };
    EXPECT_EQ(cardsOn(0), 3);
    EXPECT_EQ(cardsOn(1), 7);
    // The legendary reel has a chance of 0, so neither spin can win, and the two together use up
    // the coins.
    for (int spin = 0; spin < 2; ++spin) {
        Tap("LuckyMerchant/Stall/LegendaryReel/SpinButton");
        // A speed of 0 keeps the normal 1.35 s.
        Seconds(1.15);
        // At 1.15 s the reel is still turning, so its button is locked. The 0.2 s below complete
        // the 1.35 s of the spin.
        EXPECT_FALSE(merchant.Slots().at(2)->GetRollButton().Interactable);
        Seconds(0.2);
        // The popup may not exist at all when nothing was won, hence the lookup that allows a
        // null.
        const engine::Node* popup = TryFind("LuckyMerchant/Popup");
        EXPECT_FALSE(popup && popup->IsActiveSelf());
    }
    // With no coins and no prize to take, the window has to close by itself, without a tap.
    Seconds(1);
    EXPECT_FALSE(Views().IsShowing(Window::LuckyMerchant));
    EXPECT_EQ(TakenCards(), 0);
    EXPECT_TRUE(CanPressRoll());
}

// The shipped chances, through the reels' own deals: a paid spin usually wins a card on every reel. The rates
// that it prints are those of docs/balance.md.
TEST_F(MiniGames, APaidSpinOfTheMerchantUsuallyWinsACard) {
    auto& merchant = Open<LuckyMerchant>(Window::LuckyMerchant, "Merchant");
    constexpr int Spins = 600;
    const CardRarity rarities[] = {CardRarity::Common, CardRarity::Epic, CardRarity::Legendary};
    for (int reel = 0; reel < 3; ++reel) {
        SlotView& slot = *merchant.Slots().at(reel);
        int won = 0;
        for (int spin = 0; spin < Spins; ++spin) {
            // Calls the end of a roll directly, so 600 deals need no taps and no waiting.
            slot.OnRollEnd();
            // The first entry is the visible cell; a card there adds 1 to the wins and a blank
            // adds 0.
            won += slot.Entries().front().Model.has_value();
        }
        const double rate = static_cast<double>(won) / Spins;
        std::cout << fmt::format("{} reel: {} of {} spins win a card ({:.0f} %)\n",
                                 engine::EnumName(rarities[reel]), won, Spins, rate * 100);
        // At least 360 of the 600 spins must win. The bound leaves room for chance, as the draws
        // are random.
        EXPECT_GE(rate, 0.6) << reel;
    }
    Seconds(1);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(MiniGames, TheWheelRunsWholeTurnsToTheDrawnCardAndGivesItOnce) {
    StartWith("Wheel", Games);
    // Only whole turns count, so 2.6 runs as 2.
    Tables().WheelOfFortuneConfig.NumOfCircles = 2.6f;
    LandOn(Window::WheelOfFortune);
    auto& wheel = *Views().Get<WheelOfFortune>(Window::WheelOfFortune);
    ASSERT_THAT(wheel.Cards().Elements, SizeIs(10));

    ASSERT_EQ(wheel.CellCount(), WheelOfFortuneConfig::Cells);  // the count that the table's rule spins

    int steps = 0;
    int frames = 0;
    int last = wheel.SelectedCell();
    wheel.OnRollClick();
    for (; frames < 600 && !PopupOf("WheelOfFortune").IsActiveSelf(); ++frames) {
        Frames();
        // `exchange` stores the present cell and returns the one of the frame before, so a step is
        // counted when the two differ. A frame that passed two cells would count as one, so the
        // total below also needs the selector to visit each cell.
        steps += std::exchange(last, wheel.SelectedCell()) != wheel.SelectedCell();
    }
    // Two turns of ten cells and then on to the target: a target of 3 takes 23 steps.
    EXPECT_EQ(steps, 20 + wheel.TargetCell());
    // As long as the rule of the table reckons.
    EXPECT_NEAR(frames / 60.0,
                Tables().WheelOfFortuneConfig.SpinSeconds(wheel.CellCount(), wheel.TargetCell()), 3 / 60.0);
    EXPECT_EQ(wheel.SelectedCell(), wheel.TargetCell());
    EXPECT_EQ(Find("WheelOfFortune/Wheel/Selector").WorldPosition(),
              Find(fmt::format("WheelOfFortune/Wheel/Cell{}", wheel.TargetCell())).WorldPosition());
    Seconds(1.5);
    // The prize shown is the card at the target's index in the drawn list, so cells and cards
    // share one order.
    EXPECT_EQ(Find("WheelOfFortune/Popup/Card").GetComponent<CardView>()->CardModel()->Id,
              wheel.Cards().Elements.at(wheel.TargetCell()).Data.Id);
    EXPECT_FALSE(Find("WheelOfFortune/RollButton").RequireComponent<engine::Button>().Interactable);

    // The card in the popup is itself a button that takes the prize.
    TakeTwice("WheelOfFortune/Popup/Card");
    EXPECT_EQ(TakenCards(), 1);
    EXPECT_TRUE(CanPressRoll());
    EXPECT_THAT(Errors, IsEmpty());
}

// How many epic cards the whole deck holds. With 0 the wheel must not open; with 1 it opens with a
// single filled cell.
struct SmallDeck {
    int Cards;
};

class ThinDeck : public MiniGames, public WithParamInterface<SmallDeck> {};

TEST_P(ThinDeck, TheWheelAndTheMerchantShowTheCardsThereAreAndTheBoardGoesOn) {
    StartWith("Wheel", Games);
    DealOnly(CardRarity::Epic, GetParam().Cards);
    // The dealer copies its deck as a level starts, so the thin deck needs a second start.
    Leave();
    Start();
    Until([this] { return CanPressRoll(); });
    // `LandOn` would wait for the window, which never opens for an empty deck, so the roll is made
    // by itself and followed by a fixed wait.
    Roll(1);
    Seconds(3);
    if (GetParam().Cards == 0) {
        EXPECT_FALSE(Views().IsShowing(Window::WheelOfFortune));
    } else {
        auto& wheel = *Views().Get<WheelOfFortune>(Window::WheelOfFortune);
        EXPECT_THAT(wheel.Cards().Elements, SizeIs(GetParam().Cards));
        // Cell 9 is the last of the ten. With fewer cards than cells it must show its empty mark
        // and no icon.
        EXPECT_FALSE(Find("WheelOfFortune/Wheel/Cell9/Icon").IsActiveSelf());
        EXPECT_TRUE(Find("WheelOfFortune/Wheel/Cell9/Empty").IsActiveSelf());
        Tap("WheelOfFortune/RollButton");
        Seconds(8);
        // The draw may only stop on a filled cell: with one card that is cell 0.
        EXPECT_LT(wheel.TargetCell(), GetParam().Cards);
        TakeTwice("WheelOfFortune/Popup/GetButton");
        EXPECT_EQ(TakenCards(), 1);
    }
    // Holds for both sizes: with no cards the roll simply ends and the next one can be made.
    EXPECT_TRUE(CanPressRoll());
    EXPECT_THAT(Errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThinDeck, Values(SmallDeck{0}, SmallDeck{1}));

TEST_F(MiniGames, ANegativeWeightCountsAsNothing) {
    WeightedList<int> list;
    // Each element is a value and its weight. Only 1 and 3 may be drawn, with equal chances, so
    // 100 draws all but surely show both.
    list.Elements = {{1, 1}, {2, -1}, {3, 1}};
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(list.GetRandomElement()->Data);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3));
}

TEST(MiniGameRules, TheMerchantsShuffleKeepsTheVisibleCell) {
    // A fixed seed makes the 40 rounds the same on each run.
    engine::Random random(7);
    std::vector<int> cells(10);
    std::iota(cells.begin(), cells.end(), 0);
    std::set<int> seconds;
    for (int round = 0; round < 40; ++round) {
        SlotView::ShuffleExceptFirst(cells, random);
        EXPECT_EQ(cells.front(), 0);
        // Collects what lands in the second cell, to show that the rest really moves: more than
        // five of the nine possible values must turn up.
        seconds.insert(cells[1]);
    }
    // The rounds work on the same vector one after another, so a cell lost or doubled in any of
    // them would show here.
    EXPECT_THAT(cells, UnorderedElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_GT(seconds.size(), 5u);
}

}  // namespace
}  // namespace moraine::test

namespace moraine::test {
namespace {

// Each game before and after its prize, in each language and on each screen.
TEST(MiniGameLooks, EveryGameFitsTheScreen) {
    struct Game {
        std::string Id;
        Window Window;
        std::function<void(MiniGameLevel&)> Play;
    };
    const std::vector<Game> games{
        {"Treasure", Window::TreasureWindow,
         [](MiniGameLevel& rig) {
             auto& window = *rig.Views().Get<TreasureWindow>(Window::TreasureWindow);
             engine::Node& grid = rig.Find("TreasureWindow/Grid");
             // Clicks are sent straight to the window with no time between them, so the covers are
             // taken off here by hand. The loop ends with the popup, as further cells need no
             // opening.
             for (int slot = 0; slot < 12 && !rig.Find("TreasureWindow/Popup").IsActiveSelf(); ++slot) {
                 window.OnSlotClick(*grid.Child(slot).GetComponent<TreasureSlotView>());
                 grid.Child(slot).Find("Cover")->SetActive(false);
             }
         }},
        {"Slots", Window::LuckTreasure,
         [](MiniGameLevel& rig) { rig.Views().Get<LuckTreasure>(Window::LuckTreasure)->OnRollClick(); }},
        {"Merchant", Window::LuckyMerchant,
         [](MiniGameLevel& rig) { rig.Tap("LuckyMerchant/Stall/CommonReel/SpinButton"); }},
        {"Wheel", Window::WheelOfFortune,
         [](MiniGameLevel& rig) { rig.Views().Get<WheelOfFortune>(Window::WheelOfFortune)->OnRollClick(); }},
    };
    for (const ScreenRigOptions& look : ScreenRig::EveryLook()) {
        for (const Game& game : games) {
            // A new rig for each pair of look and game, so no prize or error carries over to the
            // next.
            MiniGameLevel rig(look);
            rig.StartWith(game.Id, Games);
            if (game.Window == Window::LuckyMerchant) {
                // Makes the common spin a sure win; otherwise there might be no prize popup to
                // look at.
                rig.Tables().LuckyMerchantConfig.CommonChance = 1;
            }
            rig.LandOn(game.Window);
            // Three looks at each game: as it opens, half a second into play, and 6 s after the
            // start of play, when the prize is out.
            EXPECT_THAT(rig.Review(game.Id), IsEmpty());
            game.Play(rig);
            rig.Seconds(0.5);
            EXPECT_THAT(rig.Review(game.Id + "_turning"), IsEmpty());
            rig.Seconds(5.5);
            EXPECT_THAT(rig.Review(game.Id + "_prize"), IsEmpty());
            EXPECT_THAT(rig.Errors, IsEmpty());
        }
    }
}

}  // namespace
}  // namespace moraine::test

namespace moraine::test {
namespace {

// Drawn whole: at its full size and not faded.
bool Seen(const engine::Node& node) {
    // Only the node's own horizontal scale is read, not that of its parents.
    if (!node.IsActiveInHierarchy() || node.Scale.x < 0.99f) {
        return false;
    }
    float alpha = 1;
    // Fading a parent fades its children, so the alphas of all enabled groups up to the root are
    // multiplied. Two groups at 0.5 give 0.25, though neither is hidden by itself.
    for (const engine::Node* at = &node; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->IsEnabled()) {
            alpha *= group->Alpha;
        }
    }
    return alpha > 0.99f;
}

struct Reveal {
    std::string Name;
    std::function<void(MiniGameLevel&)> Open;  // up to the moment that the reward starts to come in
    std::vector<std::string> Rewards;          // what it gives; "Path/*" is each child of Path
    std::vector<std::string> Controls;         // what takes it
};

// Every window and popup with a button that takes a reward: no finger reaches the button before the reward
// has come in whole, and one does soon after.
TEST(RewardReveals, NoButtonTakesARewardBeforeItIsSeen) {
    // Three rewards, so that the window has several items and the test waits for the last of them.
    // The lambda below holds this by reference, so it must outlive the list.
    RewardModel three;
    for (const int gold : {5, 6, 7}) {
        three.rewards.push_back(std::make_shared<GoldReward>(gold));
    }
    const std::vector<Reveal> reveals{
        {"treasure",
         [](MiniGameLevel& rig) {
             rig.StartWith("Treasure", Games);
             rig.LandOn(Window::TreasureWindow);
             auto& window = *rig.Views().Get<TreasureWindow>(Window::TreasureWindow);
             engine::Node& grid = rig.Find("TreasureWindow/Grid");
             for (int slot = 0; slot < 12 && !rig.Find("TreasureWindow/Popup").IsActiveSelf(); ++slot) {
                 window.OnSlotClick(*grid.Child(slot).GetComponent<TreasureSlotView>());
             }
         },
         {"TreasureWindow/Popup/GoldPanel"},
         {"TreasureWindow/Popup/GetButton"}},
        {"gold slots",
         [](MiniGameLevel& rig) {
             rig.StartWith("Slots", Games);
             rig.LandOn(Window::LuckTreasure);
             rig.Views().Get<LuckTreasure>(Window::LuckTreasure)->OnRollClick();
         },
         {"LuckTreasure/Popup/GoldPanel"},
         {"LuckTreasure/Popup/GetButton"}},
        {"merchant",
         [](MiniGameLevel& rig) {
             rig.StartWith("Merchant", Games);
             // A sure win, set before the landing opens the window; without a prize there would be
             // no reveal to time.
             rig.Tables().LuckyMerchantConfig.CommonChance = 1;
             rig.LandOn(Window::LuckyMerchant);
             rig.Tap("LuckyMerchant/Stall/CommonReel/SpinButton");
         },
         {"LuckyMerchant/Popup/Card"},
         {"LuckyMerchant/Popup/GetButton", "LuckyMerchant/Popup/Card"}},
        {"wheel",
         [](MiniGameLevel& rig) {
             rig.StartWith("Wheel", Games);
             rig.LandOn(Window::WheelOfFortune);
             rig.Views().Get<WheelOfFortune>(Window::WheelOfFortune)->OnRollClick();
         },
         {"WheelOfFortune/Popup/Card"},
         {"WheelOfFortune/Popup/GetButton", "WheelOfFortune/Popup/Card"}},
        {"reward window",
         [&three](MiniGameLevel& rig) {
             rig.Get<RewardController>().ApplyRewardWithWindow(three, RewardSource::REWARD_WINDOW);
         },
         {"RewardWindow/Items/*"},
         {"RewardWindow/Bottom/CollectButton"}},
        {"chest",
         [](MiniGameLevel& rig) {
             // The user's location and the mark on chest 0 are set before the panel is shown, so
             // it opens with chest 1 ready to be tapped.
             rig.Get<MoraineUserController>().GetState()->GameData.CurrentLocationIndex = 1;
             rig.Platform.Prefs().SetString("ChestItem_0", "done");
             rig.Views().Show(UiPanel::MetaChestsPanel);
             rig.Driver.Tap(rig.Driver.Until("MetaChestsPanel/Chest1", 2).Position);
         },
         {"RewardWindow/Items/*"},
         {"RewardWindow/Bottom/CollectButton"}},
        {"level end",
         [](MiniGameLevel& rig) {
             rig.Start();
             // Waits until no window is open and the roll button answers, so that the level-end
             // window comes up over a settled screen.
             rig.Until([&rig] { return rig.CanPressRoll(); });
             rig.Views().Show(Window::CoreCompletedWindow, std::pair<bool, bool>{true, false});
         },
         {"CoreCompletedWindow/Reward"},
         {"CoreCompletedWindow/ContinueButton"}},
    };
    for (const Reveal& reveal : reveals) {
        SCOPED_TRACE(reveal.Name);
        MiniGameLevel rig;
        reveal.Open(rig);
        // True when every listed reward is whole in the same frame.
        const auto seen = [&] {
            for (const std::string& path : reveal.Rewards) {
                const bool children = path.ends_with("/*");
                engine::Node* node = rig.TryFind(children ? path.substr(0, path.size() - 2) : path);
                // A list with no items yet counts as not seen. Without this the loop over its
                // children would pass at once.
                if (!node || (children && node->ChildCount() == 0)) {
                    return false;
                }
                for (int child = 0; children && child < node->ChildCount(); ++child) {
                    if (!Seen(node->Child(child))) {
                        return false;
                    }
                }
                if (!children && !Seen(*node)) {
                    return false;
                }
            }
            return true;
        };
        // True when a finger could press one of the controls. The slash in the prefix lets in
        // buttons nested in a control but not siblings whose names merely begin alike.
        const auto reachable = [&] {
            for (const SeenButton& button : rig.Driver.Buttons()) {
                for (const std::string& path : reveal.Controls) {
                    if (button.Path == path || button.Path.starts_with(path + "/")) {
                        return true;
                    }
                }
            }
            return false;
        };
        std::optional<double> seenAt;
        std::optional<double> answeredAt;
        for (int frame = 0; frame < 12 * Driver::FramesPerSecond && !answeredAt; ++frame) {
            rig.Frames();
            // The reward is checked before the control, so both may come in the same frame. Only
            // the first time is kept.
            if (!seenAt && seen()) {
                seenAt = rig.Driver.Time();
            }
            // The loop stops at the first frame in which a control answers; 12 s is the limit for
            // a reveal that never gets there.
            if (reachable()) {
                answeredAt = rig.Driver.Time();
                EXPECT_TRUE(seenAt) << "a control answers before the reward has come in";
            }
        }
        EXPECT_TRUE(seenAt && answeredAt);
        if (seenAt && answeredAt) {
            EXPECT_LT(*answeredAt - *seenAt, 0.7) << "and it answers soon after";
        }
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
