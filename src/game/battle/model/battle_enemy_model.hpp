#pragma once

#include <memory>
#include <vector>

#include "game/battle/model/enemy_data.hpp"
#include "game/board/level/cell_property.hpp"

namespace moraine {

// An enemy as a level's files describe it.
struct BattleEnemyModel : ICellProperty {
    CellPropertyType PropertyType() const override { return CellPropertyType::Enemy; }

    EnemyType Type{};
    float Damage = 0;
    float Health = 0;
    float Protection = 0;
    float Evasion = 0;
    float CritChance = 0;
    int Exp = 0;
    int Gold = 0;

    // The offer after a mini-boss.
    int ShowCardsAmount = 0;
    int LegendaryProbability = 0;
    int EpicProbability = 0;
    int CommonProbability = 0;
};
BOOST_DESCRIBE_STRUCT(BattleEnemyModel, (ICellProperty),
                      (Type, Damage, Health, Protection, Evasion, CritChance, Exp, Gold, ShowCardsAmount,
                       LegendaryProbability, EpicProbability, CommonProbability))

struct BattleMiniBossModel : BattleEnemyModel {
    CellPropertyType PropertyType() const override { return CellPropertyType::MiniBoss; }
};
BOOST_DESCRIBE_STRUCT(BattleMiniBossModel, (BattleEnemyModel), ())

struct BattleBossModel : BattleEnemyModel {
    CellPropertyType PropertyType() const override { return CellPropertyType::Boss; }
};
BOOST_DESCRIBE_STRUCT(BattleBossModel, (BattleEnemyModel), ())

using BattleEnemyModelPtr = std::shared_ptr<const BattleEnemyModel>;

// The roots of the three files.
struct BattleEnemyModels {
    std::vector<std::shared_ptr<BattleEnemyModel>> BattleEnemies;
};
BOOST_DESCRIBE_STRUCT(BattleEnemyModels, (), (BattleEnemies))

struct BattleMiniBossModels {
    std::vector<std::shared_ptr<BattleMiniBossModel>> MiniBosses;
};
BOOST_DESCRIBE_STRUCT(BattleMiniBossModels, (), (MiniBosses))

struct BattleBossModels {
    std::vector<std::shared_ptr<BattleBossModel>> Bosses;
};
BOOST_DESCRIBE_STRUCT(BattleBossModels, (), (Bosses))

// What `BattleState::SpawnEnemies` takes.
struct BattleEnemyData {
    // The model with its enemy's stats and weapon: only an archer shoots.
    static BattleEnemyData From(BattleEnemyModelPtr model);

    BattleEnemyModelPtr EnemyModel;
    EnemyData Data;
    int Exp = 0;  // on top of the model's
    int Gold = 0;
};

}  // namespace moraine
