#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/user/level_data.hpp"
#include "foundation/user/statistic_data.hpp"
#include "foundation/user/user_currency_data.hpp"
#include "foundation/user/user_data_fwd.hpp"
#include "foundation/user/user_game_data.hpp"
#include "foundation/user/user_records.hpp"

namespace moraine {

// The root of the save: everything about the player that survives a restart.
class UserData {
public:
    // Keys of the preferences.
    static constexpr const char* LanguagePrefName = "Language";
    static constexpr const char* AlreadySendEnterPoint = "enterPoint";

    virtual ~UserData() = default;

    // Throws engine::DataError when the document does not fit, unless the context lets its members keep
    // their values.
    virtual void Read(const engine::Json& json, engine::JsonContext& context);
    virtual engine::Json Write() const;

    // Empty until one is chosen. A new value for either of these raises `Change`, which requests a save.
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(std::string language);
    bool IsActiveVibration() const { return _isActiveVibration; }
    void SetIsActiveVibration(bool isActive);

    bool IsFirstStart = true;
    moraine::UserCurrencyData UserCurrencyData;
    UserLanguagesData LanguagesData;
    std::optional<UserTimeZoneCheck> userTimeOffset;
    std::optional<UserTimeZoneCheck> tempUserTimeOffset;  // a change waiting to be accepted
    moraine::ExpansionsData ExpansionsData;
    UserGameData GameData;
    int Version = 0;  // of the application that made the user
    bool StateValidated = false;
    bool StateNeedValidate = false;
    moraine::StatisticData StatisticData;
    bool IsActiveMusic = true;
    bool IsActiveSFX = true;
    moraine::BankData BankData;
    std::vector<std::string> CompletedTutorials;

    // Not saved.
    engine::Event<> Change;
    engine::Event<const std::string&> LanguageChange;
    engine::Event<bool> VibrationEnableChange;
    std::shared_ptr<ILevelData> LevelData;
    std::int64_t LocalTime = 0;
    std::int64_t ServerTime = 0;
    std::int64_t ServerLocalTime = 0;

private:
    std::string _currentLanguage;
    bool _isActiveVibration = true;
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (IsFirstStart, UserCurrencyData, LanguagesData, userTimeOffset, tempUserTimeOffset,
                       ExpansionsData, GameData, Version, StateValidated, StateNeedValidate, StatisticData,
                       IsActiveMusic, IsActiveSFX, BankData, CompletedTutorials))

}  // namespace moraine
