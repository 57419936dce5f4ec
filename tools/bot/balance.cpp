/*
 * Turns the records of many games into figures of difficulty and carries single records to and
 * from JSON. FiguresOf goes over the games once to gather counts and samples, and then derives
 * shares and medians from them; MarkdownOf prints the result as a table. Serialize and Deserialize
 * have to agree on the keys and on the order within each level's array, so a change to one needs
 * the same change to the other.
 */
#include "tools/bot/balance.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/json.hpp"

namespace moraine {

namespace {

// Takes a copy because sorting reorders it. For 4, 1, 3 the result is 3; for 9, 1, 4, 2 it is the
// mean of the middle two, (2 + 4) / 2 = 3. An empty list gives 0, so a median of 0 may mean that
// there were no samples.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

// Locations are numbered from 0 to locations - 1, and winning the last one counts as beating them
// all. The number must not be negative, as it sets the size of the vectors.
BalanceFigures FiguresOf(const std::vector<PlayRecord>& games, int locations) {
    BalanceFigures figures;
    figures.Games = static_cast<int>(games.size());
    figures.Reached.assign(locations, 0);
    std::vector<int> firstWins(locations, 0);
    std::vector<double> levelsToBeatAll;
    std::vector<double> wonMinutes;
    int atRoundLimit = 0;
    for (const PlayRecord& game : games) {
        std::vector<bool> seen(locations, false);
        bool beatAll = false;
        for (std::size_t index = 0; index < game.Levels.size(); ++index) {
            const LevelRecord& level = game.Levels[index];
            // A level outside the range is left out of the figures per location, but it still
            // takes up an index and so counts among the levels needed to beat all.
            if (level.Location < 0 || level.Location >= locations) {
                continue;
            }
            // Only the first level a game plays at a location decides its first try. A loss
            // followed by a win there adds 1 to the games that reached it and 0 to the first wins.
            if (!seen[level.Location]) {
                seen[level.Location] = true;
                ++figures.Reached[level.Location];
                firstWins[level.Location] += level.Won ? 1 : 0;
            }
            if (level.Won) {
                wonMinutes.push_back(level.Seconds / 60);
            }
            // The first win at the last location at index 6 means 7 levels, lost ones included.
            // The flag keeps later wins there from adding the same game again.
            if (level.Won && level.Location == locations - 1 && !beatAll) {
                beatAll = true;
                levelsToBeatAll.push_back(static_cast<double>(index + 1));
            }
        }
        figures.Fights += game.Fights;
        atRoundLimit += game.FightsAtRoundLimit;
    }
    for (int location = 0; location < locations; ++location) {
        // A location that no game reached gets 0 instead of a division by zero. The conversion to
        // double keeps the fraction: 3 first wins in 4 games give 0.75.
        figures.FirstTry.push_back(
            figures.Reached[location] ? double(firstWins[location]) / figures.Reached[location] : 0);
    }
    // Each game adds at most one entry, so the size is the number of games that beat all.
    figures.BeatAll = static_cast<int>(levelsToBeatAll.size());
    figures.MedianLevelsToBeatAll = Median(levelsToBeatAll);
    figures.MedianWonLevelMinutes = Median(wonMinutes);
    figures.RoundLimitShare = figures.Fights ? double(atRoundLimit) / figures.Fights : 0;
    return figures;
}

std::string MarkdownOf(const BalanceFigures& figures) {
    std::string text = fmt::format("| figure | value |\n|---|---|\n| games | {} |\n", figures.Games);
    for (std::size_t location = 0; location < figures.FirstTry.size(); ++location) {
        // FirstTry and Reached run in step, one entry per location. A share of 0.75 over 4 games
        // reads "75 % of 4".
        text += fmt::format("| location {} won at the first try | {:.0f} % of {} |\n", location,
                            figures.FirstTry[location] * 100, figures.Reached[location]);
    }
    text += fmt::format("| games that beat all {} | {} |\n", figures.FirstTry.size(), figures.BeatAll);
    text += fmt::format("| median levels to beat all | {:.1f} |\n", figures.MedianLevelsToBeatAll);
    text += fmt::format("| median won level at speed 1 | {:.1f} min |\n", figures.MedianWonLevelMinutes);
    text += fmt::format("| fights ended by the round limit | {:.2f} % of {} |\n",
                        figures.RoundLimitShare * 100, figures.Fights);
    return text;
}

std::string Serialize(const PlayRecord& record) {
    engine::Json levels = engine::Json::MakeArray();
    for (const LevelRecord& level : record.Levels) {
        // A level is written by position: location, won, seconds. Deserialize reads the same three
        // positions, so a new value belongs at the end.
        levels.Push(engine::Json::Array{level.Location, level.Won, level.Seconds});
    }
    engine::Json errors = engine::Json::MakeArray();
    for (const std::string& error : record.Errors) {
        errors.Push(error);
    }
    // The seed is unsigned but is written as a signed integer. One above the signed range appears
    // as a negative number, and the cast in Deserialize turns it back into the same seed.
    return engine::Json(engine::Json::Object{{"seed", static_cast<std::int64_t>(record.Seed)},
                                             {"finished", record.Finished},
                                             {"seconds", record.Seconds},
                                             {"fights", record.Fights},
                                             {"round_limit", record.FightsAtRoundLimit},
                                             {"levels", levels},
                                             {"stuck", record.Stuck},
                                             {"errors", errors}})
        .Dump();
}

PlayRecord Deserialize(std::string_view line) {
    const engine::Json json = engine::Json::Parse(line);
    // The initialisers have to follow the order of the fields in PlayRecord. The order of keys in
    // the line does not matter here, since each is looked up by name.
    PlayRecord record{.Seed = static_cast<std::uint64_t>(json.At("seed").AsInt()),
                      .Fights = static_cast<int>(json.At("fights").AsInt()),
                      .FightsAtRoundLimit = static_cast<int>(json.At("round_limit").AsInt()),
                      .Finished = json.At("finished").AsBool(),
                      .Seconds = json.At("seconds").AsDouble(),
                      .Stuck = json.At("stuck").AsString()};
    for (const engine::Json& level : json.At("levels").Items()) {
        record.Levels.push_back({.Location = static_cast<int>(level.Items().at(0).AsInt()),
                                 .Won = level.Items().at(1).AsBool(),
                                 .Seconds = level.Items().at(2).AsDouble()});
    }
    for (const engine::Json& error : json.At("errors").Items()) {
        record.Errors.push_back(error.AsString());
    }
    return record;
}

}  // namespace moraine
