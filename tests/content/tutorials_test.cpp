/*
 * Holds the shipped tutorial tables to the game's rules, and holds the rules to examples of both
 * kinds. The first two tests read each shipped table and check its delays and its problems. The
 * `ChangedTutorials` tests take the main table as JSON, make one change, write it out and read it
 * back, and then expect `ProblemsOf` to find something or nothing. Each change works on a fresh
 * copy, so the order of the cases does not matter.
 */
#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/enum_names.hpp"
#include "tests/support/broken_tutorials.hpp"
#include "tests/support/screen_rig.hpp"
#include "tutorial/model/tutorials_rules.hpp"

namespace moraine::test {
namespace {

using ConditionType = CompleteCondition::ConditionType;

// A table read as the game reads it, through the list readers that choose each item's class.
TutorialsModel Read(std::string_view text, const std::string& name = "tutorials") {
    // The binding builds the table behind a shared pointer, and this returns a copy of it. The
    // name serves the parser's messages.
    return *engine::ParseJson<std::shared_ptr<TutorialsModel>>(text, name);
}

// Every tutorials table that the game ships, its A/B variants included.
std::vector<std::pair<std::string, TutorialsModel>> ShippedTables() {
    std::vector<std::pair<std::string, TutorialsModel>> tables;
    for (const engine::AssetLocation& asset : engine::Catalogue::Current().Locate("configs")) {
        // The underscore keeps other assets out: "tutorials_b" is a variant, "tutorialsOld" would
        // not be.
        if (asset.Address == "tutorials" || asset.Address.starts_with("tutorials_")) {
            tables.emplace_back(asset.Address,
                                Read(engine::Require<engine::TextAsset>(asset.Address)->Text, asset.Address));
        }
    }
    return tables;
}

// In a step's delay nothing is drawn and the player plays on: a step that waits for what the player does
// would come too late to point at it, behind whatever the player has opened meanwhile.
TEST(ShippedTutorials, OnlyAStepThatWaitsForATapOrForTimeHasADelay) {
    const ScreenRig rig;
    const auto tables = ShippedTables();
    // Without a table the loops below would pass with nothing checked.
    ASSERT_THAT(tables, testing::Not(testing::IsEmpty()));
    for (const auto& [name, table] : tables) {
        EXPECT_THAT(table.Tutorials, testing::Not(testing::IsEmpty())) << name;
        for (const TutorialModel& tutorial : table.Tutorials) {
            for (std::size_t index = 0; index < tutorial.steps.size(); ++index) {
                const Step& step = tutorial.steps[index];
                // Ends the test at once, since the next line dereferences the condition.
                ASSERT_TRUE(step.completeCondition) << name << " " << tutorial.id << " step " << index;
                const ConditionType type = step.completeCondition->type;
                // A step without a delay passes whatever it waits for. A delay of 0.5 passes with
                // `soft` or `timeOut` and fails with another type.
                EXPECT_TRUE(step.stepDelay <= 0 || type == ConditionType::soft ||
                            type == ConditionType::timeOut)
                    << name << ": " << tutorial.id << " step " << index << " waits " << step.stepDelay
                    << " s before it shows, and it waits for " << engine::EnumName(type) << " "
                    << step.completeCondition->target;
            }
        }
    }
}

// Every shipped table can be run through to its end, as a soft update's copy must be.
TEST(ShippedTutorials, KeepTheRulesOfTheGame) {
    const ScreenRig rig;
    for (const auto& [name, table] : ShippedTables()) {
        EXPECT_THAT(ProblemsOf(table), testing::IsEmpty()) << name;
    }
}

// Every number of `json` at 2147483647, as the limit play has it.
void EveryNumberAtTheLimit(engine::Json& json) {
    // Replaces numbers at any depth by the largest signed 32-bit value. Strings stay as they are,
    // so a time-out, which is written as a string in `target`, is not raised.
    if (json.IsNumber()) {
        json = engine::Json(2147483647);
    } else if (json.IsArray()) {
        std::ranges::for_each(json.Items(), EveryNumberAtTheLimit);
    } else if (json.IsObject()) {
        for (auto& [_, member] : json.Members()) {
            EveryNumberAtTheLimit(member);
        }
    }
}

// The shipped table with one change, read as the game reads it.
class ChangedTutorials : public testing::Test {
protected:
    // Changes a copy, so no case sees the change of another. Writing the table out and reading it
    // again sends the change through the game's readers instead of testing the JSON. An empty
    // result means that the table is accepted.
    ContentProblems Judge(const std::function<void(engine::Json&)>& change) const {
        engine::Json table = Shipped;
        change(table);
        return ProblemsOf(Read(table.Dump()));
    }

    // Returns a reference into the table that was passed in, so that a change made through it
    // stays in that table.
    static engine::Json& Step(engine::Json& table, std::size_t index) {
        return FirstTutorial(table).Find("steps")->Items().at(index);
    }
    static engine::Json& Condition(engine::Json& table, std::size_t step) {
        return *Step(table, step).Find("completeCondition");
    }

    // The roll step with this many copies of its highlight.
    static std::function<void(engine::Json&)> RollHighlights(std::size_t count) {
        // The count is captured by value, because the change runs after this function has
        // returned.
        return [count](engine::Json& table) {
            // Copied before `Set` replaces the array that it stands in.
            const engine::Json highlight = RollHighlight(table);
            engine::Json highlights = engine::Json::MakeArray();
            for (std::size_t copy = 0; copy < count; ++copy) {
                highlights.Push(highlight);
            }
            Step(table, 1).Set("highlights", highlights);
        };
    }

    // Must be declared before `Shipped`: members are initialized in this order, and reading the
    // asset needs the rig.
    const ScreenRig rig;
    const engine::Json Shipped =
        engine::Json::Parse(engine::Require<engine::TextAsset>("tutorials")->Text, "tutorials");
};

TEST_F(ChangedTutorials, WhatTheGameCannotRunThroughToItsEndIsRefused) {
    // Starts from the shared list of unplayable tables and adds the cases below to it.
    std::vector<TutorialsChange> changes = UnplayableTutorials();
    // Builds a change that sets one key at the place that `where` finds. All three arguments are
    // captured by value, since the change outlives this call.
    const auto set = [](std::function<engine::Json&(engine::Json&)> where, std::string key,
                        engine::Json value) {
        return [=](engine::Json& table) { where(table).Set(key, value); };
    };
    // The return type is spelled out here and in the next lambdas. Without it a lambda would
    // return a copy of the node, and the change would be lost.
    const auto onStep = [](std::size_t index) {
        return [index](engine::Json& table) -> engine::Json& { return Step(table, index); };
    };
    const auto onCondition = [](std::size_t step) {
        return [step](engine::Json& table) -> engine::Json& { return Condition(table, step); };
    };
    const auto onRoll = [](engine::Json& table) -> engine::Json& { return RollHighlight(table); };
    const auto onStart = [](engine::Json& table) -> engine::Json& {
        return FirstTutorial(table).Find("startConditions")->Items().at(0);
    };
    const std::vector<TutorialsChange> more = {
        {"a highlight on no panel", set(onRoll, "target", "diceePanel")},
        {"a highlight on the empty panel", set(onRoll, "target", "empty")},
        {"a highlight that waits a day", set(onRoll, "delay", 86400)},
        {"a dimmed roll over nothing to press", set(onRoll, "interactable", false)},
        {"a place that no scene has",
         [](engine::Json& table) {
             // Type and element change together. The same type with the element "stopCell" is
             // accepted in the next test, so it is the place that is refused here, not the kind.
             RollHighlight(table).Set("type", "geometry");
             RollHighlight(table).Set("element", "rollButton");
         }},
        {"a step without a complete condition", set(onStep(1), "completeCondition", nullptr)},
        {"a step that waits for no event", set(onCondition(1), "target", "")},
        {"a step that waits for no window",
         [](engine::Json& table) {
             // The type is changed as well as the target, so that the target is judged as the name
             // of a window.
             Condition(table, 1).Set("type", "openWindow");
             Condition(table, 1).Set("target", "noSuchWindow");
         }},
        {"a time-out that is no time", set(onCondition(0), "target", "soon")},
        {"a time-out of an hour", set(onCondition(0), "target", "3600")},
        {"time-outs that add up to more than the bound",
         [](engine::Json& table) {
             engine::Json& steps = *FirstTutorial(table).Find("steps");
             // A copy, since pushing to the array may move the elements that a reference would
             // point to.
             const engine::Json first = steps.Items().at(0);
             // Seven copies join the first step, so its time-out counts eight times. The sum goes
             // over the bound although the single time-out, as shipped, does not.
             for (int copy = 0; copy < 7; ++copy) {
                 steps.Push(first);
             }
         }},
        {"a step delay of an hour", set(onStep(0), "stepDelay", 3600)},
        {"an action on no window", set(onStep(1), "action", engine::Json::Parse(R"({"type": "customAction",
                                                                 "target": "nowhere", "param": "x"})"))},
        {"an action an hour away",
         set(onStep(1), "action", engine::Json::Parse(R"({"type": "enableInput", "delay": 3600})"))},
        {"no steps",
         [](engine::Json& table) { FirstTutorial(table).Set("steps", engine::Json::MakeArray()); }},
        {"a start condition of a kind that the game has not", set(onStart, "type", 7)},
        {"a start condition on no panel", set(onStart, "id", "noSuchPanel")},
        {"a start condition in no scene", set(onStart, "currentScene", "Board")},
        {"more highlights than a step may have", RollHighlights(MostHighlights + 1)},
        {"a tutorial without an id", [](engine::Json& table) { FirstTutorial(table).Erase("id"); }},
        {"more tutorials than a player goes through",
         [](engine::Json& table) {
             engine::Json& tutorials = *table.Find("Tutorials");
             const engine::Json first = tutorials.Items().at(0);
             // Runs one time more than the limit, so the copies alone exceed it: a limit of 10
             // would give 11 copies beside the tutorials already there.
             for (int copy = 0; copy <= static_cast<int>(MostTutorials); ++copy) {
                 // Each copy gets an id of its own, so that the number of tutorials is at fault
                 // and not a repeated id.
                 tutorials.Push(first).Set("id", fmt::format("copy{}", copy));
             }
         }},
    };
    changes.insert(changes.end(), more.begin(), more.end());
    for (const auto& [name, change] : changes) {
        // Asks for some problem, not for a particular one, so a new case should break one rule
        // alone to show that this rule works.
        EXPECT_THAT(Judge(change), testing::Not(testing::IsEmpty())) << name;
    }
}

// A retune that plays, however far from our own taste, is taken.
TEST_F(ChangedTutorials, ARetuneThatPlaysIsTaken) {
    // The counterpart of the test above: changes within the rules, some right at a limit, which
    // have to leave no problem.
    const std::pair<const char*, std::function<void(engine::Json&)>> retunes[] = {
        {"a longer welcome", [](engine::Json& table) { Condition(table, 0).Set("target", "12.5"); }},
        {"a welcome that waits for a tap",
         [](engine::Json& table) { Condition(table, 0).Set("type", "soft"); }},
        {"a longer search", [](engine::Json& table) { RollHighlight(table).Set("searchTimeout", 25); }},
        {"a search without end, which the game bounds",
         [](engine::Json& table) { RollHighlight(table).Set("searchTimeout", 0); }},
        {"a hole of another shape",
         [](engine::Json& table) {
             // A width at the integer limit is taken, as an odd look does not stop the tutorial
             // from running through.
             RollHighlight(table).Set("shape", "rect");
             RollHighlight(table).Set("width", 2147483647);
         }},
        {"a spotlight on the stop cell",
         [](engine::Json& table) {
             // Adds a second highlight beside the roll's own instead of replacing it.
             Step(table, 1)
                 .Find("highlights")
                 ->Push(engine::Json::Parse(R"({"type": "geometry", "element": "stopCell"})"));
         }},
        {"a repeating first roll",
         [](engine::Json& table) { FirstTutorial(table).Set("isRepeating", true); }},
        {"as many highlights as a step may have", RollHighlights(MostHighlights)},
        {"another event", [](engine::Json& table) { Condition(table, 1).Set("target", "stopMove"); }},
        // The holes' sizes saturate, and the search is cut.
        {"every number at 2147483647", [](engine::Json& table) { EveryNumberAtTheLimit(table); }},
    };
    // Together with the case of one highlight more in the test above, the case at `MostHighlights`
    // pins the limit from both sides.
    for (const auto& [name, retune] : retunes) {
        EXPECT_THAT(Judge(retune), testing::IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace moraine::test
