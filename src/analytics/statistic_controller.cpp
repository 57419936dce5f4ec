/*
 * Starts the statistics for a loaded user and passes finished events on to the sender.
 * Construction counts the launch, Init then detects a first run and creates the sender with its
 * database, and from there SendEvent turns events into text and queues them. Failures in SendEvent
 * and in the store end up in ReportError, which sends them as error events.
 */
#include "analytics/statistic_controller.hpp"

#include <stdexcept>

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/on_main_thread.hpp"
#include "analytics/sender/sq_lite_controller.hpp"
#include "analytics/sender/statistic_sender.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_errors_controller.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/user/statistic_data.hpp"

namespace moraine {

StatisticController::StatisticController(StatisticDataAccess& statisticDataAccess,
                                         IServerController& serverController,
                                         engine::Lazy<StatisticErrorsController> statisticErrorsController,
                                         StatisticEventsPool& statisticEventsPool,
                                         ILogger<StatisticSender>& senderLogger, StatisticEndpoint& endpoint,
                                         ISendTimer& timer, engine::Platform& platform)
    : _statisticDataAccess(statisticDataAccess),
      _serverController(serverController),
      _statisticErrorsController(statisticErrorsController),
      _statisticEventsPool(statisticEventsPool),
      _senderLogger(senderLogger),
      _endpoint(endpoint),
      _timer(timer),
      _platform(platform) {
    // Both counters rise on construction, so a launch counts even if Init is not reached.
    _statisticDataAccess.IncrementEnterCount();
    _statisticDataAccess.IncrementSessionCount();
}

StatisticController::~StatisticController() = default;

void StatisticController::Init() {
    const StatisticData* data = _statisticDataAccess.GetUserStatisticData();
    if (!data) {
        throw std::logic_error("The statistics cannot start before the user has loaded");
    }
    // An install time of 0 marks a user without a recorded first run. UpdateInstallTime fills it
    // in, so the test has to come first.
    if (data->installTime == 0) {
        _isInstall = true;
        _statisticDataAccess.UpdateInstallTime();
    }
    // A repeated Init keeps the sender it has; a second one would run another thread on the same
    // database file.
    if (!_statisticSender) {
        _statisticSender = std::make_unique<StatisticSender>(
            InitDatabase(), OnMainThread(*this, &StatisticController::ReportError), _endpoint, _timer,
            _serverController, _senderLogger);
    }
}

// An empty file is an empty database, so the store makes its own on the first run.
std::string StatisticController::InitDatabase() const {
    const auto file = _platform.DataPath() / (std::string(DataBaseName) + DataBaseExtension);
    return std::string(SqLiteController::ConnectionPrefix) + file.string();
}

void StatisticController::SendEvent(std::unique_ptr<BaseStatisticEvent> event) {
    try {
        if (!event) {
            throw std::invalid_argument("There is no statistic event to send");
        }
        // Type and body are taken out before the event goes back to the pool, because it is no
        // longer ours after that.
        std::string type = event->ServerName();
        std::string body = event->GetPostData();
        _statisticEventsPool.Return(std::move(event));
        // Before Init there is no sender, and the event is dropped: it returns to the pool but is
        // neither stored nor posted.
        if (_statisticSender) {
            _statisticSender->Execute(std::move(type), std::move(body));
        }
    } catch (const std::exception& error) {
        ReportError(error.what(), engine::Log::StackText(), engine::LogLevel::Error);
    }
}

void StatisticController::ReportError(const std::string& message, const std::string& stack,
                                      engine::LogLevel level) {
    _statisticErrorsController->SendErrorEventSync(message, stack, level);
}

}  // namespace moraine
