/*
 * Declares the presenter for the step from NONE to Meta. The scene supplies the nodes and the list
 * of pictures, and Construct the services, which Prepare uses unchecked, so Construct must come
 * before it.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "foundation/logger.hpp"
#include "presentation/loading/base_loader_presenter.hpp"

namespace engine {
class Catalogue;
class Image;
class Platform;
}  // namespace engine

namespace moraine {

class IViewManager;
class ProgressBar;

// The group is asked for its download size, and the name is what gets loaded.
struct SpriteReference {
    std::string Group;
    std::string Name;
};
// Describes the members for reflection; a new field must be added here to be visible to it.
BOOST_DESCRIBE_STRUCT(SpriteReference, (), (Group, Name))

// The start of the game: a picture other than last time's, and the progress bar.
class FirstTimeLoaderPresenter : public BaseLoaderPresenter {
    ENGINE_COMPONENT(BaseLoaderPresenter);

public:
    void Construct(IViewManager& viewManager, engine::Catalogue& catalogue, engine::Platform& platform,
                   ILogger<FirstTimeLoaderPresenter>& logger);

    bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const override;
    engine::Task<> Prepare() override;
    void UpdateProgress(float progress) override;
    engine::Task<> EndLoad() override;

protected:
    // Puts up a picture already loaded in this run without waiting for Prepare.
    void OnCreate() override { ShowStartImage(); }

private:
    int ChooseImage() const;
    bool IsOnDevice(const SpriteReference& reference) const;
    void ShowStartImage();

    engine::Ref<engine::Node> _loader;
    engine::Ref<engine::Image> _loaderImage;
    engine::Ref<ProgressBar> _progressBar;
    // The position in this list is what is saved between runs, so reordering changes which picture
    // is skipped.
    std::vector<SpriteReference> _spritesReferences;

    IViewManager* _viewManager = nullptr;
    engine::Catalogue* _catalogue = nullptr;
    engine::Platform* _platform = nullptr;
    ILogger<FirstTimeLoaderPresenter>* _logger = nullptr;
};

}  // namespace moraine
