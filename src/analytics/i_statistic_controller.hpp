#pragma once

#include <memory>

#include "analytics/events/base_statistic_event.hpp"

namespace moraine {

// The front of the statistics: turns events into post bodies and queues them.
class IStatisticController {
public:
    virtual ~IStatisticController() = default;

    virtual void ApplicationStart(bool editorTest) = 0;
    // Whether `Init` found this to be the first run.
    virtual bool IsInstall() const = 0;
    // Main thread. Before `Init` the event is dropped.
    virtual void SendEvent(std::unique_ptr<BaseStatisticEvent> event) = 0;
    // Once, after consent and after the user has loaded.
    virtual void Init() = 0;
};

}  // namespace moraine
