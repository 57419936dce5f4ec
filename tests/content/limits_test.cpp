#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "tests/content/shipped_content.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using enum CellPropertyType;

const std::set<EnemyType> FightingTypes{EnemyType::Warrior, EnemyType::Mage,         EnemyType::Rouge,
                                        EnemyType::Archer,  EnemyType::MoraineEnemy, EnemyType::Mimic};

// Cards whose own effect the fight never reads: it acts through stats, skills, `Heal` and `Fury` only.
const std::set<CardName> IdleCardNames{CardName::BonusProjectile, CardName::Lifesteal, CardName::Ricochet,
                                       CardName::DoubleXP, CardName::MoreAcorns};

const std::set<CardName> SkillNames{CardName::Fireball,    CardName::Lightning, CardName::BackAttack,
                                    CardName::MiniRockets, CardName::Mine,      CardName::CritHeal};

class ShippedLimits : public testing::Test {
protected:
    const ShippedContent& Content = ShippedContent::Get();
    const MoraineSystemModel& Model = *Content.Model;
};

TEST_F(ShippedLimits, LocationsAreNumberedInOrderAndTheLastHasNoChest) {
    const auto& locations = Model.LocationsModel.Locations;
    ASSERT_EQ(locations.size(), 5u);
    ASSERT_EQ(Content.Locations.size(), locations.size());
    for (int index = 0; index < std::ssize(locations); ++index) {
        EXPECT_EQ(locations[index].Index, index);
        EXPECT_NE(locations[index].Quantity, 0) << index;
    }
    std::set<int> chests;
    for (const LocationRewardModel& chest : Model.LocationsModel.LocationsRewards) {
        EXPECT_TRUE(chests.insert(chest.LocationIndex).second) << chest.LocationIndex;
        EXPECT_THAT(chest.Reward.rewards, Not(IsEmpty())) << chest.LocationIndex;
    }
    EXPECT_EQ(chests, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ShippedLimits, EverySeedDealsAFullBoardAndItsFlowCannotRunOut) {
    for (const ShippedLocation& location : Content.Locations) {
        SCOPED_TRACE(fmt::format("location {}", location.Index));
        const int laps = location.Config.Rounds;
        EXPECT_THAT(laps, AllOf(Ge(2), Le(4)));
        EXPECT_THAT(location.Cells, AllOf(Ge(20), Le(28)));
        EXPECT_GE(location.Field.Seeds.size(), location.Index == 0 ? 1u : 2u);
        EXPECT_EQ(location.RoundRewards.size(), static_cast<std::size_t>(laps));
        for (const SeedModel& seed : location.Field.Seeds) {
            SCOPED_TRACE(fmt::format("seed {}", seed.Seed));
            EXPECT_THAT(seed.DiceRolls, Not(IsEmpty()));
            EXPECT_THAT(seed.DiceRolls, Each(AllOf(Ge(1), Le(6))));
            ASSERT_EQ(seed.Field.size(), static_cast<std::size_t>(laps));
            std::map<CellPropertyType, int> cells;
            for (const std::vector<CellPropertyType>& row : seed.Field) {
                ASSERT_EQ(row.size(), static_cast<std::size_t>(location.Cells));
                EXPECT_EQ(row.front(), Start);
                EXPECT_THAT(row, Each(AllOf(Ne(None), Ne(Boss))));
                for (const CellPropertyType type : row) {
                    ++cells[type];
                }
            }
            // The statistics resolve the start cell once more on every lap.
            cells[Start] = 2 * laps;
            const Flow* flow = location.Field.Flows.Find(seed.FlowId);
            ASSERT_NE(flow, nullptr);
            for (const auto& [type, count] : cells) {
                const auto* lists = flow->Find(type);
                EXPECT_GE(lists ? std::ssize(*lists) : 0, count) << engine::EnumName(type);
            }
        }
    }
}

TEST_F(ShippedLimits, FightsUseTheSixEnemiesAndMiniBossesOfferNoneOrThree) {
    EXPECT_THAT(Model.CoreModel.RoundsLimit, AllOf(Ge(2), Le(100)));
    EXPECT_THAT(Model.CoreModel.GameSpeedMultipliers, AllOf(Not(IsEmpty()), Each(Ge(1.0f))));
    for (const ShippedLocation& location : Content.Locations) {
        SCOPED_TRACE(fmt::format("location {}", location.Index));
        ASSERT_NE(location.Boss, nullptr);
        // Each location's boss is the one drawn for it.
        EXPECT_EQ(location.Boss->Type, EnemyType::Boss) << location.Boss->Id;
        for (const auto& [id, enemy] : location.Battles) {
            EXPECT_TRUE(FightingTypes.contains(enemy->Type)) << id;
        }
        for (const auto& [id, boss] : location.MiniBosses) {
            EXPECT_TRUE(FightingTypes.contains(boss->Type)) << id;
            EXPECT_THAT(boss->ShowCardsAmount, AnyOf(0, 3)) << id;
        }
        std::set<MiniGameEventType> games;
        for (const auto& [id, game] : location.MiniGames) {
            games.insert(game->Type);
        }
        EXPECT_EQ(games, (std::set{MiniGameEventType::LudwigsTreasure, MiniGameEventType::TreasureOfLuck,
                                   MiniGameEventType::SuccessfulMerchant, MiniGameEventType::FortuneWheel}));
    }
}

// The dialog has the fight or agreement button on the left and the way out on the right.
void ExpectSoundEvent(const EventModel& event) {
    SCOPED_TRACE(event.Id);
    EXPECT_THAT(event.Steps, Not(IsEmpty()));
    int cardTakes = 0;
    for (const std::optional<EventStepModel>& step : event.Steps) {
        ASSERT_TRUE(step);
        if (const auto& left = step->StepVariant1) {
            EXPECT_NE(left->ButtonType, EventButtonType::Leave);
            if (left->ButtonType == EventButtonType::Battle) {
                EXPECT_TRUE(left->ActionGive && !left->ActionGive->BattleId.empty());
                EXPECT_TRUE(left->IsBreak);
            }
        }
        if (const auto& right = step->StepVariant2) {
            EXPECT_THAT(right->ButtonType, AnyOf(EventButtonType::None, EventButtonType::Leave));
        }
        for (const auto* side : {&step->StepVariant1, &step->StepVariant2}) {
            if (*side && (*side)->ActionTake && (*side)->ActionTake->ShowCardsAmount > 0) {
                ++cardTakes;
            }
        }
    }
    // A second take would deal cards that the hero does not hold; a replacement is a give.
    EXPECT_LE(cardTakes, 1);
}

TEST_F(ShippedLimits, EventsHaveTheirButtonsWhereTheDialogExpectsThem) {
    for (const ShippedLocation& location : Content.Locations) {
        SCOPED_TRACE(fmt::format("location {}", location.Index));
        std::set<EventType> types;
        for (const auto& [_, event] : location.Events) {
            ExpectSoundEvent(*event);
            types.insert(event->Type);
        }
        for (const auto& [_, event] : location.HealEvents) {
            ExpectSoundEvent(*event);
        }
        EXPECT_EQ(types.size(), engine::EnumValues<EventType>().size());
        EXPECT_TRUE(location.Events.Contains("EventNest"));
        const auto merchant = location.Events.GetOr("EventMerchant");
        ASSERT_NE(merchant, nullptr);
        EXPECT_TRUE(merchant->Steps.front()->StepVariant1 &&
                    merchant->Steps.front()->StepVariant1->ActionTake);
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

TEST_F(ShippedLimits, EveryCardHasAnEffectInFractions) {
    const std::vector<CardModel>& cards = Model.CardsModel.Cards;
    EXPECT_GE(cards.size(), 36u);
    std::set<int> ids;
    std::map<CardRarity, int> endless;
    for (const CardModel& card : cards) {
        SCOPED_TRACE(fmt::format("card {}", card.Id));
        EXPECT_TRUE(ids.insert(card.Id).second);
        EXPECT_THAT(card.Rarity, AnyOf(CardRarity::Common, CardRarity::Epic, CardRarity::Legendary));
        EXPECT_FALSE(IdleCardNames.contains(card.Name)) << engine::EnumName(card.Name);
        for (const auto& [stat, amount] : card.Stats) {
            EXPECT_THAT(std::abs(amount), AllOf(Gt(0.0f), Le(1.0f))) << engine::EnumName(stat);
        }
        EXPECT_LE(std::abs(card.Value), 1.0f);
        if (card.Type == CardType::Skill) {
            EXPECT_TRUE(SkillNames.contains(card.Name));
            EXPECT_NE(card.Condition, CardCondition::Base);
        } else {
            EXPECT_TRUE(!card.Stats.empty() || card.Name == CardName::Heal || card.Name == CardName::Fury);
            EXPECT_NE(card.Condition, CardCondition::EveryLoop);
            if (card.Condition != CardCondition::Base) {
                EXPECT_EQ(card.Stats.size(), 1u);
            }
        }
        if (card.Infinity) {
            ++endless[card.Rarity];
        }
    }
    // When the hero holds every card that leaves the deck, a deal falls back on the placeholders of its
    // rarity.
    for (const CardModel& card : Model.CardsModel.PlaceholderCards) {
        ++endless[card.Rarity];
    }
    for (const auto& [rarity, asked] : CardsAskedFor(Model)) {
        EXPECT_GE(endless[rarity], asked) << engine::EnumName(rarity);
    }
    EXPECT_EQ(Model.CardsModel.PlaceholderCards.size(), 9u);
}

TEST_F(ShippedLimits, EachAbilityOnceAndRocketsOutlastTheirVolley) {
    std::map<AbilityType, int> types;
    for (const auto& ability : Model.AbilitiesModel.Abilities) {
        ++types[ability->Type];
        if (ability->UseType == AbilityUseType::Active) {
            EXPECT_GT(ability->Duration, 0) << engine::EnumName(ability->Type);
        }
    }
    EXPECT_EQ(types.size(), 6u);
    EXPECT_THAT(types, Each(Pair(Ne(AbilityType::None), 1)));
    for (const auto& ability : Model.AbilitiesModel.Abilities) {
        if (ability->Type == AbilityType::MiniRockets) {
            EXPECT_GT(ability->Duration, 0.8f);
        }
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
    ASSERT_THAT(upgrades.Upgrades, Not(IsEmpty()));
    for (const UpgradeModel& row : upgrades.Upgrades) {
        EXPECT_EQ(row.Amount, 11) << row.Level;
        EXPECT_GT(row.Cost, 0) << row.Level;
    }
    EXPECT_EQ(upgrades.Ranks.size(), upgrades.Upgrades.size() + 1);

    const std::vector<CoreProgressionLevelModel>& levels = Model.CoreProgressionModel.Levels;
    std::int64_t total = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        EXPECT_EQ(levels[index].Level, index + 1);
        EXPECT_GT(levels[index].Exp, 0);
        total += levels[index].Exp;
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
