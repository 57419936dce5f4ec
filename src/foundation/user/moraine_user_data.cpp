/*
 * Reads and writes the whole save as one flat JSON object, with this class's members beside those
 * of the base. The level in play is stored only as its LevelConfig, from which reading builds new
 * level data.
 */
#include "foundation/user/moraine_user_data.hpp"

#include "engine/data/binding.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/board/level/level_config.hpp"

namespace moraine {
namespace {

// All that the save holds of a level's data.
struct SavedLevel {
    moraine::LevelConfig LevelConfig;
};
BOOST_DESCRIBE_STRUCT(SavedLevel, (), (LevelConfig))

}  // namespace

void UpgradesData::IncreaseLevel() {
    CurrentLevel = Checked::Add(CurrentLevel, 1);
    // Rank 2 with counters 4, 3 and 5 becomes rank 3 with 1, 1 and 1; the bonus values are kept.
    AttackLevel = HpLevel = DefLevel = 1;
}

void MoraineUserData::Read(const engine::Json& json, engine::JsonContext& context) {
    UserData::Read(json, context);
    engine::ReadMembers(json, *this, context);

    std::optional<SavedLevel> level;
    engine::ReadMember(json, "MoraineLevelData", level, context);
    // Without a stored level, level data held from before is dropped.
    LevelData = level ? MakeLevelData(level->LevelConfig) : nullptr;
}

engine::Json MoraineUserData::Write() const {
    engine::Json json = UserData::Write();
    engine::Json own = engine::WriteMembers(*this);
    // This appends without looking for equal keys, so no name may be described both here and in
    // the base.
    std::ranges::move(own.Members(), std::back_inserter(json.Members()));

    const auto level = MoraineLevelData();
    json.Set("MoraineLevelData", level ? engine::ToJson(SavedLevel{LevelConfigOf(*level)}) : engine::Json());
    return json;
}

std::shared_ptr<MoraineLevelData> MoraineUserData::MoraineLevelData() const {
    return LevelData ? AsMoraineLevelData(LevelData) : nullptr;
}

}  // namespace moraine
