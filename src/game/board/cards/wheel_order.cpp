/*
 * Reorders the wheel's cards so that rarities alternate once a run gets too long. The cards are
 * split by rarity, each group is shuffled, and the list is rebuilt by drawing from the first group
 * that may follow. A last step looks at the two ends, which meet on a wheel.
 */
#include "game/board/cards/wheel_order.hpp"

#include <algorithm>
#include <ranges>

#include "foundation/utils/list_extensions.hpp"

namespace moraine {

namespace {

using Cards = std::vector<CardModel>;

// In the order of each rarity's first card.
std::vector<Cards> GroupByRarity(const Cards& cards) {
    std::vector<Cards> groups;
    for (const CardModel& card : cards) {
        const auto group =
            std::ranges::find(groups, card.Rarity, [](const Cards& g) { return g.front().Rarity; });
        (group != groups.end() ? *group : groups.emplace_back()).push_back(card);
    }
    return groups;
}

// Refuses a rarity only if the last `maxConsecutive` cards all have it. The size test comes first,
// because the iterator arithmetic needs that many cards.
bool MayFollow(const Cards& cards, CardRarity rarity, int maxConsecutive) {
    return std::ssize(cards) < maxConsecutive ||
           std::any_of(
               cards.end() - maxConsecutive, cards.end(),
               [rarity](const CardModel& card) { return card.Rarity != rarity; });
}

void SeparateEnds(Cards& cards) {
    if (cards.empty() || cards.front().Rarity != cards.back().Rarity) {
        return;
    }
    // Searches from the back for the nearest card of another rarity; with a single rarity there is
    // none, and the order stays.
    const auto other = std::find_if(cards.rbegin(), cards.rend(), [&](const CardModel& card) {
        return card.Rarity != cards.back().Rarity;
    });
    if (other != cards.rend()) {
        std::swap(*other, cards.back());
    }
}

}  // namespace

void ShuffleWithLimit(std::vector<CardModel>& list, int maxConsecutive, engine::Random& random) {
    std::vector<Cards> groups = GroupByRarity(list);
    for (Cards& group : groups) {
        ListExtensions::Shuffle(group, random);
    }
    list.clear();
    while (!groups.empty()) {
        auto group = std::ranges::find_if(
            groups, [&](const Cards& cards) { return MayFollow(list, cards.back().Rarity, maxConsecutive); });
        // When no group may follow, the first is used anyway, so every pass places a card and the
        // loop ends. With a limit of 3, four Common and two Epic cards come out as C C C E C E if
        // a Common was first.
        if (group == groups.end()) {
            group = groups.begin();
        }
        list.push_back(std::move(group->back()));
        group->pop_back();
        // Empty groups must go, since the search above calls back() on each.
        if (group->empty()) {
            groups.erase(group);
        }
    }
    SeparateEnds(list);
}

}  // namespace moraine
