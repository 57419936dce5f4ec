/*
 * Offers two ways to the vibrator: effects timed by a window that Tick counts out, and direct
 * overloads that pass their values to Java without touching that window. OnModelLoaded has to run,
 * or ChangeVibrationEnabled be called, before CanVibrate can be true.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/core/container.hpp"
#include "engine/core/scope.hpp"
#include "engine/platform/java_bridge.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/logger.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class IUserController;

// Drives the device's vibrator by the player's switch, one short vibration at a time.
class VibrationController : public IVibrationController,
                            public engine::ITickable,
                            public IOnSystemModelLoaded,
                            public engine::Scope {
public:
    VibrationController(engine::Platform& platform, IUserController& userController,
                        ILogger<VibrationController>& logger);

    void OnModelLoaded(const ISystemModel& systemModel) override;
    void Tick() override;

    bool HasVibrator() const { return _hasVibrator; }
    bool CanVibrate() const { return _hasVibrator && _vibrationEnabled; }
    void ChangeVibrationEnabled(bool enabled) { _vibrationEnabled = enabled; }

    // Both are dropped while a short vibration is under way.
    void VibrateEffect(VibrationEffect effect) override;
    void Vibrate();
    // In milliseconds.
    static std::int64_t GetVibrationDuration(VibrationEffect /*effect*/) { return 35; }
    // Closes the window so that the next effect is accepted; the device itself is not told to
    // stop.
    void StopCycleVibration() { _vibrateNow = false; }
    void ShortVibrate() {}
    void LongVibrate() {}

    // Straight to the vibrator, when `CanVibrate`.
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(std::vector<std::int64_t> pattern, int repeat);
    void Vibrate(engine::JavaRef effect);
    // A plain literal such as Vibrate(35) lands here, not in the overload for milliseconds.
    void Vibrate(int enumInt);
    void Cancel();

    // These ignore the player's switch.
    void CreateVibrationEffect(const std::string& function, const engine::JavaArguments& args);
    void GetPreparedPatternAndVibrate();

private:
    void CallVibrator(const std::string& method, const engine::JavaArguments& arguments);

    engine::JavaBridge& _java;
    IUserController& _userController;
    // Empty when there was no activity or service, or when the lookup threw.
    engine::JavaRef _vibrator;
    bool _hasVibrator = false;
    bool _vibrationEnabled = false;
    // True while the window is open: set by VibrateEffect, cleared by Tick, StopCycleVibration or
    // OnModelLoaded.
    bool _vibrateNow = false;
    float _vibrationTime = 0;
    // In seconds: 0.035 for the fixed 35 ms.
    float _vibrationDurationSeconds = 0;
};

}  // namespace moraine
