#pragma once

#include <cstdint>
#include <filesystem>

#include "tools/bot/monkey.hpp"

namespace moraine::test {

// Ten minutes of the monkey, checking every 30 s, over a game in which `StandIn` plays the part of `Role`:
// a game that the test has made to stall, which the monkey must catch.
template <class StandIn, class Role>
MonkeyRecord MonkeyOver(std::uint64_t seed, const std::filesystem::path& dataFolder) {
    return Monkey(
               {.Seed = seed,
                .Seconds = 600,
                .CheckEvery = 30,
                .DataFolder = dataFolder,
                .Rebind = [](engine::Container& services) { services.Bind<StandIn>().template As<Role>(); }})
        .Run();
}

}  // namespace moraine::test
