#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/data/file.hpp"
#include "foundation/user/moraine_user_data.hpp"

namespace moraine::test {

// Where a data folder keeps the soft update of version 1.0.0.
inline std::filesystem::path SoftUpdateFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "files" / "updates" / "1000000";
}

// A save of a player who has played before, holds `gold` and stands at the location of that index, every
// location before it won. The game adds the records of that location and of those after it from its table.
inline void StoreReturningPlayer(const std::filesystem::path& dataFolder, std::int64_t gold,
                                 int location = 0) {
    MoraineUserData user;
    user.IsFirstStart = false;
    user.Version = 1'000'000;
    for (int index = 0; index < location; ++index) {
        user.GameData.LocationsData.push_back(
            {.Index = index, .CompletedWaves = 1, .Quantity = 1, .IsOpen = true});
    }
    user.GameData.CurrentLocationIndex = location;
    user.GameData.MaxLocationIndex = location;
    user.UserCurrencyData.Add(CurrencyData(CurrencyData::Types::Hard, gold));
    engine::WriteFile(dataFolder / "files" / "state.json", user.Write().Dump());
}

}  // namespace moraine::test
