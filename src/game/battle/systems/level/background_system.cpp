/*
 * Advances the scroll position in the Infinity state and hands it to the background.
 */
#include "game/battle/systems/level/background_system.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/board/views/background_parallax.hpp"

namespace moraine {

namespace {
constexpr float ScrollSpeed = 150;
}

void BackgroundSystem::ChangeState(moraine::BackgroundState state) {
    engine::Log::Info(fmt::format("Background state changed: {}", state));
    _backgroundState = state;
}

void BackgroundSystem::OnUpdate() {
    if (_backgroundState != BackgroundState::Infinity) {
        return;
    }
    // Uses engine time instead of the level's TimeConfig: 0.02 seconds add 3. The position grows
    // even without a background.
    _currentValue += ScrollSpeed * engine::Time::Delta();
    if (_background) {
        _background->Move(_currentValue);
    }
}

}  // namespace moraine
