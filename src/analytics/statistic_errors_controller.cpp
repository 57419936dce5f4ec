/*
 * Collects errors from the log hook, from unobserved tasks and from direct calls, and brings them
 * together in SendErrorEventSync. From there SendErrorEvent takes an index, logs the error, asks
 * AdmitStack whether the stack was sent too recently, and only then builds and sends the event.
 * The _reporting flag breaks the loop that would arise when reporting an error logs another one.
 */
#include "analytics/statistic_errors_controller.hpp"

#include <cstdio>

#include <fmt/format.h>

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/events/statistic_utils.hpp"
#include "analytics/i_statistic_controller.hpp"
#include "analytics/on_main_thread.hpp"
#include "analytics/statistic_data_access.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/platform.hpp"

namespace moraine {

namespace {

constexpr std::size_t MaxStackLength = 500;

// Keeps a flag raised until the end of a block.
class RaisedFlag {
public:
    // The destructor lowers the flag on every way out of the block, exceptions included.
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // A copy would lower the flag when it was destroyed, while the first object still needs it
    // raised.
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

// The operating system's name is copied once here, so filling an event does not have to ask the
// device.
StatisticErrorsController::StatisticErrorsController(moraine::StatisticDataAccess& statisticDataAccess,
                                                     IStatisticController& statisticController,
                                                     moraine::StatisticEventsPool& statisticEventsPool,
                                                     engine::Platform& platform,
                                                     ILogger<StatisticErrorsController>& logger)
    : FirstStageStatisticController(statisticDataAccess, statisticController, statisticEventsPool),
      _osVersion(platform.Device().OperatingSystem),
      _logger(logger) {}

// Cancel comes before the new subscription, and emplace destroys a hook left by an earlier call
// before it makes the next.
void StatisticErrorsController::Initialize() {
    Cancel();
    _logHook.emplace(
        [report = OnMainThread(*this, &StatisticErrorsController::OnErrorLine)](const engine::LogLine& line) {
            // Checked before the line is handed to the main thread, so lower levels cost no
            // hand-over.
            if (line.Level >= engine::LogLevel::Error) {
                report(line);
            }
        });
    engine::Runtime::Current().OnUnobservedError.Subscribe(
        *this, &StatisticErrorsController::OnAwaitableTaskException);
}

// The hook goes first, so that a line logged while Cancel runs is no longer picked up.
void StatisticErrorsController::Dispose() {
    _logHook.reset();
    Cancel();
}

void StatisticErrorsController::OnErrorLine(const engine::LogLine& line) {
    try {
        SendErrorEventSync(line.Text, line.Stack, line.Level);
    } catch (...) {
        // Logging never throws, and the failure has been printed.
    }
}

void StatisticErrorsController::OnAwaitableTaskException(const std::exception_ptr& exception) {
    if (exception) {
        // An exception does not know where it was thrown, so its message tells repeats apart.
        const std::string message = engine::ErrorText(exception);
        // The message also goes in as the stack, because AdmitStack compares stacks only.
        OnErrorLine({engine::LogLevel::Exception, message, "Unobserved task failure: " + message});
    }
}

void StatisticErrorsController::OnSchedulerTaskException(const std::exception_ptr& innerException) {
    if (innerException) {
        OnAwaitableTaskException(innerException);
    } else {
        IncrementEvent();
    }
}

void StatisticErrorsController::SendErrorEventSync(const std::string& condition,
                                                   const std::string& stackTrace, engine::LogLevel logType) {
    // A report dropped here takes no event index and leaves no trace in _errorsStacks.
    if (logType < engine::LogLevel::Error || _reporting) {
        return;
    }
    // SendErrorEvent logs an error itself, and that line can come back through the hook. While the
    // flag is up, it is ignored.
    const RaisedFlag reporting(_reporting);
    try {
        SendErrorEvent(condition, stackTrace);
    } catch (const std::exception& error) {
        // Not to the standard output, which carries the driver's answers.
        fmt::print(stderr, "An error could not be reported: {}\n", error.what());
        // Left to the caller: OnErrorLine swallows it, while direct callers receive it.
        throw;
    }
}

void StatisticErrorsController::SendErrorEvent(const std::string& condition, const std::string& stackTrace) {
    // Taken before the repeat check, so an error held back as a repeat still uses up an index and
    // is still logged.
    const IncrementalData data = IncrementEvent();
    _logger.LogError(CaptureLine(condition, stackTrace));
    if (AdmitStack(stackTrace)) {
        auto event = NewEvent<StatisticEventError>(data);
        ErrorPopulateStage(condition, stackTrace, *event);
        StatisticController.SendEvent(std::move(event));
    }
}

bool StatisticErrorsController::AdmitStack(const std::string& stackTrace) {
    const std::int64_t now = StatisticDataAccess.GetLocalTime();
    // A new stack is stored with the current time, so isNew has to be checked as well: the time
    // test alone would hold back its first report.
    const auto [entry, isNew] = _errorsStacks.try_emplace(stackTrace, now);
    // The limit is inclusive. For a stack sent at 100, one at 105 is refused (105 <= 105) and one
    // at 106 passes. A refusal leaves the stored time alone, so steady repeats still get through
    // now and then.
    if (!isNew && now <= entry->second + RepeatDelaySendErrorSec) {
        return false;
    }
    entry->second = now;
    return true;
}

void StatisticErrorsController::ErrorPopulateStage(const std::string& condition,
                                                   const std::string& stackTrace,
                                                   StatisticEventError& eventError) const {
    eventError.error_condition = StatisticUtils::ConvertStringToValidString(condition);
    eventError.error_stack = PrepareStackTrace(StatisticUtils::RemoveSymbolsBeforeSlashes(stackTrace));
    eventError.os_version = _osVersion;
}

std::string StatisticErrorsController::PrepareStackTrace(std::string stackTrace) {
    if (stackTrace.empty()) {
        stackTrace = "Empty error stack! Environment = " + engine::Log::StackText();
    }
    // The order matters: the single characters go first, because the last two patterns appear only
    // in what is left. " [0x00000] in <000>:0 " first shrinks to " x in : ", which then matches as
    // a whole.
    for (const char* noise : {"0", "<", ">", "[", "]", " x in : ", " (at :)"}) {
        stackTrace = StatisticUtils::RemoveAll(stackTrace, noise);
    }
    // Cut last, so that the noise does not use up the length.
    return std::string(StatisticUtils::Cut(stackTrace, MaxStackLength));
}

std::string StatisticErrorsController::CaptureLine(std::string_view message, std::string_view stack) {
    return fmt::format("Capture error! message = \n{}\nstack = \n{}", message, stack);
}

}  // namespace moraine
