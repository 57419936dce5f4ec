/*
 * Picks a start picture, loads it once per run and shows it with the progress bar. The first
 * Prepare chooses an index, saves it for the next run and waits for the sprite. The handle lives
 * outside the presenter, so later presenters of the same run show that picture again without
 * choosing.
 */
#include "presentation/loading/first_time_loader_presenter.hpp"

#include <numeric>

#include "engine/assets/catalogue.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/image.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "presentation/loading/progress_bar.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

namespace {

constexpr const char* PreviousImageKey = "PrevStartImageIndex";

// Stays loaded for the rest of the run.
struct StartImage {
    engine::LoadHandle Handle;
};

}  // namespace

ENGINE_REGISTER(FirstTimeLoaderPresenter, _loader, _loaderImage, _progressBar, _spritesReferences);

void FirstTimeLoaderPresenter::Construct(IViewManager& viewManager, engine::Catalogue& catalogue,
                                         engine::Platform& platform,
                                         ILogger<FirstTimeLoaderPresenter>& logger) {
    _viewManager = &viewManager;
    _catalogue = &catalogue;
    _platform = &platform;
    _logger = &logger;
}

bool FirstTimeLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
    return currentScene == Scene::NONE && newScene == Scene::Meta;
}

engine::Task<> FirstTimeLoaderPresenter::Prepare() {
    engine::LoadHandle& handle = engine::PerGame<StartImage>().Handle;
    if (!handle.IsValid()) {
        const int index = ChooseImage();
        // Saved before the load, so the next run avoids this index even if the load fails.
        _platform->Prefs().SetInt(PreviousImageKey, index);
        if (!_spritesReferences.empty()) {
            handle = _catalogue->Load<engine::Sprite>(_spritesReferences.at(index).Name);
            co_await handle.Completion();
            // A failed load is only logged, so the loading screen still comes up with the image it
            // has.
            if (const auto error = handle.Error()) {
                _logger->LogError(*error);
            }
        }
    }
    ShowStartImage();
    _loader->SetActive(true);
    _progressBar->GetNode().SetActive(true);
}

// With three pictures and 1 shown last time, a shuffle to 2, 1, 0 becomes 2, 0, and the first of
// these that is on the device wins. If none is left, the result is 0, which also brings back a
// single picture that was erased as last time's.
int FirstTimeLoaderPresenter::ChooseImage() const {
    std::vector<int> indexes(_spritesReferences.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    ListExtensions::Shuffle(indexes, engine::Random::Cosmetic());
    // The default of -1 equals no index, so nothing is erased when no choice has been saved.
    std::erase(indexes, _platform->Prefs().GetInt(PreviousImageKey, -1));
    const auto chosen =
        std::ranges::find_if(indexes, [this](int index) { return IsOnDevice(_spritesReferences.at(index)); });
    return chosen == indexes.end() ? 0 : *chosen;
}

bool FirstTimeLoaderPresenter::IsOnDevice(const SpriteReference& reference) const {
    try {
        return _catalogue->DownloadSize(reference.Group) == 0;
    } catch (const std::exception& error) {
        // A group whose size can't be read counts as not on the device, and the search goes on
        // with the next picture.
        _logger->LogError(error.what());
        return false;
    }
}

void FirstTimeLoaderPresenter::ShowStartImage() {
    // Without a result the image stays as it is, which is the case when OnCreate runs before the
    // run's first load.
    if (auto sprite = engine::PerGame<StartImage>().Handle.Result<engine::Sprite>()) {
        _loaderImage->Sprite = std::move(sprite);
    }
}

void FirstTimeLoaderPresenter::UpdateProgress(float progress) {
    _progressBar->SetSmoothPercent(progress);
}

engine::Task<> FirstTimeLoaderPresenter::EndLoad() {
    _viewManager->HidePanels(true);
    _viewManager->UpdatePanelsForCurrentScene();
    return {};
}

}  // namespace moraine
