/*
 * Declares the rank-up panel, whose texts come in threes for each stat: old value, new value and
 * bonus. A single flag decides whether a press closes it, and outside code can read that flag
 * through WaitsForTap.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class MoraineUserController;
class UpgradesController;
class ViewManager;

// Shows what a rank-up added to the hero's base stats, until the next press after a moment.
class LevelUpPanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(UpgradesController& upgradesController, ViewManager& viewManager,
                   MoraineUserController& userController);
    // Hides the panel at once without looking at the flag; the wait applies only to presses seen
    // by Update.
    void ContinueClick();
    // The next press anywhere closes it.
    bool WaitsForTap() const { return _canContinue; }

protected:
    void OnCreate() override;

private:
    // Polls for the press itself, so no button is needed.
    void Update() override;
    engine::Task<> AllowContinue();

    engine::Ref<engine::Text> _oldRank;
    engine::Ref<engine::Text> _newRank;
    engine::Ref<engine::Text> _oldAttackText;
    engine::Ref<engine::Text> _newAttackText;
    engine::Ref<engine::Text> _bonusAttackText;
    engine::Ref<engine::Text> _oldHPText;
    engine::Ref<engine::Text> _newHPText;
    engine::Ref<engine::Text> _bonusHPText;
    engine::Ref<engine::Text> _oldDefText;
    engine::Ref<engine::Text> _newDefText;
    engine::Ref<engine::Text> _bonusDefText;

    // False during the opening delay and again after the closing press.
    bool _canContinue = false;

    UpgradesController* _upgradesController = nullptr;
    ViewManager* _viewManager = nullptr;
    MoraineUserController* _userController = nullptr;
};

}  // namespace moraine
