/*
 * Cuts the symbols out of rendered sheets, packs them onto pages and writes each page as WebP,
 * with a JSON list that locates every sprite. CutPieces makes the pieces, Arrange assigns them to
 * pages, and WritePage and Describe turn the result into files and records. Pages hold pointers
 * into the vector of pieces, and packing stores a place in the piece itself, so that vector must
 * not grow or move after Arrange. The work runs inside a cache producer and is skipped when the
 * inputs are known.
 */
#include "tools/packer/atlas.hpp"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <algorithm>

#include <stb/stb_rect_pack.h>

#include "engine/data/file.hpp"
#include "engine/data/json.hpp"

namespace fs = std::filesystem;
using engine::Json;

namespace packer {
namespace {

constexpr int PageSize = 2048;
// Two pixels on each side still leave one at half scale, and an even border keeps padded sizes
// even.
constexpr int Border = 2;
// A bigger picture gets a page of its own, so that it takes memory only while it is shown.
constexpr int MaxSharedArea = 600 * 600;

struct Piece {
    int PaddedWidth() const { return Trimmed.Width() + 2 * Border; }
    int PaddedHeight() const { return Trimmed.Height() + 2 * Border; }
    // The area test ignores the border: 600 by 600 is still shared, 601 by 600 is not. The second
    // test catches long strips: 2046 by 10 is small in area but 2050 wide with its border.
    // FillPage could never place it, and Arrange would loop forever.
    bool IsBig() const {
        return Trimmed.Width() * Trimmed.Height() > MaxSharedArea ||
               std::max(PaddedWidth(), PaddedHeight()) > PageSize;
    }

    const Sheet* From = nullptr;
    const Symbol* Description = nullptr;
    Rectangle Trim;
    Image Trimmed;
    // A big piece skips FillPage and keeps these defaults, which leave room for its border in the
    // page's corner.
    int X = Border;
    int Y = Border;
};

using Page = std::vector<Piece*>;

std::vector<Piece> CutPieces(const std::vector<Sheet>& sheets, const Cache& cache) {
    std::vector<Piece> pieces;
    for (const Sheet& sheet : sheets) {
        const std::vector<Image> images = sheet.Images(cache);
        for (std::size_t i = 0; i < images.size(); ++i) {
            const Image& image = images[i];
            const Symbol& symbol = sheet.Symbols()[i];
            // A symbol with a slice keeps its whole picture, because Describe passes the slice
            // values on without adjusting them for a trim.
            const Rectangle trim =
                symbol.Slice ? Rectangle{0, 0, image.Width(), image.Height()} : image.VisibleBounds();
            pieces.push_back({&sheet, &symbol, trim, image.Crop(trim)});
        }
    }
    return pieces;
}

// Moves as many of `waiting` as fit onto a new page. All sizes are even, and so are the places.
Page FillPage(std::vector<Piece*>& waiting) {
    std::vector<stbrp_rect> rectangles;
    for (const Piece* piece : waiting) {
        stbrp_rect& rectangle = rectangles.emplace_back();
        rectangle.w = piece->PaddedWidth();
        rectangle.h = piece->PaddedHeight();
    }
    // With as many nodes as the page has columns, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(PageSize);
    stbrp_context context;
    stbrp_init_target(&context, PageSize, PageSize, nodes.data(), PageSize);
    // The rectangles come back in the order they went in, so index i still belongs to waiting[i]
    // below.
    stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()));

    Page page;
    std::vector<Piece*> left;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (rectangles[i].was_packed) {
            // The packer places the padded rectangle, so the picture starts one border further in:
            // a rectangle at 104, 0 puts it at 106, 2.
            waiting[i]->X = rectangles[i].x + Border;
            waiting[i]->Y = rectangles[i].y + Border;
        }
        (rectangles[i].was_packed ? page : left).push_back(waiting[i]);
    }
    waiting = std::move(left);
    return page;
}

std::vector<Page> Arrange(std::vector<Piece>& pieces) {
    std::vector<Page> pages;
    std::vector<Piece*> waiting;
    for (Piece& piece : pieces) {
        if (piece.IsBig()) {
            pages.push_back({&piece});
        } else {
            waiting.push_back(&piece);
        }
    }
    // Ends because a piece that is not big always fits on an empty page, so each round takes at
    // least one.
    while (!waiting.empty()) {
        pages.push_back(FillPage(waiting));
    }
    return pages;
}

Image Compose(const Page& page) {
    // The page shrinks to what lies on it: a lone 700 by 600 piece at 2, 2 makes a page of 704 by
    // 604.
    int width = 0, height = 0;
    for (const Piece* piece : page) {
        width = std::max(width, piece->X + piece->Trimmed.Width() + Border);
        height = std::max(height, piece->Y + piece->Trimmed.Height() + Border);
    }
    Image image(width, height);
    for (const Piece* piece : page) {
        image.Paste(piece->Trimmed, piece->X, piece->Y, Border);
    }
    return image;
}

// In the engine's terms: canvas units from the bottom left corner, y up.
Json Describe(const Piece& piece, std::size_t page) {
    const Symbol& symbol = *piece.Description;
    const Rectangle& trim = piece.Trim;
    // For a symbol 100 units in size drawn at 200 pixels, column 50 becomes x 25 and row 50
    // becomes y 75.
    const auto x = [&](int pixel) { return static_cast<double>(symbol.Width) * pixel / symbol.PixelWidth(); };
    const auto y = [&](int pixel) {
        return static_cast<double>(symbol.Height) * (symbol.PixelHeight() - pixel) / symbol.PixelHeight();
    };
    const auto slice = symbol.Slice.value_or(std::array<float, 4>{});
    // The trim is listed as left, bottom, right, top. Its lower edge is the larger pixel row,
    // hence the smaller y.
    return Json::Object{
        {"Name", symbol.Id},
        {"Source", piece.From->Source().Path},
        {"Page", page},
        {"Pixels", Json::Array{piece.X, piece.Y, trim.Width, trim.Height}},
        {"Size", Json::Array{symbol.Width, symbol.Height}},
        {"Origin", Json::Array{-symbol.X, symbol.Height + symbol.Y}},
        {"Trim", Json::Array{x(trim.X), y(trim.Y + trim.Height), x(trim.X + trim.Width), y(trim.Y)}},
        {"Slice", Json::Array(slice.begin(), slice.end())},
        {"Opaque", piece.Trimmed.IsOpaque()}};
}

Json WritePage(const Page& page, std::size_t index, const fs::path& folder) {
    const std::string fullFile = fmt::format("page{}.webp", index);
    const std::string halfFile = fmt::format("page{}.half.webp", index);
    Image full = Compose(page);
    Image half = full.Halved();
    // Each scale is bled for itself, since halving gives a fully transparent pixel no colour.
    full.BleedColour();
    half.BleedColour();
    full.WriteWebp(folder / fullFile);
    half.WriteWebp(folder / halfFile);
    return Json::Object{{"Full", fullFile},
                        {"Half", halfFile},
                        {"Size", Json::Array{full.Width(), full.Height()}},
                        {"Shared", !page.front()->IsBig()}};
}

}  // namespace

fs::path BuildAtlas(const std::vector<Sheet>& sheets, const Cache& cache) {
    // The order of the sheets is part of the key. PageSize, Border and MaxSharedArea are not, so
    // changing one calls for a new FormatVersion in the cache.
    std::string inputs = "webp atlas";
    for (const Sheet& sheet : sheets) {
        inputs += " " + sheet.Source().Path + " " + sheet.Render(cache).filename().string();
    }
    return cache.Get(inputs, [&](const fs::path& folder) {
        std::vector<Piece> pieces = CutPieces(sheets, cache);
        const std::vector<Page> pages = Arrange(pieces);
        Json::Array pageList, spriteList;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            pageList.push_back(WritePage(pages[i], i, folder));
            for (const Piece* piece : pages[i]) {
                spriteList.push_back(Describe(*piece, i));
            }
        }
        const Json atlas = Json::Object{{"Pages", pageList}, {"Sprites", spriteList}};
        engine::WriteFile(folder / AtlasFile, atlas.Dump());
    });
}

}  // namespace packer
