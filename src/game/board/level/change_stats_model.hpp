#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ordered_map.hpp"
#include "game/board/level/cell_property.hpp"

namespace moraine {

// Amounts by "Damage", "MaxHp", "Protection", "Hp", "Exp" and "Gold", in the order in which they are shown.
using StatChanges = engine::OrderedMap<std::string, float>;

// A change of the hero's stats and earnings, given by a cell or offered by an event.
struct ChangeStatsModel : ICellProperty {
    // Whether a percentage changes anything.
    static bool IsPresent(float percent);

    CellPropertyType PropertyType() const override { return CellPropertyType::ChangeStats; }
    // Like "+10%", for those present of damage, health, maximum health and protection.
    std::vector<std::string> GetStatsStrings() const;
    bool IsAllNegativeStats() const;
    StatChanges GetStatsDictionary() const;
    std::string ToString() const override;

    // In percent; `Hp` of the maximum health.
    float Damage = 0;
    float Hp = 0;
    float MaxHp = 0;
    float Protection = 0;

    int Gold = 0;
    int Exp = 0;
    std::string IconKey;
    std::string Title;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(ChangeStatsModel, (ICellProperty),
                      (Damage, Hp, MaxHp, Protection, Gold, Exp, IconKey, Title, Description))

struct ChangeStatsModels {
    std::vector<std::shared_ptr<ChangeStatsModel>> ChangeStats;
};
BOOST_DESCRIBE_STRUCT(ChangeStatsModels, (), (ChangeStats))

}  // namespace moraine
