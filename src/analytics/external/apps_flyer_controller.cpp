/*
 * Turns game milestones into named attribution events and handles the plugin's answers.
 * OnModelLoaded builds the plugin wrapper and the sender, starts the service and reports the day
 * of play. The Send methods then filter by level, day or saved counters and pass what remains
 * through TrackEvent to the sender. The limits on repeats live in the user's saved statistics, so
 * methods that change them also save the user data. The user must be loaded before a method reads
 * those statistics, because Data throws otherwise.
 */
#include "analytics/external/apps_flyer_controller.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "analytics/i_statistic_controller.hpp"
#include "analytics/on_main_thread.hpp"
#include "analytics/statistic_data_access.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/number_text.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/settings.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine {

namespace {

constexpr const char* AppsFlyerEventRtKey = "lt";
constexpr const char* AppsFlyerEventBankOpen = "bankOpen";
constexpr const char* AppsFlyerEventBankShow = "bankShow";
constexpr const char* AppsFlyerEventBankMore = "bankMore";
constexpr const char* AppsFlyerEventSkipScenario = "scenario_skips";
constexpr const char* AppsFlyerEventSkipScenarioKey = "count";
constexpr const char* AppsFlyerLevel20Win24H = "af_level_20_win_24h";
constexpr const char* AppsFlyerPurchase124H = "af_virtual_purchase_1_24h";
constexpr const char* AppsFlyerPurchase524H = "af_virtual_purchase_5_24h";
constexpr const char* AppsFlyerTutorialCompleted = "af_tutorial_complete";

// Days of play that get an event of their own; day 5, for example, has none.
constexpr std::array ReportedDays{0, 1, 2, 3, 7, 14, 21, 30};
// Level numbers as the player counts them, starting from 1, so they are compared with `level + 1`.
constexpr std::array ReportedLevelStarts{6, 10, 20, 50, 100};
constexpr std::size_t MostReportedSkips = 2;

}  // namespace

AppsFlyerController::AppsFlyerController(IUserController& userController,
                                         IStatisticController& statisticController,
                                         engine::Platform& platform, const Settings& settings,
                                         ILogger<AppsFlyerController>& logger,
                                         ILogger<AppsFlyerEventSender>& eventSenderLogger)
    : _userController(userController),
      _statisticController(statisticController),
      _platform(platform),
      _settings(settings),
      _logger(logger),
      _eventSenderLogger(eventSenderLogger) {}

// The order matters. The sender must exist before InitSDK hands out the callbacks, since the event
// callbacks use it without a null check. InitSDK must precede the other plugin calls, which are
// dropped while there is no plugin object. The user id is set between the two
// WaitForCustomerUserId calls, before the start.
void AppsFlyerController::OnModelLoaded(const ISystemModel&) {
    _appsFlyerInstance = std::make_unique<AppsFlyer>(_platform.Java());
    _sender = std::make_unique<AppsFlyerEventSender>(*_appsFlyerInstance, _userController, _platform.Prefs(),
                                                     _eventSenderLogger);
    _appsFlyerInstance->InitSDK(_settings.AppsFlyerDevKey, MakeCallbacks());
    _appsFlyerInstance->SetIsDebug(!VersionOrigin::IsReleaseVersion());
    _appsFlyerInstance->WaitForCustomerUserId(true);
    _appsFlyerInstance->SetCustomerUserAndLogSession(Data().UserId);
    _appsFlyerInstance->WaitForCustomerUserId(false);
    _appsFlyerInstance->StartSDK(AppsFlayerStartCallback());
    SendEventRt();
}

// Wraps the handlers in OnMainThread because the plugin may call back on another thread, while the
// handlers change user data and the sender.
AppsFlyerCallbacks AppsFlyerController::MakeCallbacks() {
    return {
        .OnConversionDataSuccess = OnMainThread(*this, &AppsFlyerController::OnConversionDataSuccess),
        .OnConversionDataFail = OnMainThread(*this, &AppsFlyerController::OnConversionDataFail),
        .OnAppOpenAttribution = OnMainThread(*this, &AppsFlyerController::OnAppOpenAttributionSuccess),
        .OnAttributionFailure = OnMainThread(*this, &AppsFlyerController::OnAppOpenAttributionFail),
        .OnEventSuccess = OnMainThread(*this, &AppsFlyerController::OnSendEventSuccess),
        .OnEventError = OnMainThread(*this, &AppsFlyerController::OnSendEventFail),
    };
}

// Reports the day twice over: as an event named after a listed day, and as af_login with the day
// as an argument. On day 3 with a saved value of 2, both af_enter_3_day and af_login go out and 3
// is stored. Another run on day 3 sends af_enter_3_day but not af_login.
void AppsFlyerController::SendEventRt() {
    const int day = StatisticDataAccess::GetLifeTimeInDay(Data().installTime);
    if (std::ranges::count(ReportedDays, day) > 0) {
        TrackEvent(fmt::format("af_enter_{}_day", day));
    }
    // `lastDay` refers to the saved field itself, so the assignment below changes the user data
    // that is then saved. A day equal to or below the stored one sends no af_login.
    if (int& lastDay = Data().AppsFlyerData.lastSendLtValue; lastDay < day) {
        lastDay = day;
        TrackEvent("af_login", {{AppsFlyerEventRtKey, std::to_string(day)}});
        _userController.SaveUserData();
    }
}

void AppsFlyerController::SendBankShowEvent() {
    SendOnce(Data().AppsFlyerData.sendCountBankShow, AppsFlyerEventBankShow);
}

void AppsFlyerController::SendBankMoreEvent() {
    SendOnce(Data().AppsFlyerData.sendCountBankMore, AppsFlyerEventBankMore);
}

void AppsFlyerController::SendBankOpenEvent() {
    SendOnce(Data().AppsFlyerData.sendCountBankOpen, AppsFlyerEventBankOpen);
}

// `level` counts the levels already completed: 5 gives af_level_start_6, while 6 means level 7,
// which is not listed and sends nothing.
void AppsFlyerController::SendLevelStartEvent(int level) {
    if (std::ranges::count(ReportedLevelStarts, level + 1) > 0) {
        TrackEvent(fmt::format("af_level_start_{}", level + 1));
    }
}

void AppsFlyerController::SendLevelWinEvent(int level) {
    // Level 20 won within the first 24 hours sends two events, this one and the general
    // af_level_achieved below.
    if (level == 20 && IsFirstDay()) {
        TrackEvent(AppsFlyerLevel20Win24H);
    }
    TrackEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void AppsFlyerController::SendPurchaseEvent(float value, const std::string& currency, const std::string& id) {
    // One text form of the amount serves the log, the price and the revenue, so they cannot differ
    // in rounding.
    const std::string price = engine::FloatText(value);
    _logger.Log(fmt::format("SendPurchaseEvent with params value:{} currency:{} id:{}", price, currency, id));
    TrackEvent(
        "af_purchase",
        {{"af_content_id", id}, {"af_price", price}, {"af_currency", currency}, {"af_revenue", price}});
}

// Reads a total kept elsewhere and does not raise it. The purchase must be counted before this
// call: a total of 1 or 5 reports, while 0, 2 or 6 does nothing.
void AppsFlyerController::SendVirtualPurchaseEvent() {
    const int purchases = Data().transactionHard;
    if ((purchases == 1 || purchases == 5) && IsFirstDay()) {
        TrackEvent(purchases == 1 ? AppsFlyerPurchase124H : AppsFlyerPurchase524H);
    }
}

void AppsFlyerController::SendTutorialEndEvent() {
    TrackEvent(AppsFlyerTutorialCompleted);
}

void AppsFlyerController::SendScenarioSkipEvent() {
    UserAppsFlyerData& data = Data().AppsFlyerData;
    // Sizes 0, 1 and 2 are reported and 3 is not. The counter below still rises and is saved on
    // calls that report nothing.
    if (const std::size_t skips = data.skippedScenarioId.size(); skips <= MostReportedSkips) {
        TrackEvent(AppsFlyerEventSkipScenario, {{AppsFlyerEventSkipScenarioKey, std::to_string(skips)}});
    }
    data.sendCountSkip = Checked::Add(data.sendCountSkip, 1);
    _userController.SaveUserData();
}

// `sendCount` must refer to a field of the saved user data. It goes from 0 to 1 and is then saved,
// so later calls find it non-zero and send nothing, even after a restart that loads that save.
void AppsFlyerController::SendOnce(int& sendCount, const char* eventType) {
    if (sendCount == 0) {
        ++sendCount;
        TrackEvent(eventType);
        _userController.SaveUserData();
    }
}

void AppsFlyerController::TrackEvent(const std::string& eventType,
                                     const AppsFlyerEventSender::Arguments& arguments) {
    _logger.Log("AppsFlyerController TrackEvent! eventType = " + eventType);
    // Before OnModelLoaded there is no sender, and the event is logged and then dropped.
    if (_sender) {
        _sender->TrackEvent(eventType, arguments);
    }
}

// Looks the user up on each call instead of keeping a pointer, and throws std::logic_error if none
// is loaded.
StatisticData& AppsFlyerController::Data() const {
    UserData* user = _userController.User();
    if (!user) {
        throw std::logic_error("A milestone was reported before the user had loaded");
    }
    return user->StatisticData;
}

bool AppsFlyerController::IsFirstDay() const {
    // Hours since install, so 23 still counts and 24 does not.
    return StatisticDataAccess::GetLifeTimeInHours(Data().installTime) < 24;
}

void AppsFlyerController::OnConversionDataSuccess(const std::string& data) {
    _logger.Log("onConversionDataSuccess! conversionData = " + data);
    // std::exchange sets the flag on the first call whether or not this is an install, so later
    // conversion data in this session cannot send the registration. It runs before the parsing, so
    // malformed data does not hold the event back.
    if (!std::exchange(_alreadySentCompleteRegistration, true) && _statisticController.IsInstall()) {
        TrackEvent("af_complete_registration", {{"af_registration_method", ""}});
    }
    try {
        // Filled as a local and moved into the user data after reading succeeds, so a DataError
        // leaves the saved attribution as it was.
        AppsFlyerAttribution attribution;
        engine::JsonContext context;
        engine::ReadMembers(engine::Json::Parse(data), attribution, context);
        Data().AppsFlyerData.attribution = std::move(attribution);
        _userController.SaveUserData();
    } catch (const engine::DataError& error) {
        _logger.Log(fmt::format("Error on deserialize appsflyer attribution! {}", error.what()));
    }
}

void AppsFlyerController::OnConversionDataFail(const std::string& error) {
    _logger.Log("onConversionDataFail! error = " + error);
}

void AppsFlyerController::OnAppOpenAttributionSuccess(const std::string& data) {
    _logger.Log("onAppOpenAttribution! attributionData = " + data);
}

void AppsFlyerController::OnAppOpenAttributionFail(const std::string& error) {
    _logger.Log("onAppOpenAttributionFailure! error = " + error);
}

void AppsFlyerController::OnSendEventSuccess(int id) {
    _logger.Log(fmt::format("OnSendEventSuccess! id = {}", id));
    // Erases by id the event kept under it, if there is one; the user data is not saved here.
    _sender->RemoveEventData(id);
}

void AppsFlyerController::OnSendEventFail(int id, int status, const std::string& cause) {
    _logger.Log(fmt::format("OnSendEventFail! id = {}", id));
    _sender->SendingFailedHandler(id, status, cause);
}

}  // namespace moraine
