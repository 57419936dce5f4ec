#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/container.hpp"
#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "foundation/logger.hpp"
#include "tutorial/model/pointer_config.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
class Dimmer;
}  // namespace engine

namespace moraine {

class ArrowPresenter;
class BubblePresenterWithoutCharacter;
class CameraManager;
class CustomInputObject;
class HandPresenter;
class SceneObjectFactory;
class TutorialController;
class TutorialGeometryHole;
class TutorialGuiHole;
class TutorialPointerHandler;
class ViewManager;
struct GeometryHighlight;
struct GuiHighlight;
struct StepHighlight;

// Draws the tutorial: the dimmed screen with its holes, pointers, bubbles and the tap hint, on the root of
// the template "Tutorial". It lets presses through to what it highlights, and says when a watched element
// has gone. Its words keep clear of what they would hide: the bubble moves off an open window's titles,
// pictures and buttons (and its arrow goes), and the tap hint stands where nothing else is.
class TutorialViewController : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static constexpr float TUTORIAL_DEFAULT_ALPHA = 225.f / 255;
    static constexpr const char* ARROW_ANIMATION_ID = "tutorialArrowAnimation";

    // The container calls it when the template is instantiated.
    void Construct(CameraManager& cameraManager, engine::Named<engine::Canvas, "UiCanvas"> canvas,
                   engine::Lazy<TutorialController> tutorialController,
                   ILogger<TutorialViewController>& logger, SceneObjectFactory& gameObjectFactory,
                   ViewManager& viewManager);

    // Removes what the step showed, but for the dimming: pointers and bubbles at once, the rest after
    // `delay`.
    void Clear(float delay);
    // `delay` in milliseconds.
    void ShowBlackScreen(float duration, float delay);
    void HideBlackScreen(float duration);
    bool BlackScreenNotShown() const;
    float BlackScreenAlpha() const;

    engine::Task<bool> ShowGuiHighlight(engine::Ref<engine::Node> target, const GuiHighlight* highlight,
                                        float delay, std::function<bool()> afterDelayCheck);
    // A place that is a diamond (`TutorialPosition::Diamond`) gives its shape to the hole.
    engine::Task<> ShowGeometryHighlight(const GeometryHighlight* highlight, engine::Vec2 position,
                                         float scale, float delay,
                                         std::optional<engine::Vec2> diamond = std::nullopt);
    void ShowPointers(float delay);
    void HidePointers();
    void ShowTapToContinue();
    void SoftStepCallback(std::function<void()> callback) { _softCallback = std::move(callback); }
    void ShowBubbleWithoutCharacter(engine::Vec2 position, const std::string& localeId, bool useAnchors,
                                    bool onlyText, float onlyTextWidth);
    engine::Task<> HideBubble();
    void ShowGameObjectInTutorial(const engine::Prefab& prefab);

    engine::Task<> HideArrow();
    engine::Task<> HideHand();
    void AddArrow(const PointerConfig& pointerConfig) { _arrowConfig.push_back(pointerConfig); }
    void ConfigHighlight(engine::Vec2 targetPosition, const StepHighlight* highlight, int priority);
    void ConfigHighlight(engine::Node& target, const StepHighlight* highlight, int priority);
    void ShowHand(engine::Vec2 position, int rotation, int offset, engine::Vec2 pointerOffset, float scale,
                  bool mirror, engine::Node* follow);
    void ShowHand(const PointerConfig& from, const PointerConfig& to, float scale);
    void MoveToTutorialCanvas(engine::Node& target);
    void MoveBackToUiCanvas(engine::Node& target);
    void UpdateSoftColors(engine::Color col);
    // A finished step's elements may go as they like.
    void StopWatching() { _activeGameObjects.clear(); }

    // Raised once for each loss of a watched element.
    engine::Event<> ImmediateStopTutorial;

    bool HasSoftCallback() const { return static_cast<bool>(_softCallback); }
    const std::vector<engine::Ref<TutorialGuiHole>>& GuiHoles() const { return _guiHoleCopies; }

private:
    void Update() override;
    void LateUpdate() override;
    void KeepClear();
    void Inner_ClearWithoutDelay();
    void Inner_Clear();
    void AddPointer(std::vector<PointerConfig>& list, const PointerConfig& config, int priority);
    engine::Task<> FadeCoroutine(float target, float duration, float delay);
    engine::Task<> ShowPointersCoroutine(float delay);
    engine::Task<> ClearLater(float delay);
    engine::Task<> Leave(engine::Ref<BubblePresenterWithoutCharacter> bubble);
    void DropLeavingBubbles();
    void FadeInHole(TutorialGuiHole& hole, const StepHighlight* highlight);
    float CanvasScale() const;

    // From the template.
    engine::Ref<engine::Node> _uiElementParent;
    engine::Ref<engine::CanvasGroup> _tapToContinue;
    engine::Ref<engine::Node> _instantiatedGOParent;
    engine::PrefabOf<HandPresenter> _handPrefab;
    engine::Ref<ArrowPresenter> _arrowPresenter;
    engine::Ref<engine::Dimmer> _blackScreen;
    engine::PrefabOf<BubblePresenterWithoutCharacter> _bubbleWithoutCharacterPrefab;
    engine::Ref<TutorialGuiHole> _guiHole;
    engine::Ref<TutorialGeometryHole> _geometryHole;

    float _blackScreenTargetCoroutineAlpha = 0;
    engine::Task<> _blackScreenCoroutine;
    std::vector<engine::Ref<TutorialGuiHole>> _guiHoleCopies;
    std::vector<engine::Ref<ArrowPresenter>> _arrowPresenters;
    engine::Ref<HandPresenter> _handPresenter;
    engine::Ref<BubblePresenterWithoutCharacter> _bubbleWithoutCharacter;
    std::vector<engine::Ref<BubblePresenterWithoutCharacter>> _leavingBubbles;  // while they shrink away
    engine::Ref<BubblePresenterWithoutCharacter> _bubbleUnderAWindow;           // that has begun to open
    std::vector<PointerConfig> _handConfig;
    std::vector<PointerConfig> _arrowConfig;
    std::vector<engine::Ref<engine::Node>> _objectsFromUiCanvas;
    std::function<void()> _softCallback;
    std::vector<engine::Ref<CustomInputObject>> _guiTargets;
    std::vector<engine::Ref<engine::Node>> _activeGameObjects;
    std::vector<engine::Ref<TutorialPointerHandler>> _tutorialPointerHandlers;
    engine::Task<> _clearCoroutine;
    engine::Task<> _showPointersCoroutine;

    CameraManager* _cameraManager = nullptr;
    engine::Canvas* _mainCanvas = nullptr;
    engine::Lazy<TutorialController> _tutorialController;
    ILogger<TutorialViewController>* _logger = nullptr;
    SceneObjectFactory* _gameObjectFactory = nullptr;
    ViewManager* _viewManager = nullptr;

    std::optional<engine::Vec2> _bubbleWanted;  // in the world, where the step put the bubble
    std::optional<engine::Vec2> _tapWanted;     // in the world, where the template puts the tap hint
    std::optional<engine::Vec2> _tapHome;       // and its position there
};

}  // namespace moraine
