/*
 * Holds a scroll position that grows only in the Infinity state. Nothing here sets it back, so
 * scrolling resumes where it stopped.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/data/enum_names.hpp"
#include "game/battle/i_system.hpp"

namespace moraine {

class BackgroundParallax;

enum class BackgroundState { Wait = 1, Move, Infinity, End = 10 };
BOOST_DESCRIBE_ENUM(BackgroundState, Wait, Move, Infinity, End)

// Scrolls the background while the hero runs, whatever the game speed.
class BackgroundSystem : public ISystem {
public:
    explicit BackgroundSystem(engine::Ref<BackgroundParallax> background)
        : _background(std::move(background)) {}

    moraine::BackgroundState BackgroundState() const { return _backgroundState; }
    void ChangeState(moraine::BackgroundState state);
    float ScrollPosition() const { return _currentValue; }

    void OnUpdate() override;

private:
    engine::Ref<BackgroundParallax> _background;
    // Starts at zero, which is none of the named states, as Wait is 1. Nothing scrolls until
    // ChangeState selects Infinity.
    moraine::BackgroundState _backgroundState{};
    float _currentValue = 0;
};

}  // namespace moraine
