#include "game/board/level/level_rules.hpp"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/data/enum_names.hpp"

namespace moraine {
namespace {

using enum CellPropertyType;

const std::set<EnemyType> FightingTypes{EnemyType::Warrior, EnemyType::Mage,         EnemyType::Rouge,
                                        EnemyType::Archer,  EnemyType::MoraineEnemy, EnemyType::Mimic};

constexpr int FewestLaps = 2;
constexpr int MostLaps = 4;
constexpr int FewestCells = 20;
constexpr int MostCells = 28;

// A location's boss is drawn for it, though any fighter may stand in for one.
const std::set<EnemyType> BossTypes = [] {
    std::set<EnemyType> types = FightingTypes;
    types.insert(EnemyType::Boss);
    return types;
}();

void CheckFighter(const BattleEnemyModel* enemy, std::string_view kind, ContentProblems& problems,
                  const std::set<EnemyType>& types = FightingTypes) {
    if (!enemy) {
        problems.push_back(fmt::format("a {} is null", kind));
    } else if (!types.contains(enemy->Type)) {
        problems.push_back(fmt::format("the {} {} is a {}, which does not fight", kind, enemy->Id,
                                       engine::EnumName(enemy->Type)));
    }
}

// The dialog has the fight or agreement button on the left and the way out on the right.
void CheckEvent(const EventModel* event, ContentProblems& problems) {
    if (!event) {
        problems.emplace_back("an event is null");
        return;
    }
    const auto fault = [&](std::string_view what) {
        problems.push_back(fmt::format("event {}: {}", event->Id, what));
    };
    if (event->Steps.empty()) {
        fault("it has no step");
    }
    int cardTakes = 0;
    for (const std::optional<EventStepModel>& step : event->Steps) {
        if (!step) {
            fault("a step is null");
            continue;
        }
        if (const auto& left = step->StepVariant1) {
            if (left->ButtonType == EventButtonType::Leave) {
                fault("the way out is on the left");
            }
            if (left->ButtonType == EventButtonType::Battle &&
                !(left->ActionGive && !left->ActionGive->BattleId.empty() && left->IsBreak)) {
                fault("a fight names no enemy or does not end the event");
            }
        }
        if (const auto& right = step->StepVariant2; right && right->ButtonType != EventButtonType::None &&
                                                    right->ButtonType != EventButtonType::Leave) {
            fault("the right button is not the way out");
        }
        for (const auto* side : {&step->StepVariant1, &step->StepVariant2}) {
            cardTakes += *side && (*side)->ActionTake && (*side)->ActionTake->ShowCardsAmount > 0 ? 1 : 0;
        }
    }
    // A second take would deal cards that the hero does not hold; a replacement is a give.
    if (cardTakes > 1) {
        fault("it takes cards twice");
    }
}

}  // namespace

ContentProblems ProblemsOf(const LevelConfig& level) {
    ContentProblems problems;
    if (level.Rounds < FewestLaps || level.Rounds > MostLaps) {
        problems.push_back(fmt::format("{} laps, not {} to {}", level.Rounds, FewestLaps, MostLaps));
    }
    if (!engine::EnumName(level.ResourceGroup).starts_with("location")) {
        problems.push_back(
            fmt::format("the board's group {} is not a location's", engine::EnumName(level.ResourceGroup)));
    }
    const std::pair<const char*, const std::string*> names[] = {
        {"FieldName", &level.FieldName},
        {"PlayerPinViewName", &level.PlayerPinViewName},
        {"FieldConfig", &level.FieldConfig},
        {"RoundRewardsConfig", &level.RoundRewardsConfig},
        {"StartRewardsConfig", &level.StartRewardsConfig},
        {"BattlesConfig", &level.BattlesConfig},
        {"MiniBossesBattleConfig", &level.MiniBossesBattleConfig},
        {"BossesConfig", &level.BossesConfig},
        {"ChangeStatsConfig", &level.ChangeStatsConfig},
        {"EventsConfig", &level.EventsConfig},
        {"HealEventsConfig", &level.HealEventsConfig},
        {"MiniGamesConfig", &level.MiniGamesConfig},
    };
    for (const auto& [key, name] : names) {
        if (name->empty()) {
            problems.push_back(fmt::format("it names no {}", key));
        }
    }
    return problems;
}

ContentProblems MissingTemplatesOf(const LevelConfig& level, const engine::Catalogue& catalogue) {
    const std::pair<const char*, const std::string*> names[] = {
        {"FieldName", &level.FieldName},       {"PlayerPinViewName", &level.PlayerPinViewName},
        {"EnemyChip", &level.EnemyChip},       {"MiniBossChip", &level.MiniBossChip},
        {"BossChip", &level.BossChip},         {"ChangeStatsChip", &level.ChangeStatsChip},
        {"EventChip", &level.EventChip},       {"EventHealChip", &level.EventHealChip},
        {"MiniGameChip", &level.MiniGameChip}, {"StartChip", &level.StartChip},
    };
    ContentProblems problems;
    for (const auto& [key, name] : names) {
        if (!catalogue.Contains(engine::AssetKind::Template, *name)) {
            problems.push_back(fmt::format("its {} \"{}\" is no template of the content", key, *name));
        }
    }
    return problems;
}

ContentProblems MissingFilesOf(const LevelConfig& level,
                               const std::function<bool(const std::string&)>& exists) {
    ContentProblems problems;
    for (const std::string* name :
         {&level.FieldConfig, &level.RoundRewardsConfig, &level.StartRewardsConfig, &level.BattlesConfig,
          &level.MiniBossesBattleConfig, &level.BossesConfig, &level.ChangeStatsConfig, &level.EventsConfig,
          &level.HealEventsConfig, &level.MiniGamesConfig}) {
        if (!exists(*name)) {
            problems.push_back(
                fmt::format("it names the file \"{}\", which is neither shipped nor updated", *name));
        }
    }
    return problems;
}

ContentProblems ProblemsOf(const FieldModel& field, const LevelConfig& level) {
    ContentProblems problems;
    if (field.Seeds.empty()) {
        problems.emplace_back("there is no seed");
    }
    std::set<int> numbers;
    std::size_t cells = 0;
    const std::vector<CellPropertyType> cellTypes = engine::EnumValues<CellPropertyType>();
    for (const SeedModel& seed : field.Seeds) {
        const auto fault = [&](std::string_view what) {
            problems.push_back(fmt::format("seed {}: {}", seed.Seed, what));
        };
        if (!numbers.insert(seed.Seed).second) {
            fault("its number is taken");
        }
        if (seed.DiceRolls.empty()) {
            fault("it has no rolls");
        }
        if (std::ranges::any_of(seed.DiceRolls, [](int roll) { return roll < 1 || roll > 6; })) {
            fault("a roll is not a die's");
        }
        if (std::ssize(seed.Field) != level.Rounds) {
            fault(fmt::format("{} rows for {} laps", seed.Field.size(), level.Rounds));
        }
        // The statistics resolve the start cell once more on every lap.
        std::map<CellPropertyType, int> counts{{Start, 2 * level.Rounds}};
        for (const std::vector<CellPropertyType>& row : seed.Field) {
            cells = cells == 0 ? row.size() : cells;
            if (row.size() != cells || std::ssize(row) < FewestCells || std::ssize(row) > MostCells) {
                fault(fmt::format("a row of {} cells, where the board has {} to {}, the same on every lap",
                                  row.size(), FewestCells, MostCells));
            }
            if (row.empty() || row.front() != Start) {
                fault("a row does not begin with the start");
            }
            for (const CellPropertyType type : row) {
                if (type == None || type == Boss || std::ranges::find(cellTypes, type) == cellTypes.end()) {
                    fault(fmt::format("a cell holds {}", static_cast<int>(type)));
                }
                counts[type] += type == Start ? 0 : 1;
            }
        }
        const Flow* flow = field.Flows.Find(seed.FlowId);
        if (!flow) {
            fault(fmt::format("there is no flow {}", seed.FlowId));
            continue;
        }
        for (const auto& [type, count] : counts) {
            const auto* lists = flow->Find(type);
            if ((lists ? std::ssize(*lists) : 0) < count) {
                fault(fmt::format("its flow runs out of {}", engine::EnumName(type)));
            }
            for (const auto& ids : lists ? *lists : std::vector<std::vector<std::string>>{}) {
                if (ids.empty()) {
                    fault(fmt::format("its flow has an empty list of {}", engine::EnumName(type)));
                }
            }
        }
    }
    return problems;
}

ContentProblems ProblemsOf(const RoundRewardModels& file, const LevelConfig& level) {
    if (std::ssize(file.RoundRewards) < level.Rounds) {
        return {fmt::format("{} round rewards for {} laps", file.RoundRewards.size(), level.Rounds)};
    }
    return {};
}

ContentProblems ProblemsOf(const BattleBossModels& file, const LevelConfig&) {
    ContentProblems problems;
    if (file.Bosses.empty()) {
        problems.emplace_back("there is no boss");
    }
    for (const auto& boss : file.Bosses) {
        CheckFighter(boss.get(), "boss", problems, BossTypes);
    }
    return problems;
}

ContentProblems ProblemsOf(const BattleEnemyModels& file, const LevelConfig&) {
    ContentProblems problems;
    for (const auto& enemy : file.BattleEnemies) {
        CheckFighter(enemy.get(), "enemy", problems);
    }
    return problems;
}

ContentProblems ProblemsOf(const BattleMiniBossModels& file, const LevelConfig&) {
    ContentProblems problems;
    for (const auto& boss : file.MiniBosses) {
        CheckFighter(boss.get(), "mini-boss", problems);
        if (boss && boss->ShowCardsAmount != 0 && boss->ShowCardsAmount != 3) {
            problems.push_back(
                fmt::format("the mini-boss {} offers {} cards, not 0 or 3", boss->Id, boss->ShowCardsAmount));
        }
    }
    return problems;
}

ContentProblems ProblemsOf(const EventModels& file, const LevelConfig&) {
    ContentProblems problems;
    std::set<EventType> types;
    const EventModel* merchant = nullptr;
    bool nest = false;
    for (const auto& event : file.Events) {
        CheckEvent(event.get(), problems);
        if (event) {
            types.insert(event->Type);
            merchant = event->Id == "EventMerchant" ? event.get() : merchant;
            nest = nest || event->Id == "EventNest";
        }
    }
    if (types.size() != engine::EnumValues<EventType>().size()) {
        problems.push_back(
            fmt::format("{} types of event, not {}", types.size(), engine::EnumValues<EventType>().size()));
    }
    if (!nest) {
        problems.emplace_back("there is no EventNest");
    }
    if (!merchant || merchant->Steps.empty() || !merchant->Steps.front() ||
        !(merchant->Steps.front()->StepVariant1 && merchant->Steps.front()->StepVariant1->ActionTake)) {
        problems.emplace_back("there is no EventMerchant that begins with a take");
    }
    return problems;
}

ContentProblems ProblemsOf(const HealEventModels& file, const LevelConfig&) {
    ContentProblems problems;
    for (const auto& event : file.Events) {
        CheckEvent(event.get(), problems);
    }
    return problems;
}

ContentProblems ProblemsOf(const MiniGameModels& file, const LevelConfig&) {
    std::set<MiniGameEventType> games;
    for (const auto& game : file.MiniGames) {
        if (game) {
            games.insert(game->Type);
        }
    }
    if (games != std::set{MiniGameEventType::LudwigsTreasure, MiniGameEventType::TreasureOfLuck,
                          MiniGameEventType::SuccessfulMerchant, MiniGameEventType::FortuneWheel}) {
        return {"the mini-games are not the four"};
    }
    return {};
}

}  // namespace moraine
