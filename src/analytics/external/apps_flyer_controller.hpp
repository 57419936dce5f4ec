/*
 * Declares the controller that sits between the game's milestones and the attribution plugin. It
 * holds references to the services it needs and creates the plugin wrapper and event sender in
 * OnModelLoaded, not in the constructor. Plugin answers come back to the private On handlers
 * through the callbacks made by MakeCallbacks.
 */
#pragma once

#include <memory>

#include "analytics/external/apps_flyer.hpp"
#include "analytics/external/apps_flyer_event_sender.hpp"
#include "analytics/external/i_apps_flyer_controller.hpp"
#include "foundation/config/i_configs_controller.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class IStatisticController;
struct Settings;
struct StatisticData;

// Starts the attribution service and decides which milestones it hears of. Nothing is sent before
// `OnModelLoaded`.
class AppsFlyerController : public IAppsFlyerController, public IOnSystemModelLoaded, public engine::Scope {
public:
    // Stores references to all its arguments, so they must outlive the controller.
    AppsFlyerController(IUserController& userController, IStatisticController& statisticController,
                        engine::Platform& platform, const Settings& settings,
                        ILogger<AppsFlyerController>& logger,
                        ILogger<AppsFlyerEventSender>& eventSenderLogger);

    void OnModelLoaded(const ISystemModel& systemModel) override;

    void SendBankShowEvent() override;
    void SendBankMoreEvent() override;
    void SendBankOpenEvent() override;
    void SendLevelStartEvent(int level) override;
    void SendLevelWinEvent(int level) override;
    void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) override;
    // Returns an empty string in this implementation, so callers must not expect an identifier.
    std::string GetGpsAdid() const override { return {}; }
    void SendVirtualPurchaseEvent() override;
    void SendTutorialEndEvent() override;
    // Not part of IAppsFlyerController, so callers need the concrete type.
    void SendScenarioSkipEvent();

private:
    AppsFlyerCallbacks MakeCallbacks();
    void SendEventRt();
    void SendOnce(int& sendCount, const char* eventType);
    void TrackEvent(const std::string& eventType, const AppsFlyerEventSender::Arguments& arguments = {});
    StatisticData& Data() const;
    bool IsFirstDay() const;

    void OnConversionDataSuccess(const std::string& data);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttributionSuccess(const std::string& data);
    void OnAppOpenAttributionFail(const std::string& error);
    void OnSendEventSuccess(int id);
    void OnSendEventFail(int id, int status, const std::string& cause);

    IUserController& _userController;
    IStatisticController& _statisticController;
    engine::Platform& _platform;
    const Settings& _settings;
    ILogger<AppsFlyerController>& _logger;
    ILogger<AppsFlyerEventSender>& _eventSenderLogger;
    // Null until OnModelLoaded.
    std::unique_ptr<IAppsFlyer> _appsFlyerInstance;
    // Holds a reference to the object above. Declared after it, so it is destroyed first; keep
    // this order.
    std::unique_ptr<AppsFlyerEventSender> _sender;
    // Lives in memory and not in the save, so it starts as false again with each new controller.
    bool _alreadySentCompleteRegistration = false;
};

}  // namespace moraine
