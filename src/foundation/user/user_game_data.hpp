#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/config/system_model_fwd.hpp"

namespace engine {
class Json;
}

namespace moraine {

struct LocationData {
    int Index = 0;
    int CompletedWaves = -1;  // 0 once the player has advanced to it
    int Quantity = 0;
    bool IsOpen = false;
};
BOOST_DESCRIBE_STRUCT(LocationData, (), (Index, CompletedWaves, Quantity, IsOpen))

// A chest that has been claimed.
struct LocationRewardData {
    int LocationIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LocationRewardData, (), (LocationIndex))

// The player's progress through the locations.
struct UserGameData {
    // Adds a record for every configured location that has none, and opens the current one.
    void Update(const ISystemModel& systemModel);
    LocationData& CurrentLocation() { return LocationsData.at(CurrentLocationIndex); }
    const LocationData& CurrentLocation() const { return LocationsData.at(CurrentLocationIndex); }
    bool UserOnLastLocation() const;
    void NextLocation();
    // Null when no record has this `Index`.
    LocationData* GetLocationByIndex(int index);
    int CompletedWavesSum() const;

    std::vector<LocationData> LocationsData;
    std::vector<LocationRewardData> LocationsRewards;
    int CurrentLocationIndex = 0;  // a position in `LocationsData`
    int MaxLocationIndex = 0;
    bool NeedShowSurvey = false;
};
BOOST_DESCRIBE_STRUCT(UserGameData, (),
                      (LocationsData, LocationsRewards, CurrentLocationIndex, MaxLocationIndex,
                       NeedShowSurvey))

engine::Json ToJson(const UserGameData& data);

}  // namespace moraine
