/*
 * Takes over the records of a level's files and answers what a cell, a round or a boss fight
 * holds. The seed gives a cell's type by round and index, the seed's flow gives a list of ids for
 * that type, a random pick from the list gives the id, and the id finds the record.
 * `LoadModelsAsync` has to run before `SetSeedModel`, and both before a cell is asked for.
 * `PropertyTypeCount` is the state that moves through the flow, so the order of the calls changes
 * the answers.
 */
#include "game/board/level/models_controller.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/data/json.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/reward_models.hpp"

namespace moraine {

namespace {

// Returns a reference into `list`, which must outlive its use. The comparison is signed, so a
// negative index is caught as well: round 0 becomes index -1 and throws.
template <class T>
const T& EntryOf(const std::vector<T>& list, int index, std::string_view listName) {
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range(fmt::format("No entry {} among the {} {}", index, list.size(), listName));
    }
    return list[index];
}

// Turns a null entry of a file into an error here, before a caller can dereference it.
template <class Model>
const std::shared_ptr<Model>& Required(const std::shared_ptr<Model>& model) {
    if (!model) {
        throw engine::DataError("An entry is null");
    }
    return model;
}

}  // namespace

engine::Task<> ModelsController::LoadModelsAsync(const MoraineLevelData& levelData) {
    if (!levelData.Files) {
        throw std::logic_error("The level's files have not been read");
    }
    const LevelFiles& files = *levelData.Files;
    _fieldModel = files.Field;
    _roundRewardModels = files.RoundRewards;
    _battleBossModels = files.Bosses;
    // A file that could not be read leaves the records that were there.
    const auto take = [](auto& models, const auto& read) { models = read.value_or(models); };
    take(StartRewardModels, files.StartRewards);
    take(ChangeStatsModels, files.ChangeStats);
    take(BattleEnemyModels, files.BattleEnemies);
    take(BattleMiniBossModels, files.MiniBosses);
    take(EventModels, files.Events);
    take(HealEventModels, files.HealEvents);
    take(MiniGameModels, files.MiniGames);
    for (const SeedModel& seed : _fieldModel.Seeds) {
        RollsWithSeed.Set(seed.Seed, seed.DiceRolls);
    }
    co_return;
}

void ModelsController::SetSeedModel(int index) {
    // The index is the seed's position in the file, not its `Seed` number. The seed is copied.
    _seedModel = EntryOf(_fieldModel.Seeds, index, "seeds");
}

void ModelsController::Dispose() {
    Cancel();
    RollsWithSeed.clear();
    // Without this the next level would start in the middle of its flow instead of at the first
    // lists.
    PropertyTypeCount.clear();
}

CellPropertyType ModelsController::GetCellType(int cellIndex, int round) const {
    return EntryOf(EntryOf(_seedModel.Field, round - 1, "rows of the seed"), cellIndex, "cells of the row");
}

std::pair<CellPropertyType, std::string> ModelsController::GetCellConfigData(int cellIndex, int round) {
    const CellPropertyType type = GetCellType(cellIndex, round);
    int& count = PropertyTypeCount.GetOrAdd(type);
    const Flow& flow = _fieldModel.Flows.At(_seedModel.FlowId);
    // With two Event cells resolved before, `count` is 2 and the third list of the Event type is
    // used.
    const auto& ids = EntryOf(flow.At(type), count, fmt::format("{} lists of the flow", type));
    const std::string& id = EntryOf(ids, engine::Random::Shared().Below(static_cast<int>(ids.size())), "ids");
    // Counted after the lookups, so that one that throws uses up no entry.
    ++count;
    return {type, id};
}

std::pair<CellPropertyType, CellPropertyPtr> ModelsController::GetCellProperty(int cellIndex, int round) {
    const auto [type, id] = GetCellConfigData(cellIndex, round);
    if (id.empty()) {
        engine::Log::Error(fmt::format("Cell {}, Round {}: is missing a property id", cellIndex, round));
        // The flow's entry is used up even so, and the cell turns into a None cell.
        return {CellPropertyType::None, nullptr};
    }
    return {type, FindModel(type, id)};
}

CellPropertyPtr ModelsController::FindModel(CellPropertyType type, const std::string& id) const {
    switch (type) {
        case CellPropertyType::None:
            engine::Log::Error("Error! Cell property type hasn't be None type");
            return nullptr;
        case CellPropertyType::Start:
            return StartRewardModels.GetOr(id);
        case CellPropertyType::ChangeStats:
            return ChangeStatsModels.GetOr(id);
        case CellPropertyType::EventHeal:
            return HealEventModels.GetOr(id);
        case CellPropertyType::Event:
            return EventModels.GetOr(id);
        case CellPropertyType::MiniGame:
            return MiniGameModels.GetOr(id);
        case CellPropertyType::Enemy:
            return BattleEnemyModels.GetOr(id);
        case CellPropertyType::MiniBoss:
            return BattleMiniBossModels.GetOr(id);
        default:
            throw std::out_of_range(fmt::format("Unknown cell property type {}", type));
    }
}

// Round 1 pays entry 0. A null entry is handed on as it is, unlike in `GetBattleBoss`.
CellPropertyPtr ModelsController::GetRoundReward(int round) const {
    return EntryOf(_roundRewardModels, round - 1, "round rewards");
}

// `level` counts from 0, with no shift as for rounds.
CellPropertyPtr ModelsController::GetBattleBoss(int level) const {
    return Required(EntryOf(_battleBossModels, level, "bosses"));
}

}  // namespace moraine
