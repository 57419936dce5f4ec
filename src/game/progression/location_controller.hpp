#pragma once

#include "engine/core/container.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/user/i_user_controller.hpp"

namespace moraine {

class MoraineUserData;
class StartLevelController;
struct LocationData;
struct LocationModel;
struct UserGameData;

// Knows the player's current location, and moves on to the next after a won level.
//
// The tables and the level files come with the build or with an update, and may lack a location that the
// save has reached. Such a location is never current: the player plays the last one before it that they
// have, or the first one that they have when there is none before it. The save keeps its records and the
// player's place as they are, so that the place counts again when an update brings the location back.
class LocationController : public IOnSystemModelLoaded, public IOnUserInitialize {
public:
    LocationController(IUserController& userController,
                       engine::Lazy<StartLevelController> startLevelController);

    void OnUserDataLoad(IUserData& userData) override;
    void OnModelLoaded(const ISystemModel& systemModel) override;
    void Update(const ISystemModel& systemModel);

    UserGameData& GameData() const;
    int CompletedWavesSum() const;
    // Null when no record has this index.
    LocationData* GetLocationByIndex(int index) const;
    // The record at the player's place when it can be played, else the last one before it that can, else
    // the first of the tables that can; the record at the player's place when none can.
    LocationData& CurrentLocation() const;
    LocationData& CurrentLocationData() const { return CurrentLocation(); }
    // Null when the configuration lacks it.
    const LocationModel* CurrentLocationModel() const;
    // Whether the tables and the level files have this location.
    bool CanPlay(const LocationData& location) const;
    // Whether a location before this one in the save can be played, and so would stand in for it.
    bool CanPlayBefore(const LocationData& location) const;

    // Moves only onto a location that can be played, and stays on the last one. False when the player is
    // not on the furthest one. Asks for no save.
    bool NextLocation();

private:
    const LocationModel* ModelOf(int index) const;
    int PlayedPosition() const;

    engine::Lazy<StartLevelController> _startLevelController;
    MoraineUserData* _userData = nullptr;
    const ISystemModel* _systemModel = nullptr;
};

}  // namespace moraine
