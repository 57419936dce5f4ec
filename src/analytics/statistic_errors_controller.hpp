#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/first_stage_statistic_controller.hpp"
#include "engine/core/event.hpp"
#include "foundation/logger.hpp"

namespace engine {
class Platform;
}

namespace moraine {

struct StatisticEventError;

// Turns error lines and unobserved task failures into "error" events. Main thread only: lines from other
// threads are handed over.
class StatisticErrorsController : public FirstStageStatisticController,
                                  public engine::IInitializable,
                                  public engine::IDisposable,
                                  public engine::Scope {
public:
    static constexpr int RepeatDelaySendErrorSec = 5;

    StatisticErrorsController(moraine::StatisticDataAccess& statisticDataAccess,
                              IStatisticController& statisticController,
                              moraine::StatisticEventsPool& statisticEventsPool, engine::Platform& platform,
                              ILogger<StatisticErrorsController>& logger);

    void Initialize() override;
    // Stops listening before the services that an event is filled from go.
    void Dispose() override;

    // Ignores lower levels than errors, and whatever is reported while a report is being made.
    void SendErrorEventSync(const std::string& condition, const std::string& stackTrace,
                            engine::LogLevel logType = engine::LogLevel::Error);
    void OnAwaitableTaskException(const std::exception_ptr& exception);
    // Takes an event index even without an exception.
    void OnSchedulerTaskException(const std::exception_ptr& innerException);

    static std::string PrepareStackTrace(std::string stackTrace);
    static std::string CaptureLine(std::string_view message, std::string_view stack);

private:
    void OnErrorLine(const engine::LogLine& line);
    void SendErrorEvent(const std::string& condition, const std::string& stackTrace);
    bool AdmitStack(const std::string& stackTrace);
    void ErrorPopulateStage(const std::string& condition, const std::string& stackTrace,
                            StatisticEventError& eventError) const;

    std::string _osVersion;
    ILogger<StatisticErrorsController>& _logger;
    std::map<std::string, std::int64_t> _errorsStacks;  // when each was last sent
    bool _reporting = false;
    std::optional<engine::LogHook> _logHook;
};

}  // namespace moraine
