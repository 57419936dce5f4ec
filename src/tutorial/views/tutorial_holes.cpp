/*
 * Cuts clear areas out of the tutorial's dimmed screen, or raises a UI element above it. A build
 * call works out position and size, queues a shape, merges the queue into one mesh and places its
 * node; soft highlights then switch that mesh off and let the soft mask draw the hole instead. The
 * mask must be initialised before its edge is limited or its diamond fitted, since initialising
 * resets both. Holes share a reference to the main canvas, whose scale converts sizes and offsets.
 * GUI holes follow their target each frame, while the geometry hole is emptied and used again.
 */
#include "tutorial/views/tutorial_holes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/runtime.hpp"
#include "engine/render/dimmer.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "tutorial/model/step_highlight.hpp"

namespace moraine {

using engine::Mesh;
using engine::Vec2;

ENGINE_REGISTER(TutorialSoftMask, SpriteRenderer);
ENGINE_REGISTER(TutorialBaseHole, meshFilter, _softMask);
ENGINE_REGISTER(TutorialGuiHole);
ENGINE_REGISTER(TutorialGeometryHole);

namespace {

constexpr float CornerRadius = 20;

// Held once per game: the view controller fills it in, and the holes read the canvas scale from
// it, falling back to 1 while it is empty.
struct SharedCanvas {
    engine::Ref<engine::Node> Transform;
};

}  // namespace

// Soft mask.

void TutorialSoftMask::Init(int imgSize, Vec2 size, float additionalAlpha, bool changeMaterial) {
    // `Softness` has three entries, so an index from outside is brought into 0 to 2 before the
    // lookup.
    const int sizeClass = std::clamp(imgSize, 0, 2);
    if (SpriteRenderer) {
        SpriteRenderer->Size = size;
        SpriteRenderer->Softness = Softness[sizeClass];
        SpriteRenderer->CornerRadius = Softness[sizeClass];
        // The mask may have been a diamond in its previous use, so the shape goes back to a
        // rectangle and the renderer, which `RemoveSprite` switches off, comes on again.
        SpriteRenderer->Diamond = false;
        SpriteRenderer->SetEnabled(true);
    }
    // Until this is set, the owning hole ignores `SetSoftColor` and `DoAlpha`.
    _isInited = true;
    // An extra alpha of 0.35 starts the hole at 0.65 strength. The stored colour starts
    // transparent and takes the screen's alpha at the next `SetColor`.
    if (changeMaterial) {
        _alpha = additionalAlpha;
        _color = _color.WithAlpha(0);
    }
    Apply();
}

// Can only narrow the edge: size class 2 starts at 80 and a limit of 24 brings it to 24, while an
// edge of 12 stays. Call it after `Init`, which writes both values anew.
void TutorialSoftMask::LimitEdge(float edge) {
    if (SpriteRenderer) {
        SpriteRenderer->Softness = std::min(SpriteRenderer->Softness, edge);
        SpriteRenderer->CornerRadius = std::min(SpriteRenderer->CornerRadius, edge);
    }
}

// Takes half diagonals and fits full ones, so 60 by 30 gives an outer size of 120 by 60. The edge
// is narrowed first, so that the fit is made with the edge that will be drawn.
void TutorialSoftMask::FitDiamond(Vec2 halfDiagonals) {
    if (SpriteRenderer) {
        SpriteRenderer->Diamond = true;
        LimitEdge(DiamondEdge);
        SpriteRenderer->FitOuterSize(2.f * halfDiagonals);
    }
}

void TutorialSoftMask::SetColor(engine::Color color) {
    // Maps the screen's alpha from 0.65 to 0.85 onto 0 to 1, and the darker value falls as it
    // rises: 0.65 or less gives 0.25, 0.75 gives 0.125, and 0.85 or more gives 0.
    const float t = std::clamp((color.A - 0.65f) / 0.2f, 0.f, 1.f);
    SetDarkerVal(0.25f * (1 - t));
    _color = color;
    Apply();
}

void TutorialSoftMask::SetAlpha(float alpha) {
    // A fade still running would write its own value over this one.
    _alphaTween.Kill();
    _alpha = alpha;
    Apply();
}

void TutorialSoftMask::DoAlpha(float alpha, float duration, float delay) {
    _alphaTween.Kill();
    // Starts from the alpha reached so far, so a fade that replaces another does not jump.
    _alphaTween = engine::tween::Value(*this, _alpha, alpha, duration, [this](float value) {
                      _alpha = value;
                      Apply();
                  }).SetDelay(delay);
}

void TutorialSoftMask::RemoveSprite() {
    if (SpriteRenderer) {
        SpriteRenderer->SetEnabled(false);
    }
}

// The hole is as clear as its extra alpha lets it be.
void TutorialSoftMask::Apply() {
    // The hole's strength is the inverse of the extra alpha: 0 cuts it fully, 1 leaves the dimming
    // whole. The clamp keeps values outside that range from reaching the renderer.
    if (SpriteRenderer) {
        SpriteRenderer->Color = engine::Color().WithAlpha(std::clamp(1 - _alpha, 0.f, 1.f));
    }
}

// Base hole.

engine::Ref<engine::Node>& TutorialBaseHole::MainCanvasTransform() {
    // Returned by reference so that the view controller can assign it.
    return engine::PerGame<SharedCanvas>().Transform;
}

void TutorialBaseHole::OnCreate() {
    // A renderer set beforehand wins, then one already on the node; a new one is added only when
    // both are lacking.
    if (!meshFilter) {
        meshFilter = GetNode().GetComponent<engine::MeshRenderer>();
    }
    if (!meshFilter) {
        meshFilter = GetNode().AddComponent<engine::MeshRenderer>();
    }
    meshFilter->Blend = engine::BlendMode::Hole;
    meshFilter->Mesh = {};
}

void TutorialBaseHole::OnDestroy() {
    // The qualified name bypasses the virtual call, so an overriding `Clear` that also touches the
    // soft mask does not run during destruction.
    TutorialBaseHole::Clear();
}

void TutorialBaseHole::Clear() {
    if (meshFilter) {
        meshFilter->Mesh = {};
    }
    // Builds append to this list, so without emptying it the next `Combine` would draw the old
    // shapes again.
    combine.clear();
}

// Centred on the origin, so that placing the node places the middle of the hole. The two triangles
// share the edge between vertices 1 and 2.
Mesh TutorialBaseHole::createQuad(Vec2 size) {
    const float w = size.x / 2;
    const float h = size.y / 2;
    return Mesh{.Vertices = {{-w, -h}, {w, -h}, {-w, h}, {w, h}},
                .Uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                .Triangles = {0, 2, 1, 2, 3, 1}};
}

// Builds a fan around the centre. Vertex 0 is the centre, 1 the top middle, and the rest run
// clockwise: three points for each corner and the middles of the right, bottom and left sides,
// which makes 17 vertices.
Mesh TutorialBaseHole::createRectangle(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const auto arc = [](Vec2 centre, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // Sine goes to x and cosine to y, so 0 degrees points up and growing angles turn
        // clockwise.
        return Vec2(centre.x + CornerRadius * std::sin(radians), centre.y + CornerRadius * std::cos(radians));
    };
    Mesh mesh;
    mesh.Vertices = {{0, 0}, {0, h}};
    const Vec2 corners[] = {{w - CornerRadius, h - CornerRadius},
                            {w - CornerRadius, -h + CornerRadius},
                            {-w + CornerRadius, -h + CornerRadius},
                            {-w + CornerRadius, h - CornerRadius}};
    const Vec2 edges[] = {{w, 0}, {0, -h}, {-w, 0}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step < 3; ++step) {
            // Each corner covers a quarter turn in three points: the second, lower right, takes
            // 90, 135 and 180 degrees. `corners` must keep its clockwise order to match these
            // angles.
            mesh.Vertices.push_back(arc(corners[corner], 90.f * corner + 45.f * step));
        }
        if (corner < 3) {
            mesh.Vertices.push_back(edges[corner]);
        }
    }
    for (int k = 1; k <= 15; ++k) {
        mesh.Triangles.insert(mesh.Triangles.end(), {0, k, k + 1});
    }
    // The loop ends with vertices 15 and 16; this triangle closes the fan back to the top middle.
    mesh.Triangles.insert(mesh.Triangles.end(), {0, 16, 1});
    mesh.Uvs.assign(mesh.Vertices.size(), Vec2(0));
    return mesh;
}

Mesh TutorialBaseHole::createEllipse(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    Mesh mesh;
    mesh.Vertices = {{0, 0}, {0, h}};
    // Steps of 5.625 degrees give 64 rim points together with the top one. A 64th step would
    // repeat vertex 1, so the loop stops at 63 and the last triangle closes the ring.
    for (int k = 1; k <= 63; ++k) {
        const float angle = k * std::numbers::pi_v<float> / 32;
        mesh.Vertices.emplace_back(w * std::sin(angle), h * std::cos(angle));
    }
    for (int i = 0; i <= 62; ++i) {
        mesh.Triangles.insert(mesh.Triangles.end(), {0, i + 1, i + 2});
    }
    mesh.Triangles.insert(mesh.Triangles.end(), {0, 64, 1});
    mesh.Uvs.assign(mesh.Vertices.size(), Vec2(0));
    return mesh;
}

// Only queues the shape with its placement; `Combine` makes it part of the drawn mesh.
void TutorialBaseHole::instantiateBorder(const Mesh& mesh, Vec2 position, float rotation) {
    combine.emplace_back(mesh, engine::Affine::From(position, rotation, Vec2(1)));
}

// Merges every queued shape into the renderer's mesh and leaves the queue as it is, so a later
// build adds to the same hole until `Clear`.
void TutorialBaseHole::Combine(Vec2 position, Vec2 targetScale) {
    if (!meshFilter) {
        return;
    }
    Mesh combined;
    for (const auto& [mesh, placement] : combine) {
        combined.Append(mesh, placement);
    }
    meshFilter->Mesh = std::move(combined);
    engine::Node& node = meshFilter->GetNode();
    node.SetWorldPosition(position);
    // The wanted scale is a world scale, so the parent's share is divided out: 2 under a parent of
    // 0.5 needs a local 4.
    node.Scale = node.Parent() ? targetScale / node.Parent()->WorldScale() : targetScale;
}

void TutorialBaseHole::buildQuadHihghlight(Vec2 position, int width, int height, Vec2 targetScale) {
    instantiateBorder(createQuad(Vec2(width, height)), Vec2(0));
    Combine(position, targetScale);
}

void TutorialBaseHole::buildRectangleHihghlight(Vec2 position, int width, int height, Vec2 targetScale) {
    // `createRectangle` takes half-extents, and the integer halves drop an odd unit: a width of
    // 101 gives 50 on each side, 100 in all.
    instantiateBorder(createRectangle(width / 2, height / 2), Vec2(0));
    Combine(position, targetScale);
}

void TutorialBaseHole::SetSoftColor(engine::Color color) {
    if (_softMask && _softMask->IsInited()) {
        _softMask->SetColor(color);
    }
}

void TutorialBaseHole::SetAlpha(float alpha) {
    if (_softMask) {
        _softMask->SetAlpha(alpha);
    }
}

void TutorialBaseHole::DoAlpha(float alpha, float duration, float delay) {
    if (_softMask && _softMask->IsInited()) {
        _softMask->DoAlpha(alpha, duration, delay);
    }
}

std::optional<engine::Rect> TutorialBaseHole::Spotlight() const {
    // The soft mask is asked first, because a soft highlight keeps its mesh built but disabled.
    if (_softMask && _softMask->SpriteRenderer && _softMask->SpriteRenderer->IsEnabled() &&
        _softMask->GetNode().IsActiveInHierarchy()) {
        const engine::SoftHole& soft = *_softMask->SpriteRenderer;
        const Vec2 size = soft.OuterSize();
        // The outer size is centred on the mask's origin, so the rectangle starts at minus half of
        // it before going to the world.
        return soft.GetNode().WorldTransform().Bounds({-size / 2.f, size});
    }
    // An element raised by its own canvas has an empty mesh and so reports no spotlight.
    if (meshFilter && meshFilter->IsEnabled() && !meshFilter->Mesh.Vertices.empty()) {
        Vec2 min = meshFilter->Mesh.Vertices.front();
        Vec2 max = min;
        for (const Vec2 vertex : meshFilter->Mesh.Vertices) {
            min = glm::min(min, vertex);
            max = glm::max(max, vertex);
        }
        return meshFilter->GetNode().WorldTransform().Bounds({min, max - min});
    }
    return std::nullopt;
}

// Judges by width plus height: 300 by 150 is class 0, 300 by 200 already class 1, and from a sum
// of 1000 it is class 2.
int TutorialBaseHole::SizeClass(Vec2 size) {
    const float sum = size.x + size.y;
    return sum < 500 ? 0 : sum < 1000 ? 1 : 2;
}

// GUI hole.

// Only what is shown counts, and not what surrounds the element on all sides (a halo, a glow): the hole
// fits the element itself, not its decoration.
void TutorialGuiHole::GetBounds(const engine::Node& obj, engine::Rect& bound) {
    // Children report world bounds; the inverse transform brings them into the node's own space,
    // where `bound` is kept.
    const engine::Affine toTarget = obj.WorldTransform().Inverse();
    const Vec2 own = obj.LocalRect().Size;
    const auto grow = [&](const engine::Rect& rect) {
        // Must exceed the element both ways to be left out: around a 100 by 50 button, a 120 by 70
        // glow is ignored, but a 120 by 30 label still widens the hole.
        if (rect.Size.x > own.x && rect.Size.y > own.y) {
            return;
        }
        const Vec2 min = glm::min(bound.Min, rect.Min);
        bound = {min, glm::max(bound.Max(), rect.Max()) - min};
    };
    const auto visit = [&](const auto& self, const engine::Node& node) -> void {
        for (const auto& child : node.Children()) {
            if (!child->IsActiveInHierarchy()) {
                continue;
            }
            const auto* image = child->GetComponent<engine::Image>();
            const auto* text = child->GetComponent<engine::Text>();
            if (image && image->IsEnabled() && image->Color.A > 0) {
                grow(toTarget.Bounds(child->WorldBounds()));
            } else if (text && text->IsEnabled() && !text->Value.empty()) {
                grow(toTarget.Bounds(child->WorldTransform().Bounds(text->TextBounds())));
            }
            // Descends even when the child itself was not counted, so a label inside a glow still
            // counts.
            self(self, *child);
        }
    };
    const Vec2 min = glm::min(bound.Min, obj.LocalRect().Min);
    bound = {min, glm::max(bound.Max(), obj.LocalRect().Max()) - min};
    visit(visit, obj);
}

std::pair<Vec2, Vec2> TutorialGuiHole::Place(engine::Node& target, const GuiHighlight& highlight,
                                             float largestExpand) {
    if (meshFilter) {
        meshFilter->Sprite = {};
    }
    const Vec2 scale = target.WorldScale();
    const engine::Node* canvas = MainCanvasTransform().Get();
    const Vec2 canvasScale = canvas ? canvas->Scale : Vec2(1);
    // Stored for `LateUpdate`, which adds it to the target's position each frame.
    _customOffset = highlight.offset.Value() * scale / canvasScale;
    Vec2 size(highlight.width, highlight.height);
    // Zero for both sides means that the element is measured; otherwise the configured size is
    // used as it stands.
    if (highlight.width == 0 && highlight.height == 0) {
        engine::Rect box = target.LocalRect();
        GetBounds(target, box);
        // `expand` is added to the whole size, not to each side: 30 with a limit of 24 adds 24, so
        // 12 per side.
        size = box.Size + Vec2(std::min(static_cast<float>(highlight.expand), largestExpand));
        _customOffset += box.Centre() * scale;  // about the middle of what is drawn, not the pivot
    }
    _target = target;
    return {target.WorldPosition() + _customOffset, size};
}

// The clear part covers the element and the soft edge lies just outside it, never on its neighbours.
void TutorialGuiHole::buildSoftHighlight(engine::Node& target, const GuiHighlight& highlight) {
    const auto [position, size] = Place(target, highlight, TutorialSoftMask::LargestEdge);
    buildQuadHihghlight(position, Checked::Truncate(size.x), Checked::Truncate(size.y), target.WorldScale());
    // The soft edge draws the hole; a hard quad under it would show its corners.
    meshFilter->SetEnabled(false);
    if (_softMask) {
        // An index of -1 lets the size choose the softness.
        const int imgSize = highlight.softMaskIndex == -1 ? SizeClass(size) : highlight.softMaskIndex;
        _softMask->Init(imgSize, size, 0.35f, true);
        _softMask->LimitEdge(TutorialSoftMask::LargestEdge);
    }
    _observeTargetPos = true;
}

void TutorialGuiHole::buildRectangleHighlight(engine::Node& target, const GuiHighlight& highlight) {
    // A hard shape has no soft edge to make room for, so `expand` is not limited.
    const auto [position, size] = Place(target, highlight, std::numeric_limits<float>::infinity());
    buildRectangleHihghlight(position, Checked::Truncate(size.x), Checked::Truncate(size.y),
                             target.WorldScale());
    _observeTargetPos = true;
}

// Cuts nothing: the element itself is sorted above the dimming through a canvas of its own,
// reusing one it already has.
void TutorialGuiHole::buildGUIHighlight(engine::Node* target) {
    if (!target) {
        return;
    }
    auto* canvas = target->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = &target->AddComponent<engine::Canvas>();
        _addedCanvas = true;
    }
    _canvasComponent = canvas;
    canvas->OverrideSorting = true;
    canvas->SortingLayer = engine::SortingLayer::Tutorial;
    canvas->SortingOrder = 1;
}

// Runs after the frame's updates, so the hole takes the target's latest position. Size and offset
// stay as they were when built.
void TutorialGuiHole::LateUpdate() {
    if (_observeTargetPos && _target && meshFilter) {
        meshFilter->GetNode().SetWorldPosition(_target->WorldPosition() + _customOffset);
    }
}

void TutorialGuiHole::OnDestroy() {
    TutorialBaseHole::OnDestroy();
    if (_canvasComponent) {
        // Gives the element back its ordinary sorting, or it would stay above everything once the
        // step is over.
        _canvasComponent->OverrideSorting = false;
    }
}

// Geometry hole.

void TutorialGeometryHole::Clear() {
    TutorialBaseHole::Clear();
    if (_softMask) {
        _softMask->SetColor(_softMask->Color().WithAlpha(0));
        // With the mesh disabled by the build and the mask switched off here, `Spotlight` reports
        // nothing until the next build.
        _softMask->RemoveSprite();
    }
}

void TutorialGeometryHole::buildGeometryHightLight(const GeometryHighlight& highlight, Vec2 position,
                                                   float scale, std::optional<Vec2> diamond) {
    if (meshFilter) {
        meshFilter->Sprite = {};
        meshFilter->SetEnabled(false);
    }
    const engine::Node* canvas = MainCanvasTransform().Get();
    const Vec2 canvasScale = canvas ? canvas->Scale : Vec2(1);
    // World lengths become canvas units: half diagonals of 60 by 30 at a canvas scale of 0.5
    // become 120 by 60, a hole of 240 by 120.
    const Vec2 halfDiagonals = diamond ? *diamond / canvasScale : Vec2(0);
    const Vec2 size = diamond ? 2.f * halfDiagonals
                              : Vec2(Checked::Truncate(highlight.width * scale),
                                     Checked::Truncate(highlight.height * scale));
    buildQuadHihghlight(position + highlight.offset.Value(), Checked::Truncate(size.x),
                        Checked::Truncate(size.y), canvasScale);
    if (_softMask) {
        const int imgSize = highlight.softMaskIndex == -1 ? SizeClass(size) : highlight.softMaskIndex;
        _softMask->Init(imgSize, size, 0.35f, true);
        _softMask->LimitEdge(TutorialSoftMask::LargestEdge);
        // Comes last, because `Init` turns the diamond off; it also narrows the edge from at most
        // 24 to at most 12.
        if (diamond) {
            _softMask->FitDiamond(halfDiagonals);
        }
    }
}

}  // namespace moraine
