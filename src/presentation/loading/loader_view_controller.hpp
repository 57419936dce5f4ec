#pragma once

#include "presentation/loading/base_loader_presenter.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class LocaleController;
class Localize;

// The root of the loading screen: picks the first presenter on its node that suits the change of scene.
class LoaderViewController : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(LocaleController& localeController) { _localeController = &localeController; }

    // These two fail if no presenter accepts.
    engine::Task<> Prepare(Scene currentScene, Scene newScene);
    engine::Task<> SetBundlesLoaderPresenter();
    engine::Task<> PlayStartAnimation();
    void ProgressValue(float progress);
    // Ends the presenter and destroys the screen.
    engine::Task<> LoadEnd();
    void Release();

    void UpdateTranslations();
    void SetTop(bool top);
    void OnTop();

    bool Top = true;

protected:
    void OnCreate() override;

private:
    BaseLoaderPresenter& Select(const std::function<bool(const BaseLoaderPresenter&)>& accepts,
                                const std::string& purpose);
    void ShowLanguageBackgrounds();

    std::vector<engine::Ref<Localize>> _updateTranslationsElements;
    engine::Ref<engine::Text> _versionText;
    std::vector<engine::Ref<engine::Node>> _jpBack;
    std::vector<engine::Ref<engine::Node>> _engBack;
    engine::Ref<BaseLoaderPresenter> _selectedPresenter;
    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
