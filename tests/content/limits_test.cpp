#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "game/board/level/level_rules.hpp"
#include "tests/content/balance_rules.hpp"
#include "tests/content/shipped_content.hpp"
#include "tests/support/every_table.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using enum CellPropertyType;

class ShippedLimits : public testing::Test {
protected:
    const ShippedContent& Content = ShippedContent::Get();
    const MoraineSystemModel& Model = *Content.Model;
};

// The rules that a soft update's copy is held to as well (content_rules.hpp, level_rules.hpp), and our own
// balance, which only the shipped tables keep.
TEST_F(ShippedLimits, EveryTableAndLevelFileKeepsTheRulesOfTheGameAndOurBalance) {
    const auto both = [](const auto& table, const auto&... given) {
        ContentProblems problems = ProblemsOfAny(table, given...);
        if constexpr (requires { BalanceProblemsOf(table); }) {
            std::ranges::move(BalanceProblemsOf(table), std::back_inserter(problems));
        }
        return problems;
    };
    EXPECT_THAT(OfEveryTable(Model, both), IsEmpty());
    EXPECT_THAT(ProblemsOfNewUser(*Content.NewUser), IsEmpty());
    EXPECT_THAT(BalanceProblemsOfNewUser(*Content.NewUser), IsEmpty());
    for (const ShippedLocation& location : Content.Locations) {
        EXPECT_THAT(location.Problems, IsEmpty()) << "location " << location.Index;
        EXPECT_THAT(location.BalanceProblems, IsEmpty()) << "location " << location.Index;
    }
}

TEST_F(ShippedLimits, LocationsAreNumberedInOrderAndTheLastHasNoChest) {
    const auto& locations = Model.LocationsModel.Locations;
    ASSERT_EQ(locations.size(), 5u);
    ASSERT_EQ(Content.Locations.size(), locations.size());
    std::set<int> chests;
    for (const LocationRewardModel& chest : Model.LocationsModel.LocationsRewards) {
        chests.insert(chest.LocationIndex);
    }
    EXPECT_EQ(chests, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ShippedLimits, EverySeedDealsAFullBoardAndItsFlowCannotRunOut) {
    for (const ShippedLocation& location : Content.Locations) {
        SCOPED_TRACE(fmt::format("location {}", location.Index));
        // The rest of the seeds' rules are those of the field file.
        EXPECT_THAT(location.Cells, AllOf(Ge(20), Le(28)));
        EXPECT_GE(location.Field.Seeds.size(), location.Index == 0 ? 1u : 2u);
        EXPECT_EQ(location.RoundRewards.size(), static_cast<std::size_t>(location.Config.Rounds));
        for (const SeedModel& seed : location.Field.Seeds) {
            for (const std::vector<CellPropertyType>& row : seed.Field) {
                EXPECT_EQ(row.size(), static_cast<std::size_t>(location.Cells)) << "seed " << seed.Seed;
            }
        }
    }
}

TEST_F(ShippedLimits, EveryLocationHasABossThatTheLevelFinds) {
    for (const ShippedLocation& location : Content.Locations) {
        ASSERT_NE(location.Boss, nullptr) << "location " << location.Index;
        // Each location's boss is the one drawn for it.
        EXPECT_EQ(location.Boss->Type, EnemyType::Boss) << location.Boss->Id;
    }
}

// How many cards of each rarity the wheel, the merchant's reels and an offer of three can ask for at once.
std::map<CardRarity, int> CardsAskedFor(const MoraineSystemModel& model) {
    const WheelOfFortuneConfig& wheel = model.WheelOfFortuneConfig;
    const LuckyMerchantConfig& merchant = model.LuckyMerchantConfig;
    const auto most = [](float wheelAmount, float reelChance) {
        return std::max({static_cast<int>(wheelAmount), static_cast<int>(reelChance * 10), 3});
    };
    return {{CardRarity::Common, most(wheel.CommonAmount, merchant.CommonChance)},
            {CardRarity::Epic, most(wheel.EpicAmount, merchant.EpicChance)},
            {CardRarity::Legendary, most(wheel.LegendaryAmount, merchant.LegendaryChance)}};
}

TEST_F(ShippedLimits, ThereAreEnoughEndlessCardsForTheWheelAndTheMerchant) {
    EXPECT_GE(Model.CardsModel.Cards.size(), 36u);
    std::map<CardRarity, int> endless;
    for (const CardModel& card : Model.CardsModel.Cards) {
        endless[card.Rarity] += card.Infinity ? 1 : 0;
    }
    // When the hero holds every card that leaves the deck, a deal falls back on the placeholders of its
    // rarity.
    for (const CardModel& card : Model.CardsModel.PlaceholderCards) {
        ++endless[card.Rarity];
    }
    for (const auto& [rarity, asked] : CardsAskedFor(Model)) {
        EXPECT_GE(endless[rarity], asked) << engine::EnumName(rarity);
    }
}

// The most experience that one model can give.
int ExperienceOf(const ShippedLocation& location, CellPropertyType type, const std::string& id) {
    const auto change = [&location](const std::vector<std::string>& ids) {
        int most = 0;
        for (const std::string& changeId : ids) {
            most = std::max(most, location.ChangeStats.At(changeId)->Exp);
        }
        return most;
    };
    const auto event = [&](const EventModel& model) {
        int exp = 0;
        for (const std::optional<EventStepModel>& step : model.Steps) {
            int most = 0;
            for (const auto* side : {&step->StepVariant1, &step->StepVariant2}) {
                if (*side && (*side)->ActionGive) {
                    const EventAction& give = *(*side)->ActionGive;
                    const auto battle = location.Battles.GetOr(give.BattleId);
                    most = std::max(most, (battle ? battle->Exp : 0) + change(give.ChangeStatsIds));
                }
            }
            exp += most;
        }
        return exp;
    };
    switch (type) {
        case Start:
            return location.StartRewards.At(id)->Exp;
        case ChangeStats:
            return location.ChangeStats.At(id)->Exp;
        case EventHeal:
            return event(*location.HealEvents.At(id));
        case Event:
            return event(*location.Events.At(id));
        case Enemy:
            return location.Battles.At(id)->Exp;
        case MiniBoss:
            return location.MiniBosses.At(id)->Exp;
        default:
            return 0;
    }
}

// The most experience that a run of the location could collect. A level uses up its flow's lists in order,
// one for each cell that it resolves, so it can take no more than the richest of each of the first lists.
std::int64_t MostExperience(const ShippedLocation& location) {
    std::int64_t richest = 0;
    for (const SeedModel& seed : location.Field.Seeds) {
        std::map<CellPropertyType, int> cells{{Start, 2 * location.Config.Rounds}};
        for (const std::vector<CellPropertyType>& row : seed.Field) {
            for (const CellPropertyType type : row) {
                cells[type] += type == Start ? 0 : 1;
            }
        }
        std::int64_t exp = location.Boss->Exp;
        for (const auto& [type, count] : cells) {
            const auto& lists = location.Field.Flows.At(seed.FlowId).At(type);
            for (int index = 0; index < count && index < std::ssize(lists); ++index) {
                int most = 0;
                for (const std::string& id : lists[index]) {
                    most = std::max(most, ExperienceOf(location, type, id));
                }
                exp += most;
            }
        }
        for (const auto& reward : location.RoundRewards) {
            exp += static_cast<const RoundRewardModel&>(*reward).Exp;
        }
        richest = std::max(richest, exp);
    }
    return richest;
}

TEST_F(ShippedLimits, UpgradeRankAndProgressionTablesCoverEveryRun) {
    const UpgradesModel& upgrades = Model.UpgradesModel;
    EXPECT_EQ(upgrades.Ranks.size(), upgrades.Upgrades.size() + 1);
    std::int64_t total = 0;
    for (const CoreProgressionLevelModel& level : Model.CoreProgressionModel.Levels) {
        total += level.Exp;
    }
    for (const ShippedLocation& location : Content.Locations) {
        EXPECT_GT(total, MostExperience(location)) << "location " << location.Index;
    }
}

// The configuration's name fallback drops the last "_" part of a name, so these would stand in for others.
TEST_F(ShippedLimits, NoConfigurationFileIsNamedLikeAShortenedOne) {
    const ScreenRig rig;
    std::vector<std::string> names;
    for (const engine::AssetLocation& asset : engine::Catalogue::Current().Locate("configs")) {
        names.push_back(asset.Address);
    }
    EXPECT_THAT(names, Contains("cards"));
    for (const char* shortened : {"ab", "core", "meta", "wheel", "wheel_of", "luck", "lucky", "ludwig"}) {
        EXPECT_THAT(names, Not(Contains(shortened)));
    }
}

}  // namespace
}  // namespace moraine::test
