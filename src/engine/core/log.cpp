/*
 * Filters lines, counts errors and sends what passes to standard error and to the registered
 * hooks. Settings are atomics and are read without a lock, while one mutex guards the hook list
 * and stays held as hooks run. The exception helpers turn a caught exception into text and write
 * it the same way.
 */
#include "engine/core/log.hpp"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/task.hpp"

namespace engine {

namespace {

std::atomic<LogLevel> lowestLevel = LogLevel::Info;
std::atomic<bool> logEnabled = true;
std::atomic<bool> consoleOutput = false;
std::atomic<int> errorCount = 0;

std::recursive_mutex hooksMutex;  // a hook may log
std::vector<const std::function<void(const LogLine&)>*> hooks;

void Print(const LogLine& line) {
    // Indexed by the level's number, so the order must match LogLevel.
    constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    const std::string text = fmt::format("{}{}{}{}\n", Prefixes.at(static_cast<std::size_t>(line.Level)),
                                         line.Text, line.Stack.empty() ? "" : "\n    at ", line.Stack);
    std::fputs(text.c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text, Place place) {
    // A dropped line is not counted either, even if it is an error.
    if (!logEnabled || level < lowestLevel) {
        return;
    }
    LogLine line{level, std::string(text)};
    if (level >= LogLevel::Error) {
        ++errorCount;
        line.Stack = StackText(place);
    }
    if (consoleOutput) {
        Print(line);
    }
    const std::lock_guard lock(hooksMutex);
    // Goes by index because a hook may register another on this thread, which can reallocate the
    // list; the newcomer then receives this line too.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        (*hooks[i])(line);
    }
}

std::string Log::StackText(Place place) {
    return fmt::format("{} ({}:{})", place.function_name(), place.file_name(), place.line());
}

void Log::SetFilter(LogLevel lowest) {
    lowestLevel = lowest;
}

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

bool Log::IsEnabled() {
    return logEnabled;
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::Reset() {
    lowestLevel = LogLevel::Info;
    logEnabled = true;
    errorCount = 0;
}

void Log::SetConsoleOutput(bool enabled) {
    consoleOutput = enabled;
}

LogHook::LogHook(std::function<void(const LogLine&)> receiver) : _receiver(std::move(receiver)) {
    const std::lock_guard lock(hooksMutex);
    // The list keeps the member's address, so the hook must stay where it was constructed.
    hooks.push_back(&_receiver);
}

LogHook::~LogHook() {
    // Waits for a line being delivered on another thread, so the receiver is not destroyed while
    // running there.
    const std::lock_guard lock(hooksMutex);
    std::erase(hooks, &_receiver);
}

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const Cancelled&) {
        return "The task was cancelled";
    } catch (...) {
        return "Unknown error";
    }
}

void LogCurrentException(Log::Place place) {
    try {
        // Rethrows the exception being handled to learn its type. Call this only from within a
        // catch block: with nothing to rethrow, the program terminates.
        throw;
    } catch (const Cancelled&) {
    } catch (...) {
        Log::Write(LogLevel::Exception, ErrorText(std::current_exception()), place);
    }
}

}  // namespace engine
