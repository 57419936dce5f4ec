#pragma once

#include <string_view>

#include "analytics/external/i_facebook_controller.hpp"

namespace engine {
class Platform;
class SocialSdk;
}  // namespace engine

namespace moraine {

// Starts the social network's SDK and marks the application as activated there.
class FacebookController : public IFacebookController, public engine::Scope {
public:
    explicit FacebookController(engine::Platform& platform);

    // These two only write to the log.
    void SendPurchaseEvent(float price, std::string currency) override;
    void SendLevelEvent(int level) override;
    void Init() override {}
    void TryInit() override {}
    void SendTutorialEnd() override {}
    void LogAchieveLevelEvent(const std::string& level);

    static bool NeedLog();
    static void Log(std::string_view text);

    bool IsLogin = false;

private:
    void InitCallback();
    void Activate();

    engine::SocialSdk& _sdk;
};

}  // namespace moraine
