/*
 * Changes the real amount at once and announces the change for display at once, after a delay, or
 * when a reward source is released.
 */
#include "foundation/user/meta_value_data.hpp"

#include <algorithm>

namespace moraine {

bool MetaValueData::Spend(std::int64_t price, float delay) {
    if (!Enough(price)) {
        return false;
    }
    Add(-price, delay);
    return true;
}

void MetaValueData::Add(std::int64_t term, RewardSource delayId) {
    AddAmount(term);
    if (delayId == RewardSource::NONE) {
        ReportViewChange(term);
    } else {
        _addDelaysById.insert_or_assign(delayId, term);
    }
}

void MetaValueData::Add(std::int64_t term, float delay) {
    AddAmount(term);
    if (delay > 0) {
        ShowAfter(term, delay);
    } else {
        ReportViewChange(term);
    }
}

engine::Task<> MetaValueData::ReleaseDelayedStars(RewardSource delayId, float delay) {
    if (!_addDelaysById.contains(delayId)) {
        co_return;
    }
    co_await engine::Delay(delay);
    // Looked up again after the wait: of two overlapping releases of one source, the second finds
    // nothing and raises nothing.
    if (const auto held = _addDelaysById.extract(delayId)) {
        ReportViewChange(held.mapped());
    }
}

void MetaValueData::AddAmount(std::int64_t term) {
    value += term;
    // A spend is a negative term and adds 0 here.
    received += std::max<std::int64_t>(term, 0);
    CoinsAmountChanged.Raise(value - term, value);
}

engine::Task<> MetaValueData::ShowAfter(std::int64_t term, float delay) {
    // Spending 30 of 100 makes value 70 and _delaysByTime -30, so the view stays at 100;
    // afterwards it drops to 70 and (100, 70) is raised.
    _delaysByTime += term;
    co_await engine::Delay(delay);
    _delaysByTime -= term;
    ReportViewChange(term);
}

void MetaValueData::ReportViewChange(std::int64_t term) const {
    // The old view is worked back from the new one, so the term must already be visible when this
    // is called.
    ViewCoinsAmountChanged.Raise(GetViewValue() - term, GetViewValue());
}

}  // namespace moraine
