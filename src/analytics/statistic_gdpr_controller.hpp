#pragma once

#include <string>

#include "analytics/events/statistic_vocabulary.hpp"
#include "analytics/statistic_session_controller.hpp"
#include "foundation/logger.hpp"

namespace moraine {

class StatisticEndpoint;

// Reports the steps of the consent and, once it is given, the start of the run.
class StatisticGDPRController : public StatisticSessionController {
public:
    StatisticGDPRController(moraine::StatisticDataAccess& statisticDataAccess,
                            IStatisticController& statisticController,
                            moraine::StatisticEventsPool& statisticEventsPool,
                            IServerController& serverController, StatisticEndpoint& endpoint,
                            ILogger<StatisticGDPRController>& logger);

    // Posted at once, with nothing that identifies the player; never stored or retried.
    void SendGdprEvent(std::string actionName, std::string actionType, int version);

private:
    void SendEnter(IncrementalData data) override { SendEnterEvent(data); }

    StatisticEndpoint& _endpoint;
    ILogger<StatisticGDPRController>& _logger;
};

}  // namespace moraine
