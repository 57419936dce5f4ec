/*
 * Cuts a sprite into the patches that cover an area, one axis at a time. Tiles or Slices lists the
 * strips of an axis, each passed through AddTrimmed to leave out transparent margins.
 * SpritePatches then crosses columns with rows and looks up the texture coordinates of each pair.
 */
#include "engine/render/sprite_patches.hpp"

#include <algorithm>

#include "engine/assets/sprite.hpp"

namespace engine {

namespace {

// On one axis: a stretch of the sprite, and where it is drawn.
struct Strip {
    float SourceMin;
    float SourceMax;
    float Min;
    float Max;
};

// Keeps what is stored of the strip; the rest of the sprite is transparent.
void AddTrimmed(std::vector<Strip>& strips, const Sprite& sprite, int axis, const Strip& strip) {
    const float from = std::max(strip.SourceMin, sprite.TrimMin[axis]);
    const float to = std::min(strip.SourceMax, sprite.TrimMax[axis]);
    // Nothing to add if the strip is drawn without length or lies wholly in a trimmed margin.
    if (strip.Max <= strip.Min || from > to) {
        return;
    }
    // Keeps the exact edges, so that neighbours meet. It also catches a strip with no source
    // length, which would divide by zero below.
    if (from == strip.SourceMin && to == strip.SourceMax) {
        strips.push_back(strip);
        return;
    }
    // If the stretch 0 to 10 is drawn from 100 to 120 and the trim starts at 4, the scale is 2 and
    // the strip starts at 108.
    const float scale = (strip.Max - strip.Min) / (strip.SourceMax - strip.SourceMin);
    strips.push_back(
        {from, to, strip.Min + (from - strip.SourceMin) * scale, strip.Min + (to - strip.SourceMin) * scale});
}

std::vector<Strip> Tiles(const Sprite& sprite, const Rect& area, int axis) {
    std::vector<Strip> strips;
    const float size = sprite.Size[axis];
    // A sprite without size would never advance, hence the check. A size of 40 over 100 gives
    // tiles of 40, 40 and 20, the last cut off, not squeezed.
    for (float start = 0; size > 0 && start < area.Size[axis]; start += size) {
        const float length = std::min(size, area.Size[axis] - start);
        AddTrimmed(strips, sprite, axis,
                   {0, length, area.Min[axis] + start, area.Min[axis] + (start + length)});
    }
    return strips;
}

std::vector<Strip> Slices(const Sprite& sprite, const Rect& area, int axis) {
    const float low = axis == 0 ? sprite.Slice.Left : sprite.Slice.Bottom;
    const float high = axis == 0 ? sprite.Slice.Right : sprite.Slice.Top;
    // Borders too long for the area shrink alike: 30 and 30 in 40 become 20 each, which leaves the
    // middle no room. The divisor is above zero whenever it is used.
    const float squeeze = low + high > std::max(area.Size[axis], 0.f) ? area.Size[axis] / (low + high) : 1;
    const float size = sprite.Size[axis];
    const float min = area.Min[axis];
    const float max = area.Max()[axis];

    std::vector<Strip> strips;
    strips.reserve(3);
    AddTrimmed(strips, sprite, axis, {0, low, min, min + low * squeeze});
    AddTrimmed(strips, sprite, axis, {low, size - high, min + low * squeeze, max - high * squeeze});
    AddTrimmed(strips, sprite, axis, {size - high, size, max - high * squeeze, max});
    return strips;
}

}  // namespace

std::vector<Patch> SpritePatches(const Sprite& sprite, const Rect& area, bool tiled) {
    const auto cut = tiled ? Tiles : Slices;
    const std::vector<Strip> columns = cut(sprite, area, 0);
    const std::vector<Strip> rows = cut(sprite, area, 1);
    std::vector<Patch> patches;
    patches.reserve(rows.size() * columns.size());
    for (const Strip& y : rows) {
        for (const Strip& x : columns) {
            patches.push_back({{{x.Min, y.Min}, {x.Max - x.Min, y.Max - y.Min}},
                               sprite.UvAt({x.SourceMin, y.SourceMin}),
                               sprite.UvAt({x.SourceMax, y.SourceMax})});
        }
    }
    return patches;
}

}  // namespace engine
