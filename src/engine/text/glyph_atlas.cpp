/*
 * Rasterises glyphs when first asked for, thickens them for outlines and packs them into
 * horizontal shelves on one square page. A miss in `Find` runs through `WithMargin`, `Grow` and
 * `Store`, which reserves a place and queues the pixels for `TakeUploads`. When no shelf has room,
 * `Store` sets the full flag and returns a blank glyph, which stays cached until `MakeRoom` clears
 * everything. Glyphs obtained before `MakeRoom` must not be used after it, as their coordinates
 * belong to the old page.
 */
#include "engine/text/glyph_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {

constexpr int LargestPage = 2048;
constexpr int OutlineStepsPerPixel = 2;

Coverage WithMargin(const Coverage& source, int margin) {
    Coverage result{source.Width + 2 * margin, source.Height + 2 * margin,
                    source.TopLeft + Vec2(-margin, margin)};
    result.Alpha.resize(result.Width * result.Height);
    for (int y = 0; y < source.Height; ++y) {
        std::copy_n(&source.Alpha[y * source.Width], source.Width,
                    &result.Alpha[(y + margin) * result.Width + margin]);
    }
    return result;
}

// Stamps a disc on every pixel of the shape's edge, which gives round joins. The margin must hold the discs.
void Grow(Coverage& shape, float radius, int margin) {
    struct DiscPixel {
        int Offset;
        int Depth;  // inside the disc, in 255ths of a pixel
    };
    std::vector<DiscPixel> disc;
    for (int y = -margin; y <= margin; ++y) {
        for (int x = -margin; x <= margin; ++x) {
            // Pixels less than one pixel outside the disc count too, with a negative depth that
            // softens the rim. With radius 1.5, a pixel at distance 2 gets -127, so full ink
            // leaves 128 there.
            if (const float depth = radius - std::hypot(x, y); depth > -1) {
                disc.push_back({y * shape.Width + x, static_cast<int>(depth * 255)});
            }
        }
    }

    // The stamps read this copy, since an edge looked for in the growing shape would move outwards
    // as it is stamped.
    const std::vector<std::uint8_t> original = shape.Alpha;
    const std::uint8_t* source = original.data();
    std::uint8_t* target = shape.Alpha.data();
    for (int at = 0; at < std::ssize(original); ++at) {
        const int alpha = source[at];
        // Skips clear pixels and those whose four neighbours are full as well. The zero test has
        // to come first: only ink, which the margin keeps off the border, may read its neighbours.
        if (alpha == 0 || (alpha & source[at - 1] & source[at + 1] & source[at - shape.Width] &
                           source[at + shape.Width]) == 255) {
            continue;
        }
        for (const DiscPixel& pixel : std::span(disc)) {
            // Keeps the strongest value instead of a sum, so overlapping discs do not harden the
            // soft rim.
            if (const int value = pixel.Depth + alpha; value > target[at + pixel.Offset]) {
                target[at + pixel.Offset] = value < 255 ? value : 255;
            }
        }
    }
}

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return PerGame<GlyphAtlas>();
}

Glyph GlyphAtlas::Find(FontFace& face, char32_t character, int pixelSize, float outline) {
    // Outlines are rounded to half pixels, so close widths share an entry: 1.3 becomes 3 steps,
    // drawn with a radius of 1.5.
    const int steps = static_cast<int>(std::lround(outline * OutlineStepsPerPixel));
    // The blank entry goes in first and stays for a character without ink, which is then not
    // rasterised again.
    const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, steps, &face});
    if (!isNew) {
        return entry->second;
    }
    const Coverage ink = face.Rasterise(character, pixelSize);
    if (!ink.Alpha.empty()) {
        const float radius = static_cast<float>(steps) / OutlineStepsPerPixel;
        const int reach = static_cast<int>(std::ceil(radius));
        Coverage coverage = WithMargin(ink, reach + 2);
        if (steps > 0) {
            Grow(coverage, radius, reach);
        }
        entry->second = Store(std::move(coverage), pixelSize);
    }
    return entry->second;
}

void GlyphAtlas::MakeRoom() {
    // Worked out before the reset, which puts the size back to 1024. The reset also drops uploads
    // not yet taken.
    const int pageSize = std::min(_pageSize * 2, LargestPage);
    *this = {};
    _pageSize = pageSize;
}

Glyph GlyphAtlas::Store(Coverage coverage, int pixelSize) {
    Shelf* shelf = ShelfFor(coverage.Width, coverage.Height);
    if (!shelf) {
        _full = true;
        return {};
    }
    // The quad stops short of the clear margin's outer edge, so that filtering never reaches a neighbour.
    const Vec2 size = Vec2(coverage.Width, coverage.Height) - 1.f;
    const Vec2 corner = Vec2(shelf->Used, shelf->Y) + 0.5f;
    const Vec2 bottomLeft = coverage.TopLeft + Vec2(0.5f, -0.5f - size.y);
    // Rows run down the page while the box runs up, so `UvMin` takes the larger y.
    const Glyph glyph{{bottomLeft / Vec2(pixelSize), size / Vec2(pixelSize)},
                      (corner + Vec2(0, size.y)) / Vec2(_pageSize),
                      (corner + Vec2(size.x, 0)) / Vec2(_pageSize)};
    const int x = std::exchange(shelf->Used, shelf->Used + coverage.Width);
    _uploads.push_back({x, shelf->Y, std::move(coverage)});
    return glyph;
}

// Heights round up to a multiple of 8, 17 to 24 for example, so that glyphs of similar height
// share a shelf. A new shelf opens below the last one. The pointer holds only until the next shelf
// is added, and is null if the page has no room.
GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + 7) / 8 * 8;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == height && shelf.Used + width <= _pageSize) {
            return &shelf;
        }
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
    return top + height <= _pageSize && width <= _pageSize ? &_shelves.emplace_back(Shelf{top, height, 0})
                                                           : nullptr;
}

}  // namespace engine
