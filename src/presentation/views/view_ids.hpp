#pragma once

#include <optional>
#include <string_view>

#include "engine/data/enum_names.hpp"

namespace moraine {

// The name of each value below is also the name of the template that shows it.

enum class Scene { NONE = 0, Meta = 1, Core = 2 };
BOOST_DESCRIBE_ENUM(Scene, NONE, Meta, Core)

// The value is the window's priority in the queue: lower ones open first.
ENGINE_DEFINE_LARGE_ENUM(Window, Empty = 0, KarstSettingsPanel = 1, CoreCompletedWindow = 2,
                         SettingsPanel = 101, UpgradesWindow = 102, DetailsWindow = 103, OpenIconWindow = 104,
                         RewardWindow = 105, SurveyStartWindow = 106, SurveyRateWindow = 107,
                         SurveyPositiveFeedback = 108, SurveyNegativeFeedback = 109, SurveyDone = 110,
                         AchievementsWindow = 111, DailyQuestsWindow = 112, EquipsWindow = 113,
                         MergeWindow = 114, MergeRewardWindow = 115, BankWindow = 116, HeroWindow = 117,
                         SurveyForm = 118, LevelUpWindow = 119, EventsWindow = 120, BattleWindow = 121,
                         WheelOfFortune = 190, LuckyMerchant = 191, TestSlotMachine = 200,
                         TreasureWindow = 201, LuckTreasure = 202)

ENGINE_DEFINE_LARGE_ENUM(UiPanel, Empty = 0, BlockingBackground = 1, UpgradesPanel = 2, SpeedButton = 3,
                         CoreProgressBar = 4, CoreSkillsPanel = 5, CoreTutorHelper = 6, PauseButton = 7,
                         KarstSettingsButton = 8, DamagePanel = 9, PlayButton = 101, MetaBottomPanel = 102,
                         DamageValuePanel = 103, TextPopup = 104, LocationsPanel = 106, MetaValuePanel = 107,
                         SettingsButton = 108, AchievementsIcon = 109, DailyQuestsIcon = 110,
                         EquipItemPanel = 111, GameTasks = 112, MetaBackground = 113, LevelPanel = 114,
                         CardsPanel = 115, CoreBlockingBackground = 116, SurveyIcon = 119, MetaMoraine = 120,
                         MetaProfilePanel = 122, MetaPowerPanel = 123, MetaSettingsButton = 124,
                         MetaLocationNamePanel = 125, MetaChestsPanel = 126, LevelUpPanel = 127,
                         CoreLevelUpPanel = 128, CoreStatsPanel = 129, DicePanel = 180,
                         CoreSettingsButton = 210, CoreSettingsPopup = 211, MetaReloadPopup = 212)

// Bit numbers of the locks that hide the whole UI.
enum class LOCK_FLAGS { LOADER = 0 };

// The id with exactly this name.
template <engine::NamedEnum Id>
std::optional<Id> FindViewId(std::string_view name) {
    for (const engine::EnumEntry& entry : engine::EnumEntries<Id>()) {
        if (entry.Name == name) {
            return static_cast<Id>(entry.Value);
        }
    }
    return std::nullopt;
}

// Reads an id as configurations write it, in lower camel case. On failure `id` is 0.
template <engine::NamedEnum Id>
bool TryConvertJsonToUiElementName(std::string_view text, Id& id) {
    std::string name(text);
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
        name.front() += 'A' - 'a';
    }
    const std::optional<Id> found = FindViewId<Id>(name);
    id = found.value_or(Id{});
    return found.has_value();
}

}  // namespace moraine
