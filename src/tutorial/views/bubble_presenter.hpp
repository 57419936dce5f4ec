#pragma once

#include <string>

#include "engine/animation/tween.hpp"
#include "engine/assets/asset.hpp"
#include "engine/core/geometry.hpp"
#include "presentation/resources/cached_resource.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace moraine {

class IResourceManager;
class LocaleController;

// On a portrait template: how the bubble's round border is filled around it.
class TutorialBubbleCharacter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    float FillAmount = 0.5f;
    int FillOrigin = 3;
    bool Clockwise = false;
};

// A speech bubble with a speaker: a portrait loaded by name, the speaker's name and the line.
class BubblePresenter : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(IResourceManager& resourceManager, LocaleController& localeController);

    engine::Task<> ShowBubble(engine::Vec2 position, std::string localeIdOrText, std::string personage,
                              std::string prefabName, bool centerText, bool useAnchors, bool toLeft);
    engine::Task<> HideBubble();
    engine::Task<> HideBubbleAnim();
    void ShowBubbleAnim();
    // Mirrors a part for a bubble that speaks to the left.
    static void Invert(engine::Node& transformObj) { transformObj.Scale.x = -transformObj.Scale.x; }
    bool BubbleShown() const { return _bubbleShown; }

protected:
    void PrepareLinks() override;
    void OnDisable() override;

private:
    void ReleasePortrait();

    engine::Ref<engine::Text> _presonageName;
    engine::Ref<engine::Node> _parent;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Node> _personage;
    engine::Ref<engine::Image> _border;
    engine::Ref<engine::CanvasGroup> _roundBorder;
    engine::Ref<engine::CanvasGroup> _characterParent;
    engine::Ref<engine::CanvasGroup> _bubbleParent;
    engine::Ref<engine::CanvasGroup> _bubble;
    std::string _seqId = "BubbleSeq";
    engine::Ref<engine::Node> _character;
    bool _bubbleShown = false;
    IResourceManager* _resourceManager = nullptr;
    LocaleController* _localeController = nullptr;
    std::optional<CachedResource<engine::TemplateAsset>> _characterResource;
};

}  // namespace moraine
