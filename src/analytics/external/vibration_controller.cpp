/*
 * Looks up Android's vibrator service through Java once, at construction, and sends later requests
 * to it by method name. What goes through CallVibrator must pass two gates: the hardware flag set
 * in the constructor, and the player's setting, which is false until OnModelLoaded reads it and
 * then follows its changes. VibrateEffect also opens a time window, and refuses further effects
 * until Tick closes it.
 */
#include "analytics/external/vibration_controller.hpp"

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"

namespace moraine {

VibrationController::VibrationController(engine::Platform& platform, IUserController& userController,
                                         ILogger<VibrationController>& logger)
    : _java(platform.Java()), _userController(userController) {
    try {
        if (const engine::JavaRef activity = _java.CurrentActivity()) {
            _vibrator = activity->CallFor<engine::JavaRef>("getSystemService", {std::string("vibrator")});
        }
        // The null test comes first, so without an activity or a service this stays false and
        // CallVibrator does nothing.
        _hasVibrator = _vibrator && _vibrator->CallFor<bool>("hasVibrator");
    } catch (const engine::JavaError& error) {
        logger.LogWarn(error.what());
    }
    logger.Log(fmt::format("VIBRATION HAS: {}", _hasVibrator ? "True" : "False"));
}

void VibrationController::OnModelLoaded(const ISystemModel&) {
    UserData& user = *_userController.User();
    _vibrationEnabled = user.IsActiveVibration();
    user.VibrationEnableChange.Subscribe(*this, &VibrationController::ChangeVibrationEnabled);
    _vibrateNow = false;
}

void VibrationController::Tick() {
    if (_vibrateNow) {
        _vibrationTime += engine::Time::Delta();
        // With a duration of 0.035 and frames of 0.016, the sums run 0.016, 0.032, 0.048, and the
        // third frame closes the window.
        _vibrateNow = _vibrationTime <= _vibrationDurationSeconds;
    }
}

void VibrationController::VibrateEffect(VibrationEffect effect) {
    if (_vibrateNow || !_hasVibrator) {
        return;
    }
    // The 64-bit type picks the overload for milliseconds; an int would pick Vibrate(int).
    const std::int64_t milliseconds = GetVibrationDuration(effect);
    _vibrationTime = 0;
    // The cast comes before the division, since whole-number division would turn 35 ms into 0
    // seconds, not 0.035.
    _vibrationDurationSeconds = static_cast<float>(milliseconds) / 1000;
    Vibrate(milliseconds);
    _vibrateNow = true;
}

void VibrationController::Vibrate() {
    // VibrateEffect does not look at the player's setting before it opens the window, so it is
    // tested here.
    if (CanVibrate()) {
        VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    }
}

void VibrationController::Vibrate(std::int64_t milliseconds) {
    CallVibrator("vibrate", {milliseconds});
}

void VibrationController::Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    CallVibrator("vibrate", {std::move(pattern), repeat});
}

void VibrationController::Vibrate(engine::JavaRef effect) {
    CallVibrator("vibrate", {std::move(effect)});
}

void VibrationController::Vibrate(int enumInt) {
    CallVibrator("vibrate", {enumInt});
}

void VibrationController::Cancel() {
    CallVibrator("cancel", {});
}

void VibrationController::CreateVibrationEffect(const std::string& function,
                                                const engine::JavaArguments& args) {
    if (_vibrator) {
        _vibrator->Call("vibrate", {_java.Class("android.os.VibrationEffect")->Call(function, args)});
    }
}

void VibrationController::GetPreparedPatternAndVibrate() {
    CreateVibrationEffect("createPredefined", {static_cast<int>(VibrationEffect::DEFAULT_AMPLITUDE)});
}

void VibrationController::CallVibrator(const std::string& method, const engine::JavaArguments& arguments) {
    // This also guards the pointer: _hasVibrator can be true only when _vibrator is set.
    if (CanVibrate()) {
        _vibrator->Call(method, arguments);
    }
}

}  // namespace moraine
