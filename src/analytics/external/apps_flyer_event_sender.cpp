/*
 * Gives each tracked event a number, turns its arguments into JSON and passes it to the plugin.
 * The last number used is stored in the preferences, so numbering continues after a restart.
 * Separately, events can be kept as JSON text in the user's data, keyed by id, from which
 * TrySendNext picks the oldest to send again. TrackEvent does not itself keep an event.
 */
#include "analytics/external/apps_flyer_event_sender.hpp"

#include <limits>

#include <fmt/format.h>

#include "analytics/external/apps_flyer.hpp"
#include "engine/data/binding.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"

namespace moraine {

namespace {

constexpr float RetrySeconds = 2;

}  // namespace

AppsFlyerEventSender::AppsFlyerEventSender(IAppsFlyer& appsFlyerInstance, IUserController& userController,
                                           engine::Preferences& preferences,
                                           ILogger<AppsFlyerEventSender>& logger)
    : _appsFlyerInstance(appsFlyerInstance),
      _userController(userController),
      _preferences(preferences),
      _logger(logger) {
    // Starting from 0 makes the first id 1, the lowest that GetNextEventData accepts.
    if (!_preferences.HasKey(SendCountKey)) {
        _preferences.SetInt(SendCountKey, 0);
    }
}

void AppsFlyerEventSender::TrackEvent(const std::string& eventType, const Arguments& arguments) {
    _logger.Log("AppsFlyerSender TrackEvent! eventType = " + eventType);
    const int id = GetNextId();
    SendEvent(eventType, ConvertDictToJson(arguments), id);
}

// Writes the failure to the log and leaves the kept events as they are.
void AppsFlyerEventSender::SendingFailedHandler(int id, int status, const std::string& cause) {
    _logger.Log(
        fmt::format("AppsFlyerSender RemoveEventData! id = {}. status = {}. cause = {}", id, status, cause));
}

void AppsFlyerEventSender::SaveEventData(const AppsFlyerEventData& data) {
    std::string json = engine::ToJson(data).Dump();
    _logger.Log("AppsFlyerSender SaveEventData! dataToString = " + json);
    KeptEvents().Add(data.id, std::move(json));
}

void AppsFlyerEventSender::RemoveEventData(int id) {
    KeptEvents().Erase(id);
}

void AppsFlyerEventSender::TrySendNext() {
    if (const auto next = GetNextEventData()) {
        _logger.Log(fmt::format("AppsFlyerSender TrySendNext! data = {}", engine::ToJson(*next).Dump()));
        SendEvent(next->eventType, next->data, next->id);
    }
}

engine::Task<> AppsFlyerEventSender::RunSender() {
    while (true) {
        // Waits before trying, so the first attempt comes two seconds after the start.
        co_await engine::Delay(RetrySeconds);
        TrySendNext();
    }
}

int AppsFlyerEventSender::GetNextId() {
    const int last = _preferences.GetInt(SendCountKey);
    // Goes back to 1 after the largest int, because adding 1 there would overflow.
    const int id = last == std::numeric_limits<int>::max() ? 1 : last + 1;
    _preferences.SetInt(SendCountKey, id);
    return id;
}

std::optional<std::string> AppsFlyerEventSender::ConvertDictToJson(const Arguments& arguments) {
    // No arguments gives nullopt, not an empty JSON object. A failed conversion below gives the
    // same, so that event still goes out, without data.
    if (arguments.empty()) {
        return std::nullopt;
    }
    try {
        return engine::ToJson(AppsFlyerPluginData{arguments}).Dump();
    } catch (const std::exception& error) {
        _logger.LogFatal(error.what());
        return std::nullopt;
    }
}

void AppsFlyerEventSender::SendEvent(const std::string& eventType, const std::optional<std::string>& data,
                                     int id) {
    _logger.Log(fmt::format(
        "AppsFlyerSender SendEvent! eventType = {}. eventId = {}. data = {}. _appsFlyerInstance = {}",
        eventType, id, data.value_or(""), engine::TypeName<AppsFlyer>()));
    _appsFlyerInstance.SendEvent(eventType, data, id);
}

std::optional<AppsFlyerEventData> AppsFlyerEventSender::GetNextEventData() {
    // Starts at the newest id and searches strictly below it. With a counter of 5 and events 3, 4
    // and 5 kept, 3 is chosen; with just 5 kept, nothing is.
    int lowestId = _preferences.GetInt(SendCountKey);
    const std::string* oldest = nullptr;
    for (const auto& [id, json] : KeptEvents()) {
        if (id >= 1 && id < lowestId) {
            lowestId = id;
            oldest = &json;
        }
    }
    if (!oldest) {
        return std::nullopt;
    }
    try {
        // Text that cannot be parsed is logged and treated as no event; the entry stays in the
        // map.
        return engine::ParseJson<AppsFlyerEventData>(*oldest);
    } catch (const std::exception& error) {
        _logger.LogFatal(error.what());
        return std::nullopt;
    }
}

// Returns the user's own map, not a copy, so changes act directly on the user data but are not
// saved here. A user must be loaded, as the pointer is not checked.
engine::OrderedMap<int, std::string>& AppsFlyerEventSender::KeptEvents() {
    return _userController.User()->StatisticData.AppsFlyerData.events;
}

}  // namespace moraine
