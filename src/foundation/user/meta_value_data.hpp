/*
 * Keeps an amount, the total ever gained, and a shown amount that trails the real one while timed
 * changes are pending. Spend and both Add overloads change value immediately; only the
 * announcement on ViewCoinsAmountChanged can wait.
 */
#pragma once

#include <cstdint>
#include <map>

#include <boost/describe/class.hpp>

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "foundation/models/reward_types.hpp"

namespace moraine {

// A stand-alone amount whose shown value may lag behind.
class MetaValueData : public engine::Scope {
public:
    std::int64_t GetValue() const { return value; }
    std::int64_t GetViewValue() const { return value - _delaysByTime; }
    std::int64_t GetReceived() const { return received; }
    std::int64_t GetDelayedValues() const { return _delaysByTime; }

    // A negative price is refused, so Spend cannot be used to raise the amount.
    bool Enough(std::int64_t price) const { return price >= 0 && value >= price; }
    bool Spend(std::int64_t price, float delay);
    // A later hold under the same source replaces the earlier one.
    void Add(std::int64_t term, RewardSource delayId);
    // A delay of 0 or less announces the change at once.
    void Add(std::int64_t term, float delay);
    engine::Task<> ReleaseDelayedStars(RewardSource delayId, float delay);

    std::int64_t value = 0;
    std::int64_t received = 0;

    engine::Event<std::int64_t, std::int64_t> CoinsAmountChanged;  // old, new
    engine::Event<std::int64_t, std::int64_t> ViewCoinsAmountChanged;

private:
    void AddAmount(std::int64_t term);
    engine::Task<> ShowAfter(std::int64_t term, float delay);
    void ReportViewChange(std::int64_t term) const;

    // The sum of the terms still waiting on a timer; negative while a delayed spend is pending.
    std::int64_t _delaysByTime = 0;
    std::map<RewardSource, std::int64_t> _addDelaysById;
};
// Pending delays are not described, so they are not part of the JSON form.
BOOST_DESCRIBE_STRUCT(MetaValueData, (), (value, received))

}  // namespace moraine
