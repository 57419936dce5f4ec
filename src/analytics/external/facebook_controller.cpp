/*
 * Activates the application with the social SDK, either at once or after initialisation. The
 * constructor picks the path, and InitCallback completes the slower one. Level achievements go to
 * the SDK, while the purchase and level events are just logged.
 */
#include "analytics/external/facebook_controller.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "analytics/on_main_thread.hpp"
#include "engine/core/log.hpp"
#include "engine/data/number_text.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/social_sdk.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine {

FacebookController::FacebookController(engine::Platform& platform) : _sdk(platform.Social()) {
    Log(fmt::format("FacebookController! FB.IsInitialized = {}", _sdk.IsInitialized() ? "True" : "False"));
    if (_sdk.IsInitialized()) {
        Activate();
    } else {
        // OnMainThread wraps the handler, so InitCallback does its work on the main thread.
        _sdk.Init(OnMainThread(*this, &FacebookController::InitCallback));
        Log("FacebookController! After FB.Init(InitCallback)");
    }
}

void FacebookController::SendPurchaseEvent(float price, std::string currency) {
    // Taking unsigned char matters, since std::toupper is undefined for negative values other than
    // EOF. `currency` is this method's own copy, so "usd" becomes "USD" without changing the
    // caller's string.
    std::ranges::transform(currency, currency.begin(), [](unsigned char c) { return std::toupper(c); });
    engine::Log::Info(fmt::format("Facebook log purchase event! price = {} currency = {}",
                                  engine::FloatText(price), currency));
}

void FacebookController::SendLevelEvent(int level) {
    engine::Log::Info(fmt::format("Facebook log level event! level = {}", level));
}

void FacebookController::LogAchieveLevelEvent(const std::string& level) {
    _sdk.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}});
}

// Silences Log in play-test versions; direct engine::Log calls above are unaffected.
bool FacebookController::NeedLog() {
    return !VersionOrigin::IsPlayTestVersion();
}

void FacebookController::Log(std::string_view text) {
    if (NeedLog()) {
        engine::Log::Info(text);
    }
}

void FacebookController::InitCallback() {
    Log("FacebookController! InitCallback");
    // Checked again because the callback alone does not show that initialisation succeeded.
    if (_sdk.IsInitialized()) {
        Activate();
    }
}

void FacebookController::Activate() {
    _sdk.ActivateApp();
    Log("FacebookController! FB INIT");
}

}  // namespace moraine
