/*
 * Passes the calls of the loading screen on to one presenter among the components of its node.
 * Prepare and SetBundlesLoaderPresenter select it, and the start, progress, end and release then
 * go to it until another is selected. PlayStartAnimation uses the selection unchecked, so a
 * successful selection must come first; the others skip the presenter if there is none.
 */
#include "presentation/loading/loader_view_controller.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/widgets/localize.hpp"

namespace moraine {

ENGINE_REGISTER(LoaderViewController, _updateTranslationsElements, _versionText, _jpBack, _engBack, Top);

void LoaderViewController::OnCreate() {
    if (_versionText) {
        _versionText->Value = VersionOrigin::GetStringAppVersion();
    }
    ShowLanguageBackgrounds();
}

void LoaderViewController::ShowLanguageBackgrounds() {
    const auto language = _localeController->GetLanguageCode(_localeController->CurrentLanguage);
    // For other languages both sets of backgrounds stay as they were set up.
    if (language != "en" && language != "ja") {
        return;
    }
    for (const auto& back : _jpBack) {
        back->SetActive(language == "ja");
    }
    for (const auto& back : _engBack) {
        back->SetActive(language == "en");
    }
}

BaseLoaderPresenter& LoaderViewController::Select(
    const std::function<bool(const BaseLoaderPresenter&)>& accepts, const std::string& purpose) {
    // The components are tried in order, so the first wins if two accept. The choice is stored
    // before its Prepare runs, so progress reported meanwhile already reaches it; if none accepts,
    // the earlier choice stays.
    for (const auto& component : GetNode().Components()) {
        if (auto* presenter = dynamic_cast<BaseLoaderPresenter*>(component.get());
            presenter && accepts(*presenter)) {
            _selectedPresenter = presenter;
            return *presenter;
        }
    }
    throw std::runtime_error("No loading screen for " + purpose);
}

engine::Task<> LoaderViewController::Prepare(Scene currentScene, Scene newScene) {
    const auto accepts = [&](const auto& presenter) {
        return presenter.IsEnableCurrentPresenter(currentScene, newScene);
    };
    co_await Select(accepts, fmt::format("the change from {} to {}", currentScene, newScene)).Prepare();
}

engine::Task<> LoaderViewController::SetBundlesLoaderPresenter() {
    const auto accepts = [](const auto& presenter) { return presenter.IsEnableCurrentPresenter("bundles"); };
    co_await Select(accepts, "bundles").Prepare();
    // The start is not awaited, so this ends as soon as the presenter is prepared and started.
    PlayStartAnimation();
}

engine::Task<> LoaderViewController::PlayStartAnimation() {
    return _selectedPresenter->StartLoad();
}

void LoaderViewController::ProgressValue(float progress) {
    if (_selectedPresenter) {
        _selectedPresenter->UpdateProgress(progress);
    }
}

engine::Task<> LoaderViewController::LoadEnd() {
    if (_selectedPresenter) {
        co_await _selectedPresenter->EndLoad();
    }
    // The node lasts until the end of the frame, which lets the caller still release the presenter
    // after this.
    GetNode().Destroy();
}

void LoaderViewController::Release() {
    if (_selectedPresenter) {
        _selectedPresenter->Release();
    }
}

void LoaderViewController::UpdateTranslations() {
    for (const auto& element : _updateTranslationsElements) {
        element->UpdateTranslationText();
    }
}

void LoaderViewController::SetTop(bool top) {
    Top = top;
    OnTop();
}

void LoaderViewController::OnTop() {
    // Clearing the flag doesn't move the screen back; it only makes later calls leave the order
    // alone.
    if (Top) {
        GetNode().SetAsLastSibling();
    }
}

}  // namespace moraine
