#pragma once

#include <cstdint>
#include <memory>

namespace moraine {

class IStatisticController;
class StatisticDataAccess;
class StatisticEventsPool;
struct FirstCommonFields;

// An event's number in this run, and the session clock's milliseconds when it took it.
struct IncrementalData {
    int Index = 0;
    std::int64_t Time = 0;
};

// What every sender of events needs.
class BaseStatisticFieldController {
public:
    BaseStatisticFieldController(moraine::StatisticDataAccess& statisticDataAccess,
                                 IStatisticController& statisticController,
                                 moraine::StatisticEventsPool& statisticEventsPool)
        : StatisticDataAccess(statisticDataAccess),
          StatisticController(statisticController),
          StatisticEventsPool(statisticEventsPool) {}

    IncrementalData IncrementEvent();

    moraine::StatisticDataAccess& StatisticDataAccess;
    IStatisticController& StatisticController;
    moraine::StatisticEventsPool& StatisticEventsPool;
};

// A sender of events that carry the common fields.
class FirstStageStatisticController : public BaseStatisticFieldController {
public:
    using BaseStatisticFieldController::BaseStatisticFieldController;

    void FirstStagePopulate(FirstCommonFields& event, IncrementalData data);

protected:
    // An event from the pool, with its common fields filled.
    template <class Event, class Pool = moraine::StatisticEventsPool>
    std::unique_ptr<Event> NewEvent(IncrementalData data) {
        Pool& pool = StatisticEventsPool;  // a dependent type, so that callers need not see the events
        auto event = pool.template GetEventByType<Event>();
        FirstStagePopulate(*event, data);
        return event;
    }

    void SendEnterEvent(IncrementalData data);
};

}  // namespace moraine
