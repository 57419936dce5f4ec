/*
 * Shows download progress on the loading screen. Prepare fetches the status of the running
 * downloads and sets the nodes up, StartLoad puts the bar back and starts a loop that copies the
 * progress to it frame by frame, and Release, also reached through EndLoad, stops the loop.
 * Prepare has to come first, because the bar's size and the loop both read the status it stores.
 */
#include "presentation/loading/bundles_loader_presenter.hpp"

#include "engine/scene/register.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "online/expansions/remote_packs_status.hpp"
#include "presentation/loading/progress_bar.hpp"

namespace moraine {

ENGINE_REGISTER(BundlesLoaderPresenter, _loaders, _objectsToShow, _progressBar, _objectsToHide,
                _objectsToHideOnStart, _textToHide);

void BundlesLoaderPresenter::OnCreate() {
    _progressBarInitPos = _progressBar->GetNode().Position;
}

bool BundlesLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
    return currentScene == Scene::Meta && newScene == Scene::NONE;
}

engine::Task<> BundlesLoaderPresenter::Prepare() {
    SetActive(_loaders, false);
    // The list may be empty, and front() on an empty vector is undefined.
    if (!_loaders.empty()) {
        _loaders.front()->SetActive(true);
    }
    SetActive(_objectsToShow, true);
    SetActive(_objectsToHideOnStart, false);
    _packsStatus = _expansionController->GetAllDownloadInProgress();
    _progressBar->GetNode().SetActive(true);
    ResetBar();
    return {};
}

engine::Task<> BundlesLoaderPresenter::StartLoad() {
    if (_textToHide) {
        _textToHide->SetActive(false);
    }
    // Undoes a move of the bar made since OnCreate.
    _progressBar->GetNode().Position = _progressBarInitPos;
    ResetBar();
    // Ends the loop of an earlier start, so that two never write to the bar at once.
    _fullScreenLoader.Cancel();
    _fullScreenLoader = FollowDownload();
    return {};
}

engine::Task<> BundlesLoaderPresenter::EndLoad() {
    Release();
    return {};
}

void BundlesLoaderPresenter::Release() {
    _fullScreenLoader.Cancel();
    SetActive(_objectsToHide, false);
}

void BundlesLoaderPresenter::SetActive(const Nodes& nodes, bool active) {
    for (const auto& node : nodes) {
        node->SetActive(active);
    }
}

void BundlesLoaderPresenter::ResetBar() {
    _progressBar->ResetProgress();
    _progressBar->SetSize(_packsStatus ? _packsStatus->TotalSize : 0);
}

// The loop has no exit of its own, so it runs until its task is cancelled.
engine::Task<> BundlesLoaderPresenter::FollowDownload() {
    while (true) {
        co_await engine::NextFrame();
        // With no status or no packs the bar keeps its last value.
        if (_packsStatus && !_packsStatus->Packs().empty()) {
            _progressBar->SetAccuratePercent(_packsStatus->Progress());
        }
    }
}

}  // namespace moraine
