#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/text/font_face.hpp"

namespace engine {

struct Glyph {
    Rect Box;  // from the pen, in font sizes; without a size if there is nothing to draw
    Vec2 UvMin{0};
    Vec2 UvMax{0};
};

// The one square page that all text is drawn from, filled as glyphs are first needed.
class GlyphAtlas {
public:
    // Pixels that the page's texture does not have yet.
    struct Upload {
        int X;
        int Y;
        Coverage Pixels;
    };

    static GlyphAtlas& Current();

    // The glyph, grown by `outline` pixels all round. Blank if the page is full.
    Glyph Find(FontFace& face, char32_t character, int pixelSize, float outline);

    int PageSize() const { return _pageSize; }
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }
    bool IsFull() const { return _full; }
    // Forgets every glyph, and takes a larger page while it can.
    void MakeRoom();

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    Glyph Store(Coverage coverage, int pixelSize);
    Shelf* ShelfFor(int width, int height);

    std::map<std::tuple<char32_t, int, int, const FontFace*>, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    int _pageSize = 1024;
    bool _full = false;
};

}  // namespace engine
