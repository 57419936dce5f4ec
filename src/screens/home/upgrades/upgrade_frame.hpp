#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "game/progression/stat_dictionaries.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace moraine {

// Floats over the upgrades window after a purchase and counts the stat up by what was bought.
class UpgradeFrame : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Show(StatName stat, float value, float newValue);
    void ShowImage(StatName stat);

    // Early in the animation, when the frame may be taken again.
    engine::Event<UpgradeFrame&> Completed;

private:
    void Play();
    void Clear();

    StatImageDictionary _statImageDictionary;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _statValue;
    engine::Ref<engine::Text> _statNewValue;
    float _newValue = 0;
    float _value = 0;
    engine::Sequence _statSeq;
};

}  // namespace moraine
