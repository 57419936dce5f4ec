/*
 * Writes the translated name of the current location when the view is created and again whenever
 * TranslateTerms is called. The location is looked up each time, so a repeated call also picks up
 * a changed location.
 */
#include "screens/home/panels/location_name_panel.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/locations_model.hpp"
#include "game/progression/location_controller.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

ENGINE_REGISTER(LocationNamePanel, _text);

void LocationNamePanel::Construct(LocationController& locationController,
                                  LocaleController& localeController) {
    _locationController = &locationController;
    _localeController = &localeController;
}

void LocationNamePanel::OnCreate() {
    BaseUIController::OnCreate();
    TranslateTerms();
}

void LocationNamePanel::TranslateTerms() {
    // Without a current location the text stays as it was.
    if (const LocationModel* location = _locationController->CurrentLocationModel()) {
        _text->Value = _localeController->GetTranslation(location->NameKey);
    }
}

}  // namespace moraine
