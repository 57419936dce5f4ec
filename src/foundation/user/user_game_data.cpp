/*
 * Keeps the player's place among the locations. Update must run before the current location is
 * used: it matches the stored records to the configuration and brings both positions into range.
 * NextLocation then moves the player on, and the sum of completed waves goes into the JSON as a
 * derived extra.
 */
#include "foundation/user/user_game_data.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/data/binding.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/list_extensions.hpp"

namespace moraine {
namespace {

void ClampPosition(int& position, std::string_view name, int count) {
    // Needs a count of at least 1, which Update ensures by throwing on an empty list; position 7
    // of 5 becomes 4.
    const int clamped = std::clamp(position, 0, count - 1);
    if (clamped != position) {
        engine::Log::Error(
            fmt::format("{} {} is outside the {} locations; using {}", name, position, count, clamped));
        position = clamped;
    }
}

void OpenUnlessEmpty(LocationData& location) {
    location.IsOpen = location.IsOpen || location.Quantity != 0;
}

}  // namespace

void UserGameData::Update(const ISystemModel& systemModel) {
    for (const LocationModel& location : systemModel.LocationsModel.Locations) {
        if (!GetLocationByIndex(location.Index)) {
            // Appended at the end, so that the stored positions keep pointing at the same records.
            LocationsData.push_back({.Index = location.Index, .Quantity = location.Quantity});
        }
    }
    if (LocationsData.empty()) {
        throw std::runtime_error("No location is configured");
    }

    const int count = static_cast<int>(LocationsData.size());
    ClampPosition(CurrentLocationIndex, "CurrentLocationIndex", count);
    ClampPosition(MaxLocationIndex, "MaxLocationIndex", count);
    OpenUnlessEmpty(CurrentLocation());
}

bool UserGameData::UserOnLastLocation() const {
    return CurrentLocationIndex == std::ssize(LocationsData) - 1;
}

void UserGameData::NextLocation() {
    // Only a player standing on the furthest location reached advances; at position 1 with 3
    // reached, nothing changes.
    if (CurrentLocationIndex != MaxLocationIndex || CurrentLocationIndex >= std::ssize(LocationsData) - 1) {
        return;
    }
    MaxLocationIndex = ++CurrentLocationIndex;
    CurrentLocation().CompletedWaves = 0;
    OpenUnlessEmpty(CurrentLocation());
}

LocationData* UserGameData::GetLocationByIndex(int index) {
    return ListExtensions::FindBy(LocationsData, &LocationData::Index, index);
}

int UserGameData::CompletedWavesSum() const {
    std::int64_t sum = 0;
    for (const LocationData& location : LocationsData) {
        // -1 is the starting value, not a count: waves of 4, 2 and -1 sum to 6, not 5.
        if (location.CompletedWaves != -1) {
            sum += location.CompletedWaves;
        }
    }
    return Checked::Narrow<int>(sum);
}

engine::Json ToJson(const UserGameData& data) {
    engine::Json json = engine::WriteMembers(data);
    json.Set("CompletedWavesSum", data.CompletedWavesSum());
    return json;
}

}  // namespace moraine
