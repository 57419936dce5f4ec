#include "game/progression/location_controller.hpp"

#include <stdexcept>

#include "foundation/config/system_model.hpp"
#include "foundation/user/moraine_user_data.hpp"

namespace moraine {

LocationController::LocationController(IUserController& userController) {
    userController.AddOnLoadState(*this);
}

void LocationController::OnUserDataLoad(IUserData& userData) {
    _userData = dynamic_cast<MoraineUserData*>(&userData);
}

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

LocationData& LocationController::CurrentLocation() const {
    return GameData().CurrentLocation();
}

const LocationModel* LocationController::CurrentLocationModel() const {
    return ModelOf(GameData().CurrentLocationIndex);
}

bool LocationController::NextLocation() {
    UserGameData& game = GameData();
    if (game.CurrentLocationIndex != game.MaxLocationIndex) {
        return false;
    }
    // A record outlives a location that an update has taken out of the configuration.
    const int next = game.CurrentLocationIndex + 1;
    if (next < std::ssize(game.LocationsData) && ModelOf(next)) {
        game.NextLocation();
        _userData->DiceData.reset();
    }
    return true;
}

const LocationModel* LocationController::ModelOf(int index) const {
    return _systemModel ? _systemModel->LocationsModel.GetModelByIndex(index) : nullptr;
}

}  // namespace moraine
