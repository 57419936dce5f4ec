/*
 * Holds the locations and their chest rewards as plain records, described by member name. The two
 * lists are separate: a reward carries a location number of its own instead of sitting inside a
 * location.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/models/reward_model.hpp"
#include "presentation/resources/resource_group.hpp"

namespace moraine {

enum class LocationDifficult { None, Easy, Medium, Hard, Nightmare };
BOOST_DESCRIBE_ENUM(LocationDifficult, None, Easy, Medium, Hard, Nightmare)

struct LocationModel {
    int Index = 0;
    std::string NameKey;
    std::string ImageKey;
    std::string BackgroundKey;
    int Quantity = 0;
    int CardsFirstShow = 0;
    LocationDifficult Difficult = LocationDifficult::None;
    // The type is qualified because the member of the same name hides it inside the struct.
    moraine::ResourceGroup ResourceGroup{};
};
// Code that walks the described members sees just those listed here, so a new field has to be
// added to this list too.
BOOST_DESCRIBE_STRUCT(LocationModel, (),
                      (Index, NameKey, ImageKey, BackgroundKey, Quantity, CardsFirstShow, Difficult,
                       ResourceGroup))

// What a location's chest holds.
struct LocationRewardModel {
    RewardModel Reward;
    int LocationIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LocationRewardModel, (), (Reward, LocationIndex))

struct LocationsModel {
    // Null when no location has this `Index`.
    const LocationModel* GetModelByIndex(int index) const;

    // `GetModelByIndex` points into this vector, so a change to the list can leave an earlier
    // result dangling.
    std::vector<LocationModel> Locations;
    std::vector<LocationRewardModel> LocationsRewards;
};
BOOST_DESCRIBE_STRUCT(LocationsModel, (), (Locations, LocationsRewards))

}  // namespace moraine
