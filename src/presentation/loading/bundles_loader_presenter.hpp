/*
 * Declares the presenter for pack downloads, which can be chosen by a change of scene or by name.
 * The scene fills in the node lists, Construct supplies the controller, and Prepare asks that
 * controller for the status that the later calls share.
 */
#pragma once

#include "presentation/loading/base_loader_presenter.hpp"

namespace moraine {

class IExpansionController;
class ProgressBar;
class RemotePacksStatus;

// Shows how far the content packs have been downloaded.
class BundlesLoaderPresenter : public BaseLoaderPresenter {
    ENGINE_COMPONENT(BaseLoaderPresenter);

public:
    void Construct(IExpansionController& expansionController) { _expansionController = &expansionController; }

    bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const override;
    bool IsEnableCurrentPresenter(std::string_view presenterName) const override {
        return presenterName == "bundles";
    }
    engine::Task<> Prepare() override;
    engine::Task<> StartLoad() override;
    engine::Task<> EndLoad() override;
    void Release() override;

protected:
    void OnCreate() override;

private:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    static void SetActive(const Nodes& nodes, bool active);
    void ResetBar();
    engine::Task<> FollowDownload();

    Nodes _loaders;  // the first is the one shown
    Nodes _objectsToShow;
    engine::Ref<ProgressBar> _progressBar;
    Nodes _objectsToHide;
    // These go off in Prepare, while `_objectsToHide` stays as it is until Release.
    Nodes _objectsToHideOnStart;
    engine::Ref<engine::Node> _textToHide;

    IExpansionController* _expansionController = nullptr;
    // Null until Prepare, and replaced by each further Prepare.
    std::shared_ptr<RemotePacksStatus> _packsStatus;
    // Holds FollowDownload, so that Release can cancel it.
    engine::Task<> _fullScreenLoader;
    engine::Vec2 _progressBarInitPos{0};
};

}  // namespace moraine
