/*
 * Works out the usual price of a player's purchases from the count kept for each price.
 */
#include "foundation/user/statistic_data.hpp"

#include <algorithm>

namespace moraine {

int StatisticData::GetMaxUsualStatisticPrice() const {
    // Pairs compare by count, then price: {5: 2, 10: 2, 20: 1} gives (2, 10) as the largest, so
    // 10.
    const auto countThenPrice = [](const auto& entry) { return std::pair(entry.second, entry.first); };
    return pricesCount.empty() ? 0 : std::ranges::max(pricesCount, {}, countThenPrice).first;
}

}  // namespace moraine
