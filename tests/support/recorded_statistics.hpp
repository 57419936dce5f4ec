#pragma once

#include <vector>

#include "analytics/events/statistic_events.hpp"
#include "analytics/i_statistic_controller.hpp"

namespace moraine::test {

// Keeps the "actions" events in place of sending them. Bind it as `IStatisticController`.
class RecordedStatistics : public IStatisticController {
public:
    void ApplicationStart(bool) override {}
    bool IsInstall() const override { return false; }
    void Init() override {}
    void SendEvent(std::unique_ptr<BaseStatisticEvent> event) override {
        if (const auto* actions = dynamic_cast<const StatisticEventActions*>(event.get())) {
            Actions.push_back(*actions);
        }
    }

    std::vector<StatisticEventActions> Actions;
};

}  // namespace moraine::test
