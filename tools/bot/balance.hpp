#pragma once

#include <string>
#include <vector>

#include "tools/bot/bot.hpp"

namespace moraine {

// The figures by which the difficulty of the locations is judged, over many games of the bot.
struct BalanceFigures {
    int Games = 0;
    std::vector<int> Reached;      // per location: games that played it
    std::vector<double> FirstTry;  // per location: share of those won at the first level there
    int BeatAll = 0;               // games that won the last location
    double MedianLevelsToBeatAll = 0;
    double MedianWonLevelMinutes = 0;
    double RoundLimitShare = 0;  // of all fights
    int Fights = 0;
};

BalanceFigures FiguresOf(const std::vector<PlayRecord>& games, int locations);
std::string MarkdownOf(const BalanceFigures& figures);

// One line of JSON, and back.
std::string Serialize(const PlayRecord& record);
PlayRecord Deserialize(std::string_view line);

}  // namespace moraine
