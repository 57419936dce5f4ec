#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
class Platform;
}  // namespace engine

namespace moraine {

class StatisticGDPRController;
struct Settings;

// Asks for the player's consent on the first start. Visible from its creation.
class AcceptPolicy : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    // Present once the player has accepted.
    static constexpr const char* PreferenceKey = "AcceptPolicy";

    void Construct(StatisticGDPRController& statisticGdprController, engine::Platform& platform,
                   const Settings& settings);

    // The callback runs once, after the player accepts.
    void ShowWithParameters(std::function<void()> callback);

private:
    void BindLink(engine::Button& button, const std::string& url);
    void Report(const std::string& action);
    engine::Task<> Accept(std::function<void()> callback);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _termsButton;

    StatisticGDPRController* _statisticGdprController = nullptr;
    engine::Platform* _platform = nullptr;
    const Settings* _settings = nullptr;
};

}  // namespace moraine
