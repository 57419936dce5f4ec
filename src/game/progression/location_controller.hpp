#pragma once

#include "foundation/config/i_configs_controller.hpp"
#include "foundation/user/i_user_controller.hpp"

namespace moraine {

class MoraineUserData;
struct LocationData;
struct LocationModel;
struct UserGameData;

// Knows the player's current location, and moves on to the next after a won level.
class LocationController : public IOnSystemModelLoaded, public IOnUserInitialize {
public:
    explicit LocationController(IUserController& userController);

    void OnUserDataLoad(IUserData& userData) override;
    void OnModelLoaded(const ISystemModel& systemModel) override;
    void Update(const ISystemModel& systemModel);

    UserGameData& GameData() const;
    int CompletedWavesSum() const;
    // Null when no record has this index.
    LocationData* GetLocationByIndex(int index) const;
    LocationData& CurrentLocation() const;
    LocationData& CurrentLocationData() const { return CurrentLocation(); }
    // Null when the configuration lacks it.
    const LocationModel* CurrentLocationModel() const;

    // Stays on the last location. False when the player is not on the furthest one. Asks for no save.
    bool NextLocation();

private:
    const LocationModel* ModelOf(int index) const;

    MoraineUserData* _userData = nullptr;
    const ISystemModel* _systemModel = nullptr;
};

}  // namespace moraine
