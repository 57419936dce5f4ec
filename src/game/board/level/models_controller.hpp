#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/task.hpp"
#include "engine/data/ordered_map.hpp"
#include "game/board/level/cell_property.hpp"
#include "game/board/level/field_model.hpp"
#include "game/board/level/level_files.hpp"

namespace moraine {

class MoraineLevelData;

// Holds the field files of the level being played, and decides what each cell holds. Rounds count from 1.
// Asking for what the files lack throws, with a message that says what is missing.
class ModelsController : public engine::Scope {
public:
    // Takes the records of the files that were read with the level (level_files.hpp).
    engine::Task<> LoadModelsAsync(const MoraineLevelData& levelData);
    void SetSeedModel(int index);
    void Dispose();

    CellPropertyType GetCellType(int cellIndex, int round) const;
    // Each call of these two uses up one entry of the seed's flow. The record is null for an unknown id.
    std::pair<CellPropertyType, std::string> GetCellConfigData(int cellIndex, int round);
    std::pair<CellPropertyType, CellPropertyPtr> GetCellProperty(int cellIndex, int round);
    CellPropertyPtr GetRoundReward(int round) const;
    CellPropertyPtr GetBattleBoss(int level) const;

    std::pair<int, std::vector<int>> GetRandomRollsSeed() const {
        return GetRandomElementFromDictionary(RollsWithSeed);
    }
    template <class K, class V>
    static std::pair<K, V> GetRandomElementFromDictionary(const engine::OrderedMap<K, V>& dictionary) {
        const K key =
            dictionary.Keys().at(engine::Random::Shared().Below(static_cast<int>(dictionary.size())));
        return {key, dictionary.At(key)};
    }

    ModelsById<StartRewardModel> StartRewardModels;
    ModelsById<ChangeStatsModel> ChangeStatsModels;
    ModelsById<BattleEnemyModel> BattleEnemyModels;
    ModelsById<BattleMiniBossModel> BattleMiniBossModels;
    ModelsById<EventModel> EventModels;
    ModelsById<HealEventModel> HealEventModels;
    ModelsById<MiniGameModel> MiniGameModels;
    engine::OrderedMap<int, std::vector<int>> RollsWithSeed;
    engine::OrderedMap<CellPropertyType, int> PropertyTypeCount;  // resolved in this level

private:
    CellPropertyPtr FindModel(CellPropertyType type, const std::string& id) const;

    FieldModel _fieldModel;
    SeedModel _seedModel;
    std::vector<std::shared_ptr<RoundRewardModel>> _roundRewardModels;
    std::vector<std::shared_ptr<BattleBossModel>> _battleBossModels;
};

}  // namespace moraine
