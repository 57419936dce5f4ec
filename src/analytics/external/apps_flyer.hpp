/*
 * Declares the attribution plugin's interface, its Java-backed implementation and the callbacks
 * that carry results back. Callers fill AppsFlyerCallbacks, pass it to InitSDK, and then use the
 * other operations, which AppsFlyer turns into Java calls by method name. The strings given to
 * Call are the Java names and can differ from the C++ ones.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/java_bridge.hpp"

namespace moraine {

// Called on whichever thread the plugin chooses. Any may be left empty.
struct AppsFlyerCallbacks {
    std::function<void(std::string conversionData)> OnConversionDataSuccess;
    std::function<void(std::string error)> OnConversionDataFail;
    std::function<void(std::string attributionData)> OnAppOpenAttribution;
    std::function<void(std::string error)> OnAttributionFailure;
    // `id` is what the controller uses as the key of the kept event to erase.
    std::function<void(int id)> OnEventSuccess;
    std::function<void(int id, int status, std::string cause)> OnEventError;
};

// The proxies through which the plugin calls back.
engine::JavaRef AppsFlayerConversationDataCallback(const AppsFlyerCallbacks& callbacks);
engine::JavaRef AppsFlayerEventCallback(const AppsFlyerCallbacks& callbacks);
engine::JavaRef AppsFlayerStartCallback();

// The attribution plugin's operations.
class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;

    virtual void InitSDK(const std::string& devKey, const AppsFlyerCallbacks& callbacks) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void WaitForCustomerUserId(bool wait) = 0;
    virtual void SetCustomerUserAndLogSession(const std::string& id) = 0;
    virtual void StartSDK(engine::JavaRef startCallback) = 0;
    virtual void SendEvent(const std::string& eventType, const std::optional<std::string>& data, int id) = 0;
};

// Calls the plugin on the Java side; does nothing where there is none.
class AppsFlyer final : public IAppsFlyer {
public:
    // Keeps a reference to the bridge, which must outlive this object.
    explicit AppsFlyer(engine::JavaBridge& java) : _java(java) {}

    void InitSDK(const std::string& devKey, const AppsFlyerCallbacks& callbacks) override;
    void SetIsDebug(bool isDebug) override { Call("SetIsDebug", {isDebug}); }
    // The Java method name ends in "ID", unlike the C++ name, so renaming one must not touch the
    // other.
    void SetCustomerUserId(const std::string& id) override { Call("SetCustomerUserID", {id}); }
    void WaitForCustomerUserId(bool wait) override { Call("WaitForCustomerUserId", {wait}); }
    void SetCustomerUserAndLogSession(const std::string& id) override {
        Call("SetCustomerUserAndLogSession", {id});
    }
    void StartSDK(engine::JavaRef startCallback) override { Call("Start", {std::move(startCallback)}); }
    void SendEvent(const std::string& eventType, const std::optional<std::string>& data, int id) override;

private:
    void Call(const std::string& method, const engine::JavaArguments& arguments);

    engine::JavaBridge& _java;
    // Null until InitSDK succeeds; Call tests it before forwarding.
    engine::JavaRef _appsFlyerInstance;
    // Held here so that this object shares ownership of the proxies it gave to the plugin.
    engine::JavaRef _cdc;
    engine::JavaRef _eventCallback;
};

}  // namespace moraine
