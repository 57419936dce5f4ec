/*
 * Deals cards from small hand-made decks and checks which ids come out, which cards the dealer
 * remembers as seen, and how the wheel orders its cards. Dealer starts the small level, copies its
 * system model, puts the test's deck into the copy and builds a CardsController on it. The tests
 * then make offers, take cards and remove them, and read the outcome from the returned ids, the
 * hero, the level or the statistics. The wheel's ordering is tested apart, with a seeded random
 * and no level.
 */
#include <limits>

#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/character_data.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/cards/wheel_order.hpp"
#include "game/progression/location_controller.hpp"
#include "tests/game/board/small_level.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using enum CardRarity;

CardModel Card(int id, CardRarity rarity) {
    CardModel card;
    card.Id = id;
    card.Rarity = rarity;
    return card;
}

std::vector<int> Ids(const std::vector<CardModel>& cards) {
    std::vector<int> ids;
    std::ranges::transform(cards, std::back_inserter(ids), &CardModel::Id);
    return ids;
}

class Dealer : public SmallLevel {
protected:
    // The location prefers first-show cards in two offers.
    CardsController Deal(std::vector<CardModel> deck) {
        // The level has to run first: the system model, the level and the board below are read
        // from it.
        Start();
        Config = Core().SystemModel();
        Config.CardsModel.Cards = std::move(deck);
        return CardsController(Level(), Config, Board(), Get<LocationController>());
    }

    // A member, not a local of Deal: tests change the wheel's amounts here after the controller is
    // built, and expect the change to count.
    MoraineSystemModel Config;
};

TEST_F(Dealer, AThinDeckGivesPlaceholdersAndThenFewerCards) {
    CardsController dealer = Deal({Card(1, Common), Card(2, Common), Card(3, Common), Card(4, Epic)});
    Hero().HoldCards = {Card(3, Common)};
    // With 100 for Common every roll is Common. Card 3 is held, so 1 and 2 are left and a
    // placeholder fills the third place.
    EXPECT_THAT(Ids(dealer.SelectMultipleCards(3, 100, 0, 0)),
                UnorderedElementsAre(1, 2, AnyOf(1001, 1002, 1003)));
    // With 0 for Common and for Epic every roll is Legendary. No Legendary but placeholders is
    // left for card 4's deck, so an offer of five ends at three.
    EXPECT_THAT(Ids(dealer.SelectMultipleCards(5, 0, 0, 0)), UnorderedElementsAre(1007, 1008, 1009));
    // Placeholders are dealt but not remembered as seen.
    EXPECT_THAT(dealer.SeenCards, ElementsAre(1, 2));
}

// An offer as large as a table can ask for ends with the last card that the dealer has.
TEST_F(Dealer, AnOfferOfAnyCountEndsWithTheCardsThatThereAre) {
    constexpr int Most = std::numeric_limits<int>::max();
    CardsController dealer = Deal({Card(1, Common), Card(2, Epic), Card(3, Legendary), Card(4, Legendary)});
    Hero().HoldCards = {Card(2, Epic)};
    // Cards 3 and 4 are free but not Common, so the offer ends after card 1 and the three Common
    // placeholders.
    EXPECT_THAT(Ids(dealer.SelectMultipleCards(Most, 100, 0, 0)), UnorderedElementsAre(1, 1001, 1002, 1003));
    // The offer keeps to the rarity of the removed card, and that card itself may come back in it.
    EXPECT_THAT(Ids(dealer.SelectCardsAfterRemove(Card(3, Legendary), Most)),
                UnorderedElementsAre(3, 4, 1007, 1008, 1009));
}

TEST_F(Dealer, FirstShowCardsAndThenUnseenOnesArePreferred) {
    std::vector<CardModel> deck{Card(1, Legendary), Card(2, Common), Card(3, Common), Card(4, Common)};
    deck.front().ForFirstShow = {0, 2};
    CardsController dealer = Deal(deck);
    // Card 1 comes although it is Legendary and only Common can be rolled: the first-show
    // preference goes before the roll.
    EXPECT_THAT(Ids(dealer.SelectMultipleCards(1, 100, 0, 0)), ElementsAre(1));
    std::set<int> later;
    for (int offer = 0; offer < 3; ++offer) {
        later.insert(dealer.SelectMultipleCards(1, 100, 0, 0).at(0).Id);
    }
    // Three offers of one card fill a set of three only if no card came twice.
    EXPECT_THAT(later, ElementsAre(2, 3, 4));
}

TEST_F(Dealer, ATakenCardLeavesTheDeckUnlessItIsEndless) {
    std::vector<CardModel> deck{Card(1, Common), Card(2, Common)};
    deck.back().Infinity = true;
    CardsController dealer = Deal(deck);
    // The second 1 is dropped because the first take used it up, and 77 because no such card
    // exists. Card 2 is endless, and placeholder 1001 can be taken again too, which leaves five
    // takes.
    for (const int id : {1, 1, 2, 2, 1001, 1001, 77}) {
        dealer.TakeCard(Card(id, Common));
    }
    EXPECT_THAT(Ids(Level().CardsManager.CardsNeedAdd), ElementsAre(1, 2, 2, 1001, 1001));
    EXPECT_THAT(Statistics("skill"), SizeIs(5));
    EXPECT_EQ(Statistics("skill").back().str7, "1001");
}

TEST_F(Dealer, AnyHeldCardCanBeTakenAndOneThatIsNotHeldCostsNothing) {
    CardsController dealer = Deal({});
    EXPECT_EQ(dealer.GetCardToRemove(), std::nullopt);
    for (const CardRarity rarity : {Common, Epic, Legendary}) {
        Hero().HoldCards = {Card(5, rarity)};
        // Repeated, so that a choice by chance which missed the one rarity held would show up.
        for (int roll = 0; roll < 50; ++roll) {
            ASSERT_EQ(dealer.GetCardToRemove(), Card(5, rarity));
        }
    }
    CardModel sword = Card(6, Common);
    sword.Stats.Set(StatName::Damage, 0.5f);
    // The sword was never taken, so its Damage must not come off the hero's attack of 60.
    dealer.RemoveCard(sword);
    Frames(2);
    EXPECT_EQ(Hero().CurrentAttack(), 60);
}

TEST_F(Dealer, TheWheelTakesItsAmountsAndWeighsByRarity) {
    CardsController dealer = Deal({Card(1, Common), Card(2, Common), Card(3, Common), Card(4, Legendary)});
    Config.WheelOfFortuneConfig = {
        .CommonWeight = 5, .LegendaryWeight = 1, .CommonAmount = 2.9f, .EpicAmount = 3, .LegendaryAmount = 2};
    using Element = WeightedList<CardModel>::WeightedElement;
    // The Common amount 2.9 is cut to 2, so two of the three Common cards come with weight 5. No
    // Epic exists, and an amount of 2 still finds one Legendary. Placeholders do not fill the
    // gaps.
    EXPECT_THAT(
        dealer.SelectCardsForWheel().Elements,
        ElementsAre(Field(&Element::Weight, 5), Field(&Element::Weight, 5), Field(&Element::Weight, 1)));
    EXPECT_THAT(dealer.SeenCards, IsEmpty());
}

// A table's amounts and probabilities at the ends of their range deal as the nearest sane ones would.
TEST_F(Dealer, TableNumbersAtTheirBoundsDealWithoutOverflow) {
    constexpr int Most = std::numeric_limits<int>::max();
    CardsController dealer = Deal({Card(1, Common), Card(2, Epic), Card(3, Legendary)});
    // The sum of 1 and the largest int does not fit an int. A wrapped, negative sum would let
    // rolls through to card 3, and twenty deals give that a chance to show.
    for (int deal = 0; deal < 20; ++deal) {
        // Common below the first, Epic below the sum of both, which is past every roll: never Legendary.
        EXPECT_THAT(Ids(dealer.SelectMultipleCards(1, 1, Most, 0)), Not(Contains(3)));
    }
    // The first amount is exactly the lowest int and the other two lie below it, where a plain
    // conversion to int is undefined. All must count as no cards.
    Config.WheelOfFortuneConfig = {.CommonAmount = -2147483648.f,
                                   .EpicAmount = -1e10f,
                                   .LegendaryAmount = std::numeric_limits<float>::lowest()};
    EXPECT_THAT(dealer.SelectCardsForWheel().Elements, IsEmpty());
}

TEST(WheelOrder, SpacesRaritiesAsFarAsItCan) {
    // Each digit is the number of a rarity. In the first case a fourth 1 in a row would pass the
    // limit of 3, so a 4 is brought forward; the other cases come out as they went in.
    const std::pair<std::string, std::string> cases[] = {{"1111114445", "1114111445"},
                                                         {"11114", "11114"},
                                                         {"1111111114", "1111111114"},
                                                         {"1111", "1111"},
                                                         {"", ""}};
    engine::Random random(1);
    for (const auto& [rarities, expected] : cases) {
        std::vector<CardModel> cards;
        for (const char digit : rarities) {
            cards.push_back(Card(0, static_cast<CardRarity>(digit - '0')));
        }
        ShuffleWithLimit(cards, 3, random);
        std::string order;
        for (const CardModel& card : cards) {
            order += std::to_string(static_cast<int>(card.Rarity));
        }
        EXPECT_EQ(order, expected);
    }
}

}  // namespace
}  // namespace moraine::test
