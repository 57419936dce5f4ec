#pragma once

#include <functional>

namespace moraine {

// A countdown that runs on whatever time its caller feeds it.
class TimerUtil {
public:
    // The callback may start the timer again.
    void Start(float duration, std::function<void()> onComplete = {});
    void Update(float deltaTime);
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }
    float GetTimeLeft() const { return _timeLeft; }

private:
    float _timeLeft = 0;
    bool _isRunning = false;
    std::function<void()> _onComplete;
};

}  // namespace moraine
