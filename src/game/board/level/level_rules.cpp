/*
 * Judges a level file and the field files it names, and returns each broken rule as a line of
 * text; an empty list means that no rule was broken. The checks gather problems instead of
 * stopping at the first, so one reading can name several faults. The level file is checked for its
 * own values, its templates and its files, and each kind of field file has its own ProblemsOf
 * overload. The field is also measured against the board, whose points BoardPointsOf counts from
 * the template.
 */
#include "game/board/level/level_rules.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/data/enum_names.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node_description.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/board/views/field_view_controller.hpp"

namespace moraine {
namespace {

using enum CellPropertyType;

// The types that an enemy or a mini-boss may have; Boss is left out here and added only for the
// bosses' file.
const std::set<EnemyType> FightingTypes{EnemyType::Warrior, EnemyType::Mage,         EnemyType::Rouge,
                                        EnemyType::Archer,  EnemyType::MoraineEnemy, EnemyType::Mimic};

// A location's boss is drawn for it, though any fighter may stand in for one.
const std::set<EnemyType> BossTypes = [] {
    // FightingTypes has to stay defined above: globals of one file are initialised in order of
    // definition, and an earlier copy would read a set that is not yet constructed.
    std::set<EnemyType> types = FightingTypes;
    types.insert(EnemyType::Boss);
    return types;
}();

// A fighter is drawn with the template named after its type.
void CheckFighter(const BattleEnemyModel* enemy, std::string_view kind, ContentProblems& problems,
                  const std::set<EnemyType>& types = FightingTypes) {
    // Null is ruled out first, since the other branch reads the type and the id.
    if (!enemy) {
        problems.push_back(fmt::format("a {} is null", kind));
    } else if (!types.contains(enemy->Type)) {
        problems.push_back(fmt::format("the {} {} is a {}, which has no template to fight with", kind,
                                       enemy->Id, engine::EnumName(enemy->Type)));
    }
}

// The dialog shrinks a step's cards into the room of three; past this many they are specks.
constexpr std::size_t MostStatChangesInAStep = 100;

// The dialog has the fight or agreement button on the left and the way out on the right: a button on the
// other side would act as the choice that the other side names.
void CheckEvent(const EventModel* event, ContentProblems& problems) {
    // Nothing more can be checked here, and the helper below reads the event's id.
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
    // Counted over the whole event, both sides of every step. One step whose two sides each take
    // cards already makes two, though the player chooses only one of them.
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
            // Only the give is looked at: an enemy named in the take does not satisfy the rule.
            if (left->ButtonType == EventButtonType::Battle &&
                !(left->ActionGive && !left->ActionGive->BattleId.empty())) {
                fault("a fight names no enemy");
            }
        }
        // A right side with no button passes, as does a missing right side.
        if (const auto& right = step->StepVariant2; right && right->ButtonType != EventButtonType::None &&
                                                    right->ButtonType != EventButtonType::Leave) {
            fault("the right button is not the way out");
        }
        // Starts again for each step and adds up the gives and takes of both sides. A left give of
        // 60 and a right take of 41 make 101 and are reported; 100 in all still pass.
        std::size_t statChanges = 0;
        // Pointers to the optionals spare a copy of each side; the first dereference reaches the
        // optional, which may be empty, and the second its value.
        for (const auto* side : {&step->StepVariant1, &step->StepVariant2}) {
            if (!*side) {
                continue;
            }
            // The conditional binds last, so a side adds one whatever its amount: a take of three
            // cards counts once.
            cardTakes += (*side)->ActionTake && (*side)->ActionTake->ShowCardsAmount > 0 ? 1 : 0;
            for (const auto* action : {&(*side)->ActionGive, &(*side)->ActionTake}) {
                statChanges += *action ? (*action)->ChangeStatsIds.size() : 0;
            }
        }
        if (statChanges > MostStatChangesInAStep) {
            fault(fmt::format("a step offers {} stat changes, more than the {} that the dialog can show",
                              statChanges, MostStatChangesInAStep));
        }
    }
    // A second take would deal cards that the hero does not hold; a replacement is a give.
    if (cardTakes > 1) {
        fault("it takes cards twice");
    }
}

}  // namespace

// Looks only at the values of the level file itself, so it needs neither the catalogue nor the
// other files.
ContentProblems ProblemsOf(const LevelConfig& level) {
    ContentProblems problems;
    // The boss comes in the last lap, which a level of no laps never reaches.
    if (level.Rounds < 1) {
        problems.push_back(fmt::format("{} laps", level.Rounds));
    }
    // The rule rests on the enumerator's spelling: a new location's group must have a name that
    // begins with this prefix.
    if (!engine::EnumName(level.ResourceGroup).starts_with("location")) {
        problems.push_back(
            fmt::format("the board's group {} is not a location's", engine::EnumName(level.ResourceGroup)));
    }
    // The first argument only carries the record type of the file, which does not matter for an
    // empty name.
    ForEachFieldFile(level, [&problems](auto, const char* key, const std::string& name) {
        if (name.empty()) {
            problems.push_back(fmt::format("it names no {}", key));
        }
    });
    return problems;
}

ContentProblems MissingTemplatesOf(const LevelConfig& level, engine::Catalogue& catalogue) {
    // Each entry points at the level's own member instead of copying it, which lets the loop tell
    // FieldName apart by its address.
    const std::pair<const char*, const std::string*> names[] = {
        {"FieldName", &level.FieldName},       {"PlayerPinViewName", &level.PlayerPinViewName},
        {"EnemyChip", &level.EnemyChip},       {"MiniBossChip", &level.MiniBossChip},
        {"BossChip", &level.BossChip},         {"ChangeStatsChip", &level.ChangeStatsChip},
        {"EventChip", &level.EventChip},       {"EventHealChip", &level.EventHealChip},
        {"MiniGameChip", &level.MiniGameChip}, {"StartChip", &level.StartChip},
    };
    ContentProblems problems;
    // Each name gets at most one problem, the first that applies, so the board is examined only
    // once its name is known to be a template.
    for (const auto& [key, name] : names) {
        if (name->empty()) {
            problems.push_back(fmt::format("it names no {}", key));
        } else if (!catalogue.Contains(engine::AssetKind::Template, *name)) {
            problems.push_back(fmt::format("its {} \"{}\" is no template of the content", key, *name));
        } else if (name == &level.FieldName && !BoardPointsOf(level, catalogue)) {
            problems.push_back(fmt::format("its FieldName \"{}\" is no board of the group {}",
                                           level.FieldName, engine::EnumName(level.ResourceGroup)));
        }
    }
    return problems;
}

// The caller supplies the test for a file, which keeps this check apart from the resource manager.
ContentProblems MissingFilesOf(const LevelConfig& level,
                               const std::function<bool(const std::string&)>& exists) {
    ContentProblems problems;
    // An empty name is the level file's own fault.
    ForEachFieldFile(level, [&](auto, const char*, const std::string& name) {
        if (!name.empty() && !exists(name)) {
            problems.push_back(
                fmt::format("it names the file \"{}\", which is neither shipped nor updated", name));
        }
    });
    return problems;
}

// None means that the group lacks the template or that the template has no FieldViewController;
// zero means a board without points. Callers have to keep the two apart.
std::optional<int> BoardPointsOf(const LevelConfig& level, engine::Catalogue& catalogue) {
    const std::string group(engine::EnumName(level.ResourceGroup));
    // The whole location is compared, so a template of the same name in another group does not
    // count as this level's board.
    const engine::AssetLocation board{level.FieldName, group, engine::AssetKind::Template};
    const std::vector<engine::AssetLocation> assets = catalogue.Locate(group);
    if (std::ranges::find(assets, board) == assets.end()) {
        return std::nullopt;
    }
    const auto asset =
        engine::AssetCast<engine::TemplateAsset>(catalogue.Require(board.Kind, board.Address, group));
    for (const engine::ComponentDescription& component : engine::Describe(*asset)->Components) {
        // A throwaway instance is made only to learn the component's class. A type without a maker
        // gives null, which the cast below passes on as null, so that component is skipped.
        const auto made = component.Type->Make ? component.Type->Make() : nullptr;
        if (!dynamic_cast<const FieldViewController*>(made.get())) {
            continue;
        }
        // As the board counts its points when it is made: an empty entry is skipped.
        int points = 0;
        for (const engine::FieldDescription& field : component.Fields) {
            if (field.Name == "cellPointViews" && field.Value.IsArray()) {
                // Entries that are not strings are left out too: of "a", "" and "b", two count. A
                // field that is no array leaves the count at zero.
                points = static_cast<int>(std::ranges::count_if(
                    field.Value.Items(),
                    [](const engine::Json& entry) { return entry.IsString() && !entry.AsString().empty(); }));
            }
        }
        // The first controller found decides, even when it has no points.
        return points;
    }
    return std::nullopt;
}

// Checks that each seed can be dealt to the end: its rolls, its rows against the laps and the
// board, and then its flow against the cells that those rows hold.
ContentProblems ProblemsOf(const FieldModel& field, const LevelConfig& level, engine::Catalogue& catalogue) {
    ContentProblems problems;
    if (field.Seeds.empty()) {
        problems.emplace_back("there is no seed");
    }
    // A board of no points reads no row; a level without a board is refused for its level file.
    const std::optional<int> points = BoardPointsOf(level, catalogue);
    std::set<int> numbers;
    // A cell may hold a number that no enumerator has, so membership is tested against the named
    // values.
    const std::vector<CellPropertyType> cellTypes = engine::EnumValues<CellPropertyType>();
    for (const SeedModel& seed : field.Seeds) {
        const auto fault = [&](std::string_view what) {
            problems.push_back(fmt::format("seed {}: {}", seed.Seed, what));
        };
        // The dice find a seed's rolls by its place among the numbers.
        if (!numbers.insert(seed.Seed).second) {
            fault("its number is taken");
        }
        // One bad roll or several give a single problem for the seed; an empty list of rolls
        // passes.
        if (std::ranges::any_of(seed.DiceRolls, [](int roll) { return roll < 1 || roll > 6; })) {
            fault("a roll is not a die's");
        }
        // The signed size avoids comparing an unsigned number with the int of laps. Surplus rows
        // pass here, but their cells still count towards what the flow must supply.
        if (std::ssize(seed.Field) < level.Rounds) {
            fault(fmt::format("{} rows for {} laps", seed.Field.size(), level.Rounds));
        }
        // The statistics resolve the start cell once more on every lap.
        std::map<CellPropertyType, int> counts{{Start, Checked::Multiply(level.Rounds, 2)}};
        for (const std::vector<CellPropertyType>& row : seed.Field) {
            // A cell of the row beyond the board's points is never read.
            const auto read = points ? std::min(std::ssize(row), std::ptrdiff_t{*points}) : std::ssize(row);
            // A board of 20 points reads 20 cells of a row of 24. A row of 18 is reported and its
            // 18 cells are still checked.
            if (points && std::ssize(row) < *points) {
                fault(fmt::format("a row of {} cells, where the board has {} points", row.size(), *points));
            }
            // The boss replaces the start in the last lap, and each lap ends on passing it.
            if (row.empty() || row.front() != Start) {
                // The test for an empty row comes first, because front() must not be called on
                // one.
                fault("a row does not begin with the start");
            }
            // The count read never exceeds the row's size, as first() requires.
            for (const CellPropertyType type : std::span(row).first(static_cast<std::size_t>(read))) {
                if (type == None || type == Boss || std::ranges::find(cellTypes, type) == cellTypes.end()) {
                    // Printed as a number, since the value may have no name.
                    fault(fmt::format("a cell holds {}", static_cast<int>(type)));
                }
                // Start cells add nothing, because their need was set from the laps above: three
                // laps ask for six entries, however many starts the rows hold.
                counts[type] += type == Start ? 0 : 1;
            }
        }
        const Flow* flow = field.Flows.Find(seed.FlowId);
        if (!flow) {
            fault(fmt::format("there is no flow {}", seed.FlowId));
            // Without a flow the checks below have nothing to read; the remaining seeds are still
            // judged.
            continue;
        }
        for (const auto& [type, count] : counts) {
            const auto* lists = flow->Find(type);
            // A type missing from the flow counts as no lists, so six cells of a type need at
            // least six lists of it. Types that appear in no cell that is read are not asked for,
            // apart from Start.
            if ((lists ? std::ssize(*lists) : 0) < count) {
                fault(fmt::format("its flow runs out of {}", engine::EnumName(type)));
            }
            // Every list of the type is looked at, also those past the number needed. The
            // conditional yields a temporary, which the range-for keeps alive for the whole loop.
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
    // Only a shortage counts, despite the message: four rewards for five laps are reported, six
    // are not.
    if (std::ssize(file.RoundRewards) < level.Rounds) {
        return {fmt::format("Round reward models count {} isn't equal to level config value {}",
                            file.RoundRewards.size(), level.Rounds)};
    }
    return {};
}

ContentProblems ProblemsOf(const BattleBossModels& file, const LevelConfig&) {
    ContentProblems problems;
    // Unlike the enemies and mini-bosses, whose lists may be empty, a level needs at least one
    // boss.
    if (file.Bosses.empty()) {
        problems.emplace_back("there is no boss");
    }
    for (const auto& boss : file.Bosses) {
        // The wider set lets a boss be of the type Boss or of any fighting type.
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
    }
    return problems;
}

ContentProblems ProblemsOf(const EventModels& file, const LevelConfig&) {
    ContentProblems problems;
    // Both are found by id, not by type, and over the whole file, so their order does not matter.
    bool merchant = false;
    bool nest = false;
    for (const auto& event : file.Events) {
        CheckEvent(event.get(), problems);
        // A null event has been reported by the call above and is passed over here.
        merchant = merchant || (event && event->Id == "EventMerchant");
        nest = nest || (event && event->Id == "EventNest");
    }
    // The merchant gives way to the nest for a hero who holds too few cards to trade.
    if (merchant && !nest) {
        problems.emplace_back("there is an EventMerchant and no EventNest");
    }
    return problems;
}

ContentProblems ProblemsOf(const HealEventModels& file, const LevelConfig&) {
    ContentProblems problems;
    for (const auto& event : file.Events) {
        // A heal event is judged as its base, by the same dialog rules; the merchant and nest pair
        // is not asked for here.
        CheckEvent(event.get(), problems);
    }
    return problems;
}

ContentProblems ProblemsOf(const MiniGameModels& file, const LevelConfig&) {
    // The gold chest has no window: its cell would do nothing.
    const std::set<MiniGameEventType> games{
        MiniGameEventType::LudwigsTreasure, MiniGameEventType::TreasureOfLuck,
        MiniGameEventType::SuccessfulMerchant, MiniGameEventType::FortuneWheel};
    ContentProblems problems;
    for (const auto& game : file.MiniGames) {
        if (!game) {
            problems.emplace_back("a mini-game is null");
        } else if (!games.contains(game->Type)) {
            problems.push_back(fmt::format("the mini-game {} is of the type {}, which the game does not have",
                                           game->Id, static_cast<int>(game->Type)));
        }
    }
    return problems;
}

}  // namespace moraine
