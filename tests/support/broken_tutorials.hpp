#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/json.hpp"

namespace moraine::test {

// One change to the shipped tutorials table, as a soft update might bring it.
struct TutorialsChange {
    std::string Name;
    std::function<void(engine::Json& table)> Apply;
};

inline void PrintTo(const TutorialsChange& change, std::ostream* out) {
    *out << change.Name;
}

// The first tutorial (the first roll) of a table.
inline engine::Json& FirstTutorial(engine::Json& table) {
    return table.Find("Tutorials")->Items().at(0);
}

// The first highlight of the step that points at the roll button.
inline engine::Json& RollHighlight(engine::Json& table) {
    return FirstTutorial(table).Find("steps")->Items().at(1).Find("highlights")->Items().at(0);
}

// Tables that the game cannot run through to their end: until they were refused, each left a new player on
// the first board with the tutorial on and no button, at every start.
inline std::vector<TutorialsChange> UnplayableTutorials() {
    const auto rollType = [](engine::Json type) {
        return [type](engine::Json& table) { RollHighlight(table).Set("type", type); };
    };
    const auto rollHighlight = [](engine::Json highlight) {
        return [highlight](engine::Json& table) { RollHighlight(table) = highlight; };
    };
    return {
        {"HighlightOfTypeWorld", rollType("world")},
        {"HighlightOfTypeGeometry", rollType("geometry")},
        {"HighlightOfType2147483647", rollType(2147483647)},
        {"HighlightOfTypeX", rollType("x")},
        {"HighlightNull", rollHighlight(nullptr)},
        {"HighlightAnEmptyList", rollHighlight(engine::Json::MakeArray())},
        {"HighlightMinusOne", rollHighlight(-1)},
        {"NoHighlights",
         [](engine::Json& table) {
             FirstTutorial(table).Find("steps")->Items().at(1).Set("highlights", engine::Json::MakeArray());
         }},
        {"Steps200000Copies",
         [](engine::Json& table) {
             engine::Json& steps = *FirstTutorial(table).Find("steps");
             const engine::Json first = steps.Items().at(0);
             steps = engine::Json::MakeArray();
             for (int copy = 0; copy < 200'000; ++copy) {
                 steps.Push(first);
             }
         }},
    };
}

}  // namespace moraine::test
