#pragma once

#include <boost/describe/class.hpp>

#include "engine/assets/sprite.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace moraine {

// A loading window, which fades in over the old scene and out over the new one.
class CrossSceneLoaderWindowBase : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    engine::Task<> Hide() override;
    engine::Task<> Show() override;

protected:
    void OnFirstFrame() override;
    void MakeShowAnimation(engine::Sequence sequence) override;
    void MakeHideAnimation(engine::Sequence sequence) override;

private:
    engine::Ref<engine::Text> _loadingText;
};

// Shows the next hint each time.
class KarstLoaderWindow : public CrossSceneLoaderWindowBase {
    ENGINE_COMPONENT(CrossSceneLoaderWindowBase);

protected:
    void OnFirstFrame() override;
    void MakeShowAnimation(engine::Sequence sequence) override;

private:
    engine::Ref<engine::CanvasGroup> _hintsContainer;
    std::vector<engine::Ref<engine::Node>> _hints;
};

struct CrossSceneLoaderParams {
    engine::AssetPtr<engine::Sprite> Icon;
    engine::Color ColorFrom;  // at the centre
    engine::Color ColorTo;
};
BOOST_DESCRIBE_STRUCT(CrossSceneLoaderParams, (), (Icon, ColorFrom, ColorTo))

// Shows the next icon and colours each time.
class CrossSceneLoaderWindow : public CrossSceneLoaderWindowBase {
    ENGINE_COMPONENT(CrossSceneLoaderWindowBase);

protected:
    void OnFirstFrame() override;
    void MakeShowAnimation(engine::Sequence sequence) override;

private:
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _backgroundGlow;
    engine::Ref<engine::Image> _icon;
    std::vector<CrossSceneLoaderParams> _params;
};

}  // namespace moraine
