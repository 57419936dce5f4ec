/*
 * Moves a loading bar's stored progress, percentage label and event together, while a separate
 * loop swaps hint texts. Both setters refuse a value below the stored progress, so only
 * ResetProgress takes it back. Enabling the component gathers the translated hint terms and starts
 * the loop over them.
 */
#include "presentation/loading/progress_bar.hpp"

#include "engine/animation/tween.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/utils/random_list.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

namespace {

constexpr float SmallestStep = 0.01f;
constexpr float SlideTime = 0.2f;

}  // namespace

ENGINE_REGISTER(ProgressBar, _slider, _loaderText, _sizeLoaderText, _randomText, _localeText, _randomTextCd,
                _maxKeys);

void ProgressBar::ResetProgress() {
    // The slide has to stop first, or its next step would write over the zero set below.
    engine::tween::Kill(*_slider);
    _progressValue = 0;
    _slider->SetValue(0);
    OnUpdateFakeProgress.Raise();
    ShowPercentage(true);
}

void ProgressBar::SetSize(float) {
    ShowPercentage(false);
}

void ProgressBar::ShowPercentage(bool show) {
    _loaderText->GetNode().SetActive(show);
    _sizeLoaderText->GetNode().SetActive(!show);
}

void ProgressBar::SetAccuratePercent(float percent) {
    if (_progressValue <= std::clamp(percent, 0.0f, 1.0f)) {
        _slider->SetValue(percent);
        UpdateProgress(percent);
    }
}

void ProgressBar::SetSmoothPercent(float percent) {
    // From 0.50, a call with 0.505 is dropped and one with 0.52 passes. Within 0.01 of the end
    // small steps count too, so 0.99 to 0.995 passes and the bar can finish.
    const bool tooSmall = percent - _progressValue <= SmallestStep && std::abs(percent - 1) > SmallestStep;
    const float target = std::clamp(percent, 0.0f, 1.0f);
    if (tooSmall || target < _progressValue) {
        return;
    }
    engine::Slider& slider = *_slider;
    engine::tween::Kill(slider);
    // Starts from what the slider shows, not from the stored progress, so a slide cut short goes
    // on without a jump.
    engine::tween::Value(slider, slider.Value(), target, SlideTime,
                         [&slider](float value) { slider.SetValue(value); });
    UpdateProgress(percent);
}

void ProgressBar::UpdateProgress(float percent) {
    _progressValue = percent;
    _loaderText->Value = engine::FloatText(percent * 100) + "%";
    OnUpdateFakeProgress.Raise();
}

void ProgressBar::OnEnable() {
    // Without this, enabling again could leave two loops writing to one text.
    _textCoroutine.Cancel();
    if (std::vector<std::string> terms = HintTerms(); !terms.empty()) {
        _textCoroutine = RotateHints(std::move(terms));
    }
}

std::vector<std::string> ProgressBar::HintTerms() const {
    std::vector<std::string> terms;
    for (int number = 1; number < _maxKeys; ++number) {
        std::string term = _localeText + std::to_string(number);
        // A term that comes back unchanged has no translation and ends the list, so numbering must
        // have no gaps.
        if (_localeController->GetTranslation(term) == term) {
            break;
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

engine::Task<> ProgressBar::RotateHints(std::vector<std::string> terms) {
    RandomList<std::string> bag(terms);
    while (true) {
        // Translated late, because the start-up settles the language while the bar is up.
        _randomText->Value = _localeController->GetTranslation(bag.GetRandomElement());
        co_await engine::Delay(static_cast<float>(_randomTextCd));
    }
}

}  // namespace moraine
