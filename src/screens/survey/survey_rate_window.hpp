#pragma once

#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/ref.hpp"
#include "screens/survey/survey_page.hpp"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace moraine {

// The star rating. The stars can be changed until the next page, and none need be chosen.
class SurveyRateWindow : public SurveyPage {
    ENGINE_COMPONENT(SurveyPage);

public:
    SurveyRateWindow() : SurveyPage("rate") {}

    void OnClick(int index);
    void OnClickNext();

protected:
    void PrepareLinks() override;

private:
    std::vector<engine::Ref<engine::Button>> _buttons;
    engine::AssetPtr<engine::Sprite> _selectedImage;
    engine::AssetPtr<engine::Sprite> _unSelectedImage;
    engine::Ref<engine::Button> _next;
    std::vector<engine::Ref<engine::Image>> _images;
};

}  // namespace moraine
