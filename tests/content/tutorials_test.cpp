#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/enum_names.hpp"
#include "tests/support/screen_rig.hpp"
#include "tutorial/model/tutorials_model.hpp"

namespace moraine::test {
namespace {

using ConditionType = CompleteCondition::ConditionType;

// Every tutorials table that the game ships, its A/B variants included.
std::vector<std::pair<std::string, TutorialsModel>> ShippedTables() {
    std::vector<std::pair<std::string, TutorialsModel>> tables;
    for (const engine::AssetLocation& asset : engine::Catalogue::Current().Locate("configs")) {
        if (asset.Address == "tutorials" || asset.Address.starts_with("tutorials_")) {
            tables.emplace_back(asset.Address,
                                engine::ParseJson<TutorialsModel>(
                                    engine::Require<engine::TextAsset>(asset.Address)->Text, asset.Address));
        }
    }
    return tables;
}

// In a step's delay nothing is drawn and the player plays on: a step that waits for what the player does
// would come too late to point at it, behind whatever the player has opened meanwhile.
TEST(ShippedTutorials, OnlyAStepThatWaitsForATapOrForTimeHasADelay) {
    const ScreenRig rig;
    const auto tables = ShippedTables();
    ASSERT_THAT(tables, testing::Not(testing::IsEmpty()));
    for (const auto& [name, table] : tables) {
        EXPECT_THAT(table.Tutorials, testing::Not(testing::IsEmpty())) << name;
        for (const TutorialModel& tutorial : table.Tutorials) {
            for (std::size_t index = 0; index < tutorial.steps.size(); ++index) {
                const Step& step = tutorial.steps[index];
                ASSERT_TRUE(step.completeCondition) << name << " " << tutorial.id << " step " << index;
                const ConditionType type = step.completeCondition->type;
                EXPECT_TRUE(step.stepDelay <= 0 || type == ConditionType::soft ||
                            type == ConditionType::timeOut)
                    << name << ": " << tutorial.id << " step " << index << " waits " << step.stepDelay
                    << " s before it shows, and it waits for " << engine::EnumName(type) << " "
                    << step.completeCondition->target;
            }
        }
    }
}

}  // namespace
}  // namespace moraine::test
