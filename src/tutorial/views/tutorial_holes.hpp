#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Canvas;
class SoftHole;
}  // namespace engine

namespace moraine {

struct GeometryHighlight;
struct GuiHighlight;

// The soft edge of a hole: a fading hole of the hole's size. `_Alpha` dims the hole itself, so that a hole
// built while the screen darkens can clear by degrees; `_Darker` follows the dimming as it comes in.
class TutorialSoftMask : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // By size class 0, 1, 2: the width of the fading edge.
    static constexpr float Softness[] = {36, 56, 80};
    // The widest edge around an element, so that it stays off the elements beside it.
    static constexpr float LargestEdge = 24;
    // The edge within a diamond, as narrow as that of a button: a board cell has little room for it.
    static constexpr float DiamondEdge = 12;

    bool IsInited() const { return _isInited; }
    void Init(int imgSize, engine::Vec2 size, float additionalAlpha, bool changeMaterial);
    void SetColor(engine::Color color);
    void SetAlpha(float alpha);
    void SetDarkerVal(float darker) { _darker = darker; }
    void SetSharedColorAlpha(float alpha) { _color.A = alpha; }
    void DoAlpha(float alpha, float duration, float delay);
    void LimitEdge(float edge);
    // Makes the mask, a rounded rectangle since `Init`, a diamond whose fading edge ends on the one given
    // (half its diagonals, in the mask's space).
    void FitDiamond(engine::Vec2 halfDiagonals);
    // Draws nothing until the next `Init`.
    void RemoveSprite();

    engine::Color Color() const { return _color; }
    float Alpha() const { return _alpha; }
    float Darker() const { return _darker; }

    engine::Ref<engine::SoftHole> SpriteRenderer;

private:
    void Apply();

    engine::Color _color{0, 0, 0, 0};
    float _alpha = 0;
    float _darker = 0.25f;
    bool _isInited = false;
    engine::Tween _alphaTween;
};

// What keeps a part of the dimmed screen clear: shapes gathered into one mesh, which is cut out of it.
class TutorialBaseHole : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static engine::Mesh createQuad(engine::Vec2 size);
    // Half-extents, with corners of radius 20.
    static engine::Mesh createRectangle(int width, int height);
    // Semi-axes.
    static engine::Mesh createEllipse(int width, int height);

    virtual void Clear();
    void instantiateBorder(const engine::Mesh& mesh, engine::Vec2 position, float rotation = 0);
    void buildQuadHihghlight(engine::Vec2 position, int width, int height, engine::Vec2 targetScale);
    void buildRectangleHihghlight(engine::Vec2 position, int width, int height, engine::Vec2 targetScale);

    void SetSoftColor(engine::Color color);
    void SetAlpha(float alpha);
    void DoAlpha(float alpha, float duration, float delay);
    // The part of the screen that it keeps clear, soft edge included, in the world; nothing while it is
    // empty.
    std::optional<engine::Rect> Spotlight() const;

    const std::vector<std::pair<engine::Mesh, engine::Affine>>& Combined() const { return combine; }

    static engine::Ref<engine::Node>& MainCanvasTransform();

    engine::Ref<engine::MeshRenderer> meshFilter;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    static int SizeClass(engine::Vec2 size);
    void Combine(engine::Vec2 position, engine::Vec2 targetScale);

    std::vector<std::pair<engine::Mesh, engine::Affine>> combine;
    engine::Ref<engine::Node> _target;
    bool _observeTargetPos = false;
    engine::Ref<TutorialSoftMask> _softMask;
};

// A hole around an element of the UI, which follows it; or the element raised above the dimmed screen.
class TutorialGuiHole : public TutorialBaseHole {
    ENGINE_COMPONENT(TutorialBaseHole);

public:
    void buildSoftHighlight(engine::Node& target, const GuiHighlight& highlight);
    void buildRectangleHighlight(engine::Node& target, const GuiHighlight& highlight);
    void buildGUIHighlight(engine::Node* target);

    // Grows `bound` by what the node and all that is shown below it draw, in the node's own space.
    static void GetBounds(const engine::Node& obj, engine::Rect& bound);

protected:
    void OnDestroy() override;

private:
    void LateUpdate() override;
    // The place and the size of the hole.
    std::pair<engine::Vec2, engine::Vec2> Place(engine::Node& target, const GuiHighlight& highlight,
                                                float largestExpand);

    engine::Ref<engine::Canvas> _canvasComponent;
    bool _addedCanvas = false;
    engine::Vec2 _customOffset{0};
};

// The one hole for places in the world.
class TutorialGeometryHole : public TutorialBaseHole {
    ENGINE_COMPONENT(TutorialBaseHole);

public:
    void Clear() override;
    // In a diamond (half its diagonals, in the world) the hole takes its shape, and its edge fades out within
    // it; elsewhere it is a soft rectangle of the highlight's size.
    void buildGeometryHightLight(const GeometryHighlight& highlight, engine::Vec2 position, float scale,
                                 std::optional<engine::Vec2> diamond = std::nullopt);
};

}  // namespace moraine
