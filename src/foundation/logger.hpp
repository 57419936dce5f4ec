/*
 * Gives each service a logger that marks its lines with the service's type name. A call on a
 * `TypedLogger` builds the prefixed line and hands it to the shared untyped logger, which writes
 * it to the engine's log. The providers at the end build this chain from the container, and the
 * typed loggers read their flags from the container's `LoggerSettings`.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/container.hpp"
#include "engine/core/log.hpp"

namespace moraine {

// Both flags are read anew for every line.
struct LoggerSettings {
    bool ShowTime = false;
    bool ShowClasses = true;
};

// A service takes `ILogger<Itself>&`; `ILogger<>` is the untyped logger beneath. Callable from any thread.
template <class T = void>
class ILogger;

// Defined ahead of the general template, which derives from it and so needs it complete.
template <>
class ILogger<void> {
public:
    using Place = engine::Log::Place;

    virtual ~ILogger() = default;
    virtual void LogError(std::string_view s, Place place = Place::current()) = 0;
    virtual void Log(std::string_view s) = 0;
    virtual void LogWarn(std::string_view s) = 0;
    virtual void LogFatal(std::string_view s, Place place = Place::current()) = 0;
};

// Adds no members: it gives each service a distinct type to ask the container for, while still
// converting to `ILogger<>`.
template <class T>
class ILogger : public ILogger<> {};

// Writes to the engine's log.
class EngineLogger final : public ILogger<> {
public:
    void LogError(std::string_view s, Place place = Place::current()) override {
        engine::Log::Error(s, place);
    }
    void Log(std::string_view s) override { engine::Log::Info(s); }
    void LogWarn(std::string_view s) override { engine::Log::Warning(s); }
    // Takes the same path as `LogError`, so the engine's log does not tell a fatal line from an
    // error.
    void LogFatal(std::string_view s, Place place = Place::current()) override {
        engine::Log::Error(s, place);
    }
    // Not part of the interface, so it can be called only through `EngineLogger` itself.
    void LogInfo(std::string_view s) { Log(s); }
};

// Puts the name of `T` in front of every line.
template <class T>
class TypedLogger final : public ILogger<T> {
public:
    using Place = engine::Log::Place;

    TypedLogger(ILogger<>& baseLogger, const LoggerSettings& loggerSettings)
        : _baseLogger(baseLogger), _loggerSettings(loggerSettings) {}

    // The place is passed on explicitly: if it were left out, the default argument would be
    // evaluated here and replace the caller's place.
    void LogError(std::string_view s, Place place = Place::current()) override {
        _baseLogger.LogError(Prepare(s), place);
    }
    void Log(std::string_view s) override { _baseLogger.Log(Prepare(s)); }
    void LogWarn(std::string_view s) override { _baseLogger.LogWarn(Prepare(s)); }
    void LogFatal(std::string_view s, Place place = Place::current()) override {
        _baseLogger.LogFatal(Prepare(s), place);
    }

private:
    // With `ShowClasses` on, "Saved" becomes "[", the type's name, "] " and then "Saved"; with it
    // off, the text is copied unchanged.
    std::string Prepare(std::string_view s) const {
        std::string line;
        if (_loggerSettings.ShowClasses) {
            line.append("[").append(engine::TypeName<T>()).append("] ");
        }
        return line.append(s);
    }

    // Both references are borrowed, so the base logger and the settings must outlive this object.
    ILogger<>& _baseLogger;
    const LoggerSettings& _loggerSettings;
};

}  // namespace moraine

// Loggers need no binding: any container makes them on first need, one for each type.
template <>
struct engine::Provider<moraine::LoggerSettings> {
    static auto Make(Container&) { return std::make_shared<moraine::LoggerSettings>(); }
};

template <class T>
struct engine::Provider<moraine::ILogger<T>> {
    static std::shared_ptr<moraine::ILogger<T>> Make([[maybe_unused]] Container& container) {
        // The untyped logger ends the chain. Without this branch it would ask the container for
        // itself.
        if constexpr (std::is_void_v<T>) {
            return std::make_shared<moraine::EngineLogger>();
        } else {
            return std::make_shared<moraine::TypedLogger<T>>(container.Get<moraine::ILogger<>>(),
                                                             container.Get<moraine::LoggerSettings>());
        }
    }
};
