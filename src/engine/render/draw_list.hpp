#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {

struct Sprite;

struct WindowVertex {
    Vec2 Position;
    std::uint8_t Rgba[4];
    Vec2 Uv;
};

// All that triangles must share to be drawn in one call.
struct Paint {
    enum class Source { Plain, Page, GreySprite, Glyphs };
    enum class Mode { Alpha, Opaque, Additive, Hole, Dim };

    bool Matches(const Paint& other) const;

    Source From = Source::Plain;
    const Sprite* Picture = nullptr;  // of a page: any sprite on it
    Mode Blend = Mode::Alpha;
    std::optional<Rect> Clip;  // in window points
    bool WholeWindow = false;  // reaches past the view into the bars beside it
};

struct Batch {
    engine::Paint Paint;
    std::vector<WindowVertex> Vertices;
    std::vector<int> Indices;
    std::vector<Rect> Covered;
};

// One frame's triangles in window points, in as few batches as their overlaps allow: triangles join an
// earlier batch with their paint if nothing drawn since lies under them.
class DrawList {
public:
    // Keeps the memory. Triangles outside the view, or outside the window for a paint of the whole window,
    // will be dropped.
    void Reset(const Rect& view, const Rect& window);
    void Add(Paint paint, std::span<const WindowVertex> vertices, std::span<const int> indices);

    const Rect& View() const { return _view; }
    const Rect& Window() const { return _window; }
    // Where a paint may draw: the view, or the whole window.
    const Rect& ReachOf(const Paint& paint) const { return paint.WholeWindow ? _window : _view; }
    std::span<const Batch> Batches() const { return {_batches.data(), _used}; }
    std::span<const Batch> Holes() const { return _holes; }

private:
    Batch& BatchFor(const Paint& paint, const Rect& bounds);

    Rect _view;
    Rect _window;
    std::vector<Batch> _batches;
    std::size_t _used = 0;
    std::vector<Batch> _holes;
};

}  // namespace engine
