/*
 * Posts the steps of the consent straight to the endpoint instead of handing them to
 * StatisticController, so they draw no event index. SendGdprEvent fills a local event, turns it
 * into a request body and gives that to StatisticSender. The start of the run comes from the base
 * class.
 */
#include "analytics/statistic_gdpr_controller.hpp"

#include "analytics/events/statistic_events.hpp"
#include "analytics/sender/statistic_sender.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_errors_controller.hpp"

namespace moraine {

StatisticGDPRController::StatisticGDPRController(moraine::StatisticDataAccess& statisticDataAccess,
                                                 IStatisticController& statisticController,
                                                 moraine::StatisticEventsPool& statisticEventsPool,
                                                 IServerController& serverController,
                                                 StatisticEndpoint& endpoint,
                                                 ILogger<StatisticGDPRController>& logger)
    : StatisticSessionController(statisticDataAccess, statisticController, statisticEventsPool,
                                 serverController),
      _endpoint(endpoint),
      _logger(logger) {}

void StatisticGDPRController::SendGdprEvent(std::string actionName, std::string actionType, int version) {
    StatisticEventActions event;
    // The default id replaces both the user id and the session key, and the real ones are not
    // read.
    event.user_id = StatisticEventNullValues::DefaultGuid;
    event.session_key = StatisticEventNullValues::DefaultGuid;
    event.client_time_local = StatisticDataAccess.GetLocalTime();
    event.name1 = std::move(actionName);
    event.action = std::move(actionType);
    event.app_version = version;
    // Date and time carry the same number, since GetInstallDate returns GetInstallTime.
    event.install_client_date = StatisticDataAccess.GetInstallDate();
    event.install_client_time = StatisticDataAccess.GetInstallTime();
    event.app_id = StatisticDataAccess.GetAppId();
    // Built after the last field is set, because the body is what gets sent.
    std::string body = event.GetPostData();
    try {
        StatisticSender::SendGdprToServer(_endpoint, event.ServerName(), std::move(body));
    } catch (const std::exception& error) {
        // A failed post ends here as a log line, so the consent flow goes on.
        _logger.LogError(StatisticErrorsController::CaptureLine(error.what(), engine::Log::StackText()));
    }
}

}  // namespace moraine
