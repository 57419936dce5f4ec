/*
 * Gathers a frame's triangles into batches while keeping the look of painting them in order. Add
 * drops what is out of reach, marks large solid shapes opaque, and asks BatchFor for a batch to
 * join. Holes bypass that search and keep one batch each. Reset starts a frame by setting the
 * count of used batches to 0, so old batches lend their memory to new ones.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

#include "engine/assets/sprite.hpp"
#include "engine/render/rects.hpp"

namespace engine {

namespace {

// Below this many pixels, blending costs less than a batch of its own.
constexpr float LeastOpaqueArea = 40'000;

float AreaOf(const Rect& rect) {
    return rect.Size.x * rect.Size.y;
}

Rect BoundsOf(std::span<const WindowVertex> vertices) {
    // Needs at least one vertex; Add checks only the indices, so its callers must not pass indices
    // without vertices.
    Vec2 min = vertices.front().Position;
    Vec2 max = min;
    for (const WindowVertex& vertex : vertices) {
        min = {std::min(min.x, vertex.Position.x), std::min(min.y, vertex.Position.y)};
        max = {std::max(max.x, vertex.Position.x), std::max(max.y, vertex.Position.y)};
    }
    return {min, max - min};
}

bool IsOpaque(const Paint& paint, std::span<const WindowVertex> vertices) {
    const bool solid = paint.From == Paint::Source::Plain || (paint.Picture && paint.Picture->IsOpaque);
    return solid && paint.Blend == Paint::Mode::Alpha &&
           std::ranges::all_of(vertices, [](const WindowVertex& vertex) { return vertex.Rgba[3] == 255; });
}

// Neighbours, such as the letters of a word, share one box, which keeps the search for overlaps short.
void NoteCovered(std::vector<Rect>& covered, const Rect& bounds) {
    if (!covered.empty()) {
        const Rect both = Union(covered.back(), bounds);
        // Boxes join only when their union adds little empty space. Two 10 × 10 boxes side by side
        // make 200, within 1.3 × 200 = 260; with a gap of 10 they make 300 and stay apart.
        if (AreaOf(both) <= 1.3f * (AreaOf(covered.back()) + AreaOf(bounds))) {
            covered.back() = both;
            return;
        }
    }
    covered.push_back(bounds);
}

}  // namespace

bool Paint::Matches(const Paint& other) const {
    if (From != other.From || Blend != other.Blend || Clip != other.Clip ||
        WholeWindow != other.WholeWindow || Blend == Mode::Dim) {
        return false;
    }
    // Different sprites on one page can share a batch, as only the texture counts; other sources
    // need the very same sprite. A Page paint must have a picture.
    return From == Source::Page ? Picture->Texture == other.Picture->Texture : Picture == other.Picture;
}

void DrawList::Reset(const Rect& view, const Rect& window) {
    _view = view;
    _window = window;
    _used = 0;
    _holes.clear();
}

void DrawList::Add(Paint paint, std::span<const WindowVertex> vertices, std::span<const int> indices) {
    if (indices.empty()) {
        return;
    }
    Rect bounds = BoundsOf(vertices);
    if (!Overlap(bounds, ReachOf(paint)) || (paint.Clip && !Overlap(bounds, *paint.Clip))) {
        return;
    }
    if (paint.Clip) {
        bounds = Intersection(bounds, *paint.Clip);
    }
    // Measured after clipping, so 200 × 200 visible just qualifies. The mode changes before the
    // search, so the shape joins only opaque batches.
    if (AreaOf(bounds) >= LeastOpaqueArea && IsOpaque(paint, vertices)) {
        paint.Blend = Paint::Mode::Opaque;
    }

    Batch& batch =
        paint.Blend == Paint::Mode::Hole ? _holes.emplace_back(Batch{paint}) : BatchFor(paint, bounds);
    const int first = static_cast<int>(batch.Vertices.size());
    batch.Vertices.insert(batch.Vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) {
        // Indices count from the caller's first vertex: after 4 vertices already in the batch, 0,
        // 1, 2 become 4, 5, 6.
        batch.Indices.push_back(first + index);
    }
    NoteCovered(batch.Covered, bounds);
}

Batch& DrawList::BatchFor(const Paint& paint, const Rect& bounds) {
    // Searches from the newest batch back. The paint is compared before the overlap because
    // joining a batch still draws after everything in it, whereas passing an overlapping one would
    // put the shape beneath it.
    for (std::size_t index = _used; index-- > 0;) {
        Batch& batch = _batches[index];
        if (batch.Paint.Matches(paint)) {
            return batch;
        }
        if (std::ranges::any_of(batch.Covered, [&](const Rect& rect) { return Overlap(rect, bounds); })) {
            break;
        }
    }
    if (_used == _batches.size()) {
        _batches.emplace_back();
    }
    Batch& batch = _batches[_used++];
    batch.Paint = paint;
    batch.Vertices.clear();
    batch.Indices.clear();
    batch.Covered.clear();
    return batch;
}

}  // namespace engine
