/*
 * Declares a view with two texts, one for a number and one for a rank that can be translated
 * again.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class StatsController;
class UpgradesController;

// Shows the hero's rank and power.
class MetaPowerPanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(StatsController& statsController, UpgradesController& upgradesController);
    void TranslateTerms() override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Text> _rankText;
    // Borrowed, not owned. Construct must set both before OnCreate, which reads them without a
    // null check.
    StatsController* _statsController = nullptr;
    UpgradesController* _upgradesController = nullptr;
};

}  // namespace moraine
