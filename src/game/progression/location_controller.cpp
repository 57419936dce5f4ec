/*
 * Turns the place stored in the save into a location that this build can play. The user data and
 * the system model arrive through separate callbacks, and both pointers are borrowed.
 * PlayedPosition makes the choice, which CurrentLocation and CurrentLocationModel then build on,
 * while NextLocation works on the stored place itself.
 */
#include "game/progression/location_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "foundation/config/system_model.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/board/level/start_level_controller.hpp"

namespace moraine {

LocationController::LocationController(IUserController& userController,
                                       engine::Lazy<StartLevelController> startLevelController)
    : _startLevelController(startLevelController) {
    userController.AddOnLoadState(*this);
}

// User data of another type leaves null here, and GameData then throws as if no user had been
// loaded.
void LocationController::OnUserDataLoad(IUserData& userData) {
    _userData = dynamic_cast<MoraineUserData*>(&userData);
}

// Update reaches into the save, so the user has to be loaded before the model or this throws. The
// model is kept by address and must outlive its use here.
void LocationController::OnModelLoaded(const ISystemModel& systemModel) {
    _systemModel = &systemModel;
    Update(systemModel);
}

void LocationController::Update(const ISystemModel& systemModel) {
    GameData().Update(systemModel);
}

UserGameData& LocationController::GameData() const {
    if (!_userData) {
        throw std::logic_error("The user has not been loaded");
    }
    return _userData->GameData;
}

int LocationController::CompletedWavesSum() const {
    return GameData().CompletedWavesSum();
}

LocationData* LocationController::GetLocationByIndex(int index) const {
    return GameData().GetLocationByIndex(index);
}

// PlayedPosition may return the stored place unchecked, so at() throws when no location is
// playable and that place has no record.
LocationData& LocationController::CurrentLocation() const {
    return GameData().LocationsData.at(PlayedPosition());
}

const LocationModel* LocationController::CurrentLocationModel() const {
    return ModelOf(CurrentLocation().Index);
}

bool LocationController::CanPlay(const LocationData& location) const {
    return ModelOf(location.Index) && _startLevelController->HasLevel(location.Index);
}

// When no record has this index, the search ends at the end of the list and all records are
// considered.
bool LocationController::CanPlayBefore(const LocationData& location) const {
    const std::vector<LocationData>& records = GameData().LocationsData;
    const auto end = std::ranges::find(records, location.Index, &LocationData::Index);
    return std::any_of(records.begin(), end, [this](const LocationData& record) { return CanPlay(record); });
}

// Returns a position in LocationsData, not a location's Index. With five records and place 7 the
// scan starts at 4; if 4 and 3 cannot be played and 2 can, the answer is 2. An empty list starts
// at -1 and skips the loop.
int LocationController::PlayedPosition() const {
    const UserGameData& game = GameData();
    const std::vector<LocationData>& records = game.LocationsData;
    const int place = game.CurrentLocationIndex;
    for (int position = std::min(place, static_cast<int>(std::ssize(records)) - 1); position >= 0;
         --position) {
        if (CanPlay(records[position])) {
            return position;
        }
    }
    if (!_systemModel) {
        return place;
    }
    // Nothing at or before the place was playable, so a match here lies after it. The search
    // follows the order of the tables, not that of the save.
    for (const LocationModel& location : _systemModel->LocationsModel.Locations) {
        const auto record = std::ranges::find(records, location.Index, &LocationData::Index);
        if (record != records.end() && CanPlay(*record)) {
            return static_cast<int>(record - records.begin());
        }
    }
    return place;
}

// True means that the player was on the furthest location, not that a move took place: without a
// playable next record it still returns true and leaves DiceData alone.
bool LocationController::NextLocation() {
    UserGameData& game = GameData();
    if (game.CurrentLocationIndex != game.MaxLocationIndex) {
        return false;
    }
    const int next = game.CurrentLocationIndex + 1;
    if (next < std::ssize(game.LocationsData) && CanPlay(game.LocationsData[next])) {
        game.NextLocation();
        _userData->DiceData.reset();
    }
    return true;
}

const LocationModel* LocationController::ModelOf(int index) const {
    return _systemModel ? _systemModel->LocationsModel.GetModelByIndex(index) : nullptr;
}

}  // namespace moraine
