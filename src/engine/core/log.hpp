#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel Level;
    std::string Text;
    std::string Stack;  // of an error or exception: the call site
};

// The engine's log. Callable from any thread; every game starts with no filter and no errors counted.
class Log {
public:
    using Place = std::source_location;

    static void Info(std::string_view text) { Write(LogLevel::Info, text, {}); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text, {}); }
    static void Error(std::string_view text, Place place = Place::current()) {
        Write(LogLevel::Error, text, place);
    }
    static void Exception(const std::exception& error, Place place = Place::current()) {
        Write(LogLevel::Exception, error.what(), place);
    }
    static void Write(LogLevel level, std::string_view text, Place place);
    // What stands for a call stack in an error line.
    static std::string StackText(Place place = Place::current());

    // Lines below the level are dropped.
    static void SetFilter(LogLevel lowest);
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static int ErrorCount();
    static void Reset();

    // Whether lines also go to the standard error stream: the program's choice, kept by `Reset`.
    static void SetConsoleOutput(bool enabled);
};

// Receives every line that passes the filter, on the thread that wrote it, for as long as it lives.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogLine&)> receiver);
    LogHook(const LogHook&) = delete;
    ~LogHook();

private:
    std::function<void(const LogLine&)> _receiver;
};

// The message of any exception.
std::string ErrorText(const std::exception_ptr& error);

// Logs the exception being handled, unless it is `Cancelled`.
void LogCurrentException(Log::Place place = Log::Place::current());

// Runs `action`; an exception is logged and goes no further.
template <class Action>
void Guarded(Action&& action, Log::Place place = Log::Place::current()) {
    try {
        action();
    } catch (...) {
        LogCurrentException(place);
    }
}

}  // namespace engine
