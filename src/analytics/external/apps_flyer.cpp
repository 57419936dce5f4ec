/*
 * Bridges the C++ analytics code to a Java plugin. InitSDK first builds proxies whose Java methods
 * forward to the given callbacks, then creates the plugin object and hands both proxies to it.
 * Later operations go through Call, which drops them while no plugin object is held, so InitSDK
 * has to succeed before they have an effect.
 */
#include "analytics/external/apps_flyer.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace moraine {

namespace {

using engine::JavaProxy;

constexpr const char* PluginClass = "com.brightfen.appsflyer.AppsFlyer";

// A Java method that passes its arguments on to `callback`, if there is one.
template <class... Parameters>
JavaProxy::Method Forwarding(std::function<void(Parameters...)> callback) {
    return [callback = std::move(callback)](const engine::JavaArguments& arguments) {
        if (callback) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                callback(engine::JavaCast<Parameters>(arguments.at(Index))...);
            }(std::index_sequence_for<Parameters...>{});
        }
        return engine::JavaValue();
    };
}

engine::JavaRef Proxy(const std::string& interface, JavaProxy::Methods methods) {
    return std::make_shared<JavaProxy>("com.brightfen.appsflyer." + interface, std::move(methods));
}

}  // namespace

engine::JavaRef AppsFlayerConversationDataCallback(const AppsFlyerCallbacks& callbacks) {
    return Proxy("IAppsFlayerConversationDataCallback",
                 {{"onConversionDataSuccess", Forwarding(callbacks.OnConversionDataSuccess)},
                  {"onConversionDataFail", Forwarding(callbacks.OnConversionDataFail)},
                  {"onAppOpenAttribution", Forwarding(callbacks.OnAppOpenAttribution)},
                  {"onAttributionFailure", Forwarding(callbacks.OnAttributionFailure)}});
}

engine::JavaRef AppsFlayerEventCallback(const AppsFlyerCallbacks& callbacks) {
    return Proxy("IAppsFlayerEventStatusCallback", {{"onSuccess", Forwarding(callbacks.OnEventSuccess)},
                                                    {"onError", Forwarding(callbacks.OnEventError)}});
}

// Both outcomes share one handler that ignores its arguments, so the result of starting changes
// nothing on the C++ side.
engine::JavaRef AppsFlayerStartCallback() {
    const JavaProxy::Method nothing = [](const engine::JavaArguments&) { return engine::JavaValue(); };
    return Proxy("IAppsFlyerStartCallback", {{"onSuccess", nothing}, {"onError", nothing}});
}

void AppsFlyer::InitSDK(const std::string& devKey, const AppsFlyerCallbacks& callbacks) {
    _cdc = AppsFlayerConversationDataCallback(callbacks);
    _eventCallback = AppsFlayerEventCallback(callbacks);
    try {
        const engine::JavaRef activity = _java.CurrentActivity();
        if (engine::JavaRef plugin = _java.New(PluginClass)) {
            _java.Class(PluginClass)->Call("receiveHostActivity", {activity});
            plugin->Call("Init", {devKey, _cdc, _eventCallback});
            // Stored after Init returns. If a Java call throws before this, a first InitSDK leaves
            // the member null and later operations are dropped.
            _appsFlyerInstance = std::move(plugin);
            return;
        }
    } catch (const engine::JavaError&) {
        // The message stays out of the log: it could quote the key.
    }
    engine::Log::Info("Plugin init fail");
}

void AppsFlyer::SendEvent(const std::string& eventType, const std::optional<std::string>& data, int id) {
    engine::Log::Info(
        fmt::format("AppsFlyer SendEvent eventType: {}. id: {}. data: {}", eventType, id, data.value_or("")));
    // Missing data goes to Java as an empty JavaValue, whereas a present string is passed as it
    // is. The log line above shows both a missing and an empty string as blank.
    Call("SendEvent", {eventType, data ? engine::JavaValue(*data) : engine::JavaValue(), id});
}

void AppsFlyer::Call(const std::string& method, const engine::JavaArguments& arguments) {
    if (_appsFlyerInstance) {
        _appsFlyerInstance->Call(method, arguments);
    }
}

}  // namespace moraine
