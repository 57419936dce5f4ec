#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/models/meta_tabs.hpp"
#include "foundation/user/character_data.hpp"
#include "foundation/user/user_data.hpp"
#include "game/board/level/dice_data.hpp"
#include "game/board/level/moraine_save_data.hpp"

namespace moraine {

class MoraineLevelData;
struct LevelConfig;

// What the save needs of `MoraineLevelData`; defined with that class.
std::shared_ptr<MoraineLevelData> AsMoraineLevelData(const std::shared_ptr<ILevelData>& levelData);
std::shared_ptr<ILevelData> MakeLevelData(const LevelConfig& config);
const LevelConfig& LevelConfigOf(const MoraineLevelData& levelData);

// The home tabs that are open already.
struct OpenTabsData {
    std::vector<MetaTabs> Tabs;
};
BOOST_DESCRIBE_STRUCT(OpenTabsData, (), (Tabs))

struct UpgradesData {
    // The next rank, with the three counters back at 1.
    void IncreaseLevel();

    int CurrentLevel = 0;  // the rank
    int AttackLevel = 1;   // counters within the rank
    int HpLevel = 1;
    int DefLevel = 1;
    std::int64_t AttackValue = 0;  // bonuses over all ranks
    std::int64_t HpValue = 0;
    std::int64_t DefValue = 0;
    std::int64_t ExtraGold = 0;
    std::int64_t ExtraExp = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradesData, (),
                      (CurrentLevel, AttackLevel, HpLevel, DefLevel, AttackValue, HpValue, DefValue,
                       ExtraGold, ExtraExp))

struct UserLevelData {
    int Level = 0;
    int CurrentExp = 0;
};
BOOST_DESCRIBE_STRUCT(UserLevelData, (), (Level, CurrentExp))

// The whole save.
class MoraineUserData : public UserData {
public:
    void Read(const engine::Json& json, engine::JsonContext& context) override;
    engine::Json Write() const override;

    // `LevelData` under its own type, or null. Only its `LevelConfig` is saved.
    std::shared_ptr<moraine::MoraineLevelData> MoraineLevelData() const;

    moraine::CharacterData CharacterData;
    moraine::OpenTabsData OpenTabsData;
    moraine::UpgradesData UpgradesData;
    int MaxCompletedLevel = 0;
    float SpeedMultiplier = 0;
    bool IsSurveyCompleted = false;
    std::optional<MoraineSaveData> SavedRun;
    std::optional<moraine::DiceData> DiceData;
};
// `UserData` reads and writes its own members, so it is not listed as a base.
BOOST_DESCRIBE_STRUCT(MoraineUserData, (),
                      (CharacterData, OpenTabsData, UpgradesData, MaxCompletedLevel, SpeedMultiplier,
                       IsSurveyCompleted, SavedRun, DiceData))

}  // namespace moraine
