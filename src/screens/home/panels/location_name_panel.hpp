/*
 * Declares a view with a single text, whose content comes from the location and locale
 * controllers.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class LocaleController;
class LocationController;

// Names the current location.
class LocationNamePanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(LocationController& locationController, LocaleController& localeController);
    void TranslateTerms() override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Text> _text;
    // Both controllers are borrowed and null until Construct, which must therefore run before
    // OnCreate, where the first translation uses them.
    LocationController* _locationController = nullptr;
    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
