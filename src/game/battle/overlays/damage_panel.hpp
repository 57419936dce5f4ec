#pragma once

#include "engine/animation/tween.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class SoundManager;

// Reddens the edges of the screen for one heartbeat.
class DamagePanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(SoundManager& soundManager) { _soundManager = &soundManager; }
    // Does nothing during a beat.
    void Active();

private:
    engine::Ref<engine::CanvasGroup> _vignette;
    SoundManager* _soundManager = nullptr;
    engine::Tween _blink;
};

}  // namespace moraine
