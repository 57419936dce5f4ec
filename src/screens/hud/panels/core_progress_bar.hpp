/*
 * Declares the panel that shows lap and round in one shared text. Construct supplies the scene and
 * the translated words, and has to run before Show, which uses the scene unchecked.
 */
#pragma once

#include <string>

#include "game/battle/state/battle_state.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class ISceneManager;
class LocaleController;
class MoraineCoreSceneController;

// Counts the laps of the level, and during a fight its rounds.
class CoreProgressBar : public BaseUIController, public ITutorialWindowTarget {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(LocaleController& localeController, ISceneManager& sceneManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    // Whatever element is asked for, the tutorial gets the whole panel.
    engine::Node* GetTutorialElement(std::string_view) override { return &GetNode(); }

protected:
    void OnDestroy() override;

private:
    void StateChanged(BattleState state);
    void UpdateLapText(int lap);
    void UpdateRoundText(int round);
    void Write(bool inFight, std::string text);

    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Node> _lapIcon, _roundIcon;

    // Set in Construct; the two text updates do nothing without it.
    engine::Ref<MoraineCoreSceneController> _scene;
    std::string _roundLocale, _lapLocale;
    // Filled by Show and cancelled by Hide or OnDestroy.
    engine::Scope _subscriptions;
};

}  // namespace moraine
