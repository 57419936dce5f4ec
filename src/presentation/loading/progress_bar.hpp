#pragma once

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace moraine {

class LocaleController;

// The loading screen's bar, with its percentage and its changing hints. It never goes back.
class ProgressBar : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(LocaleController& localeController) { _localeController = &localeController; }

    float CurrentProgress() const { return _progressValue; }
    void ResetProgress();
    // Shows the download's caption in place of the percentage.
    void SetSize(float megabytes);
    // Jumps to the value.
    void SetAccuratePercent(float percent);
    // Eases towards it, and skips steps too small to see.
    void SetSmoothPercent(float percent);

    engine::Event<> OnUpdateFakeProgress;

protected:
    void OnEnable() override;

private:
    void UpdateProgress(float percent);
    void ShowPercentage(bool show);
    std::vector<std::string> HintTerms() const;
    engine::Task<> RotateHints(std::vector<std::string> terms);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _loaderText;
    engine::Ref<engine::Text> _sizeLoaderText;
    engine::Ref<engine::Text> _randomText;
    std::string _localeText = "Preloader_text_";
    int _randomTextCd = 5;
    int _maxKeys = 100;

    LocaleController* _localeController = nullptr;
    float _progressValue = 0;
    engine::Task<> _textCoroutine;
};

}  // namespace moraine
