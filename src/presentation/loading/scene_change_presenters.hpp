/*
 * Declares three loader presenters, told apart by where Scene::Core stands in the change: as the
 * new scene, as the current one, or on neither side. Each shows its window in StartLoad and hides
 * it in EndLoad. Two of them hold back a setting across an await, and their Release gives it back
 * if EndLoad did not get that far.
 */
#pragma once

#include "presentation/loading/base_loader_presenter.hpp"

namespace moraine {

class CrossSceneLoaderWindow;
class IInputController;
class IViewManager;
class KarstLoaderWindow;

// The way into a level.
class KarstLoaderPresenter : public BaseLoaderPresenter {
    ENGINE_COMPONENT(BaseLoaderPresenter);

public:
    void Construct(IViewManager& viewManager) { _viewManager = &viewManager; }

    // Only the destination counts, so the scene being left may be any.
    bool IsEnableCurrentPresenter(Scene, Scene newScene) const override { return newScene == Scene::Core; }
    engine::Task<> StartLoad() override;
    engine::Task<> EndLoad() override;

private:
    engine::Ref<KarstLoaderWindow> karstLoaderWindow;
    IViewManager* _viewManager = nullptr;
};

// The way out of a level.
class KarstToWorldLoaderPresenter : public BaseLoaderPresenter {
    ENGINE_COMPONENT(BaseLoaderPresenter);

public:
    void Construct(IViewManager& viewManager) { _viewManager = &viewManager; }

    bool IsEnableCurrentPresenter(Scene currentScene, Scene) const override {
        return currentScene == Scene::Core;
    }
    engine::Task<> StartLoad() override;
    engine::Task<> EndLoad() override;
    // Matters when the hiding is cut short; after a complete EndLoad nothing is saved and the
    // panels stay as they are.
    void Release() override { RestoreShowPanels(); }

private:
    void RestoreShowPanels();

    engine::Ref<KarstLoaderWindow> karstLoaderWindow;
    IViewManager* _viewManager = nullptr;
    // Holds a value only while EndLoad keeps the panels off. Empty means there is nothing to
    // restore, which a plain bool could not tell from false.
    std::optional<bool> _showPanelsBefore;
};

// A change that has nothing to do with a level. Input is off throughout.
class CrossSceneLoaderPresenter : public BaseLoaderPresenter {
    ENGINE_COMPONENT(BaseLoaderPresenter);

public:
    void Construct(IViewManager& viewManager, IInputController& inputController);

    bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const override;
    engine::Task<> StartLoad() override;
    engine::Task<> EndLoad() override;
    void Release() override { SetInputBlocked(false); }

private:
    void SetInputBlocked(bool blocked);

    engine::Ref<CrossSceneLoaderWindow> crossSceneLoaderWindow;
    IViewManager* _viewManager = nullptr;
    IInputController* _inputController = nullptr;
    // The state last sent to the input controller, which starts as not blocked.
    bool _inputBlocked = false;
};

}  // namespace moraine
