/*
 * Shows the consent window, wires its buttons, and on acceptance records the choice, tells the
 * caller and destroys the window. `Construct` has to run before `ShowWithParameters`, which
 * already uses the pointers it sets.
 */
#include "presentation/loading/accept_policy.hpp"

#include "analytics/statistic_gdpr_controller.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "foundation/settings.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine {

ENGINE_REGISTER(AcceptPolicy, _button, _privacyButton, _termsButton);

void AcceptPolicy::Construct(StatisticGDPRController& statisticGdprController, engine::Platform& platform,
                             const Settings& settings) {
    _statisticGdprController = &statisticGdprController;
    _platform = &platform;
    _settings = &settings;
}

void AcceptPolicy::ShowWithParameters(std::function<void()> callback) {
    Report("show");
    GetNode().SetAsLastSibling();
    _button->OnClick.Subscribe(*this, [this, callback] { Accept(callback); });
    BindLink(*_privacyButton, _settings->PrivacyPolicyUrl);
    BindLink(*_termsButton, _settings->TermsUrl);
}

void AcceptPolicy::BindLink(engine::Button& button, const std::string& url) {
    // A link without an address has its button hidden.
    button.GetNode().SetActive(!url.empty());
    button.OnClick.Subscribe(*this, [this, url] { _platform->OpenUrl(url); });
}

void AcceptPolicy::Report(const std::string& action) {
    _statisticGdprController->SendGdprEvent("gdpr", action, VersionOrigin::GetIntAppVersion());
}

engine::Task<> AcceptPolicy::Accept(std::function<void()> callback) {
    // Comes first, so that a second click during the waits below cannot accept twice. The
    // coroutine holds its own copy of the callback and does not depend on the handler that is
    // dropped here.
    _button->OnClick.Unsubscribe(*this);
    Report("accept");
    // Stored before the callback runs, so code started by it already finds the key.
    _platform->Prefs().SetString(PreferenceKey, "Accept");
    GetNode().SetActive(false);
    co_await engine::Delay(0.1f);
    // Calling an empty `std::function` would throw.
    if (callback) {
        engine::Guarded(callback);
    }
    co_await Hide();
    GetNode().Destroy();
}

}  // namespace moraine
