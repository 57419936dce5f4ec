#include "foundation/utils/timer_util.hpp"

#include <utility>

namespace moraine {

void TimerUtil::Start(float duration, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _timeLeft = duration;
    _isRunning = true;
}

void TimerUtil::Update(float deltaTime) {
    if (!_isRunning) {
        return;
    }
    _timeLeft -= deltaTime;
    if (_timeLeft > 0) {
        return;
    }

    _isRunning = false;
    _timeLeft = 0;
    // Taken out first, since it may start the timer with another callback.
    if (const auto onComplete = std::exchange(_onComplete, {})) {
        onComplete();
    }
}

}  // namespace moraine
