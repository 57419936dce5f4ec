/*
 * Moves the root of the save to and from JSON and announces changes of its two private settings.
 * These are not among the described members, so Read and Write each name them beside the binding
 * call. The setters store a new value before raising events and stay silent for an equal one.
 */
#include "foundation/user/user_data.hpp"

#include "engine/data/binding.hpp"

namespace moraine {

void UserData::Read(const engine::Json& json, engine::JsonContext& context) {
    engine::ReadMembers(json, *this, context);
    engine::ReadMember(json, "CurrentLanguage", _currentLanguage, context);
    engine::ReadMember(json, "IsActiveVibration", _isActiveVibration, context);
}

engine::Json UserData::Write() const {
    engine::Json json = engine::WriteMembers(*this);
    // No choice is written as null, not as an empty string.
    json.Set("CurrentLanguage", _currentLanguage.empty() ? engine::Json() : _currentLanguage);
    json.Set("IsActiveVibration", _isActiveVibration);
    return json;
}

void UserData::SetCurrentLanguage(std::string language) {
    if (language == _currentLanguage) {
        return;
    }
    _currentLanguage = std::move(language);
    Change.Raise();
    LanguageChange.Raise(_currentLanguage);
}

void UserData::SetIsActiveVibration(bool isActive) {
    if (isActive == _isActiveVibration) {
        return;
    }
    _isActiveVibration = isActive;
    VibrationEnableChange.Raise(isActive);
    Change.Raise();
}

}  // namespace moraine
