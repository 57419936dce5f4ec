#include "game/board/level/models_controller.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/data/binding.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/level_file.hpp"
#include "game/board/level/level_rules.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/reward_models.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

namespace {

template <class T>
const T& EntryOf(const std::vector<T>& list, int index, std::string_view listName) {
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range(fmt::format("No entry {} among the {} {}", index, list.size(), listName));
    }
    return list[index];
}

template <class Model>
const std::shared_ptr<Model>& Required(const std::shared_ptr<Model>& model) {
    if (!model) {
        throw engine::DataError("An entry is null");
    }
    return model;
}

}  // namespace

template <class Root, class Store>
engine::Task<> ModelsController::LoadFile(std::string fileName, LevelConfig level, Store store) {
    try {
        const std::optional<Root> root = co_await ReadSoundLevelFile<Root>(
            _resourceManager, fileName,
            [fileName](const std::string& text) { return engine::ParseJson<Root>(text, fileName); },
            [level](const Root& file) { return ProblemsOfAny(file, level); });
        if (!root) {
            throw engine::DataError("There is no such file");
        }
        store(*root);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Parsing file error '{}'. {}", fileName, error.what()));
    }
}

template <class Root, class Model>
engine::Task<> ModelsController::LoadById(std::string fileName, LevelConfig level,
                                          std::vector<std::shared_ptr<Model>> Root::* list,
                                          ModelsById<Model>& models) {
    return LoadFile<Root>(std::move(fileName), std::move(level), [list, &models](const Root& root) {
        ModelsById<Model> loaded;
        for (const std::shared_ptr<Model>& model : root.*list) {
            loaded.Add(Required(model)->Id, model);
        }
        models = std::move(loaded);
    });
}

engine::Task<> ModelsController::LoadModelsAsync(const MoraineLevelData& levelData) {
    const LevelConfig config = levelData.LevelConfig;
    // A file that fails to load must not leave the previous level's models in its place.
    _fieldModel = {};
    _roundRewardModels.clear();
    _battleBossModels.clear();

    co_await LoadFile<FieldModel>(config.FieldConfig, config,
                                  [this](FieldModel field) { _fieldModel = std::move(field); });
    co_await LoadFile<RoundRewardModels>(config.RoundRewardsConfig, config, [&](RoundRewardModels file) {
        _roundRewardModels = std::move(file.RoundRewards);
        if (std::ssize(_roundRewardModels) < config.Rounds) {
            throw engine::DataError(
                fmt::format("Round reward models count {} isn't equal to level config value {}",
                            _roundRewardModels.size(), config.Rounds));
        }
    });
    co_await LoadById(config.StartRewardsConfig, config, &moraine::StartRewardModels::StartRewards,
                      StartRewardModels);
    co_await LoadFile<BattleBossModels>(config.BossesConfig, config, [this](BattleBossModels file) {
        _battleBossModels = std::move(file.Bosses);
    });
    co_await LoadById(config.ChangeStatsConfig, config, &moraine::ChangeStatsModels::ChangeStats,
                      ChangeStatsModels);
    co_await LoadById(config.BattlesConfig, config, &moraine::BattleEnemyModels::BattleEnemies,
                      BattleEnemyModels);
    co_await LoadById(config.MiniBossesBattleConfig, config, &moraine::BattleMiniBossModels::MiniBosses,
                      BattleMiniBossModels);
    co_await LoadById(config.EventsConfig, config, &moraine::EventModels::Events, EventModels);
    co_await LoadById(config.HealEventsConfig, config, &moraine::HealEventModels::Events, HealEventModels);
    co_await LoadById(config.MiniGamesConfig, config, &moraine::MiniGameModels::MiniGames, MiniGameModels);

    for (const SeedModel& seed : _fieldModel.Seeds) {
        RollsWithSeed.Set(seed.Seed, seed.DiceRolls);
    }
}

void ModelsController::SetSeedModel(int index) {
    _seedModel = EntryOf(_fieldModel.Seeds, index, "seeds");
}

void ModelsController::Dispose() {
    Cancel();
    RollsWithSeed.clear();
    PropertyTypeCount.clear();
}

CellPropertyType ModelsController::GetCellType(int cellIndex, int round) const {
    return EntryOf(EntryOf(_seedModel.Field, round - 1, "rows of the seed"), cellIndex, "cells of the row");
}

std::pair<CellPropertyType, std::string> ModelsController::GetCellConfigData(int cellIndex, int round) {
    const CellPropertyType type = GetCellType(cellIndex, round);
    int& count = PropertyTypeCount.GetOrAdd(type);
    const Flow& flow = _fieldModel.Flows.At(_seedModel.FlowId);
    const auto& ids = EntryOf(flow.At(type), count, fmt::format("{} lists of the flow", type));
    const std::string& id = EntryOf(ids, engine::Random::Shared().Below(static_cast<int>(ids.size())), "ids");
    ++count;
    return {type, id};
}

std::pair<CellPropertyType, CellPropertyPtr> ModelsController::GetCellProperty(int cellIndex, int round) {
    const auto [type, id] = GetCellConfigData(cellIndex, round);
    if (id.empty()) {
        engine::Log::Error(fmt::format("Cell {}, Round {}: is missing a property id", cellIndex, round));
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

CellPropertyPtr ModelsController::GetRoundReward(int round) const {
    return EntryOf(_roundRewardModels, round - 1, "round rewards");
}

CellPropertyPtr ModelsController::GetBattleBoss(int level) const {
    return Required(EntryOf(_battleBossModels, level, "bosses"));
}

}  // namespace moraine
