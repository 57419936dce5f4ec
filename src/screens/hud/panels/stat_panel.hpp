/*
 * Declares the hero's stat panel. Construct fetches the scene and the hero, and OnCreate uses both
 * unchecked, so it has to come first. Three counters carry the state of the running animations
 * between changes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "presentation/views/base_ui_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace moraine {

class CoreCharacter;
class ISceneManager;
class LocaleController;
class MoraineCoreSceneController;

// The hero's health, attack, protection, experience and level, each animated when it changes.
class StatPanel : public BaseUIController, public ITutorialWindowTarget {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager, LocaleController& localeController);

    engine::Node* GetTutorialElement(std::string_view) override { return &GetNode(); }

protected:
    void OnCreate() override;

private:
    // A number that counts towards its stat.
    struct Counter {
        // Where the count stands now; the tween moves it.
        float Shown = 0;
        // Where the count will end, set as soon as it starts and used to spot repeated values.
        float Target = 0;
        // Holds swell and count together, so killing it stops both.
        engine::Sequence Animation;
    };

    void FollowHero();
    void CurrentHealthChanged();
    void MaxHealthChanged(float value);
    void StatChanged(Counter& counter, float value, engine::Slider& slider, engine::Text& text);
    // The callback runs on each step of the count, after Shown has moved.
    bool StartCount(Counter& counter, float value, engine::Slider& slider, std::function<void()> onUpdate);
    float StatSwellOf(const engine::Slider& pill) const;
    void ExpChanged(int level, std::int64_t xp);
    void UpdateHealthBar();
    void UpdateLevelText();
    float HealthRatio() const;
    float ExpRatio(std::int64_t xp) const;

    engine::Ref<engine::Text> _damageText, _protectionText, _progressBarText, _lvlText;
    engine::Ref<engine::Slider> _hpSlider, _expSlider, _attackSlider, _defenceSlider;

    engine::Ref<MoraineCoreSceneController> _moraineCore;
    engine::Ref<CoreCharacter> _hero;
    std::string _lvlLocale;
    // The level on display, which trails the hero's until the level-up animation reaches its peak.
    int _currentLevel = 0;
    Counter _attack, _defence, _maxHp;
};

}  // namespace moraine
