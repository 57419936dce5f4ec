#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/task.hpp"
#include "engine/data/ordered_map.hpp"
#include "foundation/logger.hpp"

namespace engine {
class Preferences;
}

namespace moraine {

class IAppsFlyer;
class IUserController;

struct AppsFlyerPluginDataItem {
    std::string key;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerPluginDataItem, (), (key, value))

// An event's arguments as the plugin takes them.
struct AppsFlyerPluginData {
    std::vector<AppsFlyerPluginDataItem> arguments;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerPluginData, (), (arguments))

// An event kept in the save for a later try.
struct AppsFlyerEventData {
    int id = 0;
    std::optional<std::string> data;
    std::string eventType;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerEventData, (), (id, data, eventType))

// Numbers attribution events and hands them to the plugin.
class AppsFlyerEventSender : public engine::Scope {
public:
    using Arguments = std::vector<AppsFlyerPluginDataItem>;

    static constexpr const char* SendCountKey = "AppsFlyerSendCountKey";

    AppsFlyerEventSender(IAppsFlyer& appsFlyerInstance, IUserController& userController,
                         engine::Preferences& preferences, ILogger<AppsFlyerEventSender>& logger);

    void TrackEvent(const std::string& eventType, const Arguments& arguments);
    void SendingFailedHandler(int id, int status, const std::string& cause);

    // Throws when the id is kept already.
    void SaveEventData(const AppsFlyerEventData& data);
    void RemoveEventData(int id);
    // Sends the oldest kept event again, unless it carries the newest id.
    void TrySendNext();
    // Does so every two seconds.
    engine::Task<> RunSender();

private:
    int GetNextId();
    std::optional<std::string> ConvertDictToJson(const Arguments& arguments);
    void SendEvent(const std::string& eventType, const std::optional<std::string>& data, int id);
    std::optional<AppsFlyerEventData> GetNextEventData();
    engine::OrderedMap<int, std::string>& KeptEvents();

    IAppsFlyer& _appsFlyerInstance;
    IUserController& _userController;
    engine::Preferences& _preferences;
    ILogger<AppsFlyerEventSender>& _logger;
};

}  // namespace moraine
