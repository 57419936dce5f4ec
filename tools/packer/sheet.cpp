/*
 * Turns an SVG file of symbols into one image per symbol. The constructor blanks the comments,
 * checks references and reads the symbols, keeping the rest of the text as pieces from which
 * documents are put together. To draw, the symbols are cut into batches, each batch becomes a
 * document with its symbols stacked from top to bottom, and `rsvg-convert` makes a PNG of it in
 * the cache. `Images` then cuts the PNGs up again, which works only because it walks the same
 * batches and adds up the same heights as `Document`.
 */
#include "tools/packer/sheet.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/data/file.hpp"
#include "tools/packer/parallel.hpp"

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr int MaxSpritePixels = 4092;
constexpr int MaxBatchArea = 1024 * 1024;
constexpr int MaxBatchHeight = 16384;
constexpr auto NotFound = std::string_view::npos;

// Rounds up to an even number, at least 2: 31 gives ceil(15.499) = 16 and so 32. The 0.001 absorbs
// float error, so that 32.001 stays 32 instead of growing to 34.
int EvenPixels(float size) {
    return 2 * std::max(1, static_cast<int>(std::ceil(size / 2 - 0.001f)));
}

// Blanks comments out, keeping every line where it was.
std::string WithoutComments(std::string text) {
    for (std::size_t at = 0; (at = text.find("<!--", at)) != NotFound;) {
        // A comment that is never closed runs to the end of the text: `find` gives npos, and the
        // minimum brings that back to the last three characters.
        const std::size_t end = std::min(text.find("-->", at), text.size() - 3) + 3;
        for (; at < end; ++at) {
            text[at] = text[at] == '\n' ? '\n' : ' ';
        }
    }
    return text;
}

int LineAt(std::string_view text, std::size_t position) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, position), '\n'));
}

// The next attribute of that name at or after `from`, which moves on to its value.
std::optional<std::string_view> NextAttribute(std::string_view text, std::string_view name,
                                              std::size_t& from) {
    const std::string key = std::string(name) + "=";
    while ((from = text.find(key, from)) != NotFound) {
        // The character before tells whole names from tails: `id=` within `data-id=` follows a
        // hyphen and is passed over, while the colon lets `xlink:href=` count as `href`.
        const bool isWholeName = from > 0 && std::string_view(" \t\r\n:").find(text[from - 1]) != NotFound;
        from += key.size();
        if (isWholeName && from < text.size() && (text[from] == '"' || text[from] == '\'')) {
            return text.substr(from + 1, text.find(text[from], from + 1) - from - 1);
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t from = 0;
    return NextAttribute(tag, name, from);
}

// Gives nothing if the attribute is absent, but throws if it is there and does not hold exactly
// `Count` numbers. Commas count as spaces, so "0,0,64,32" is read as four; a fifth word would land
// in `rest` and be refused.
template <std::size_t Count>
std::optional<std::array<float, Count>> Numbers(std::string_view tag, std::string_view name) {
    const auto value = Attribute(tag, name);
    if (!value) {
        return std::nullopt;
    }
    std::string text(*value);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        stream >> number;
    }
    if (std::string rest; !stream || stream >> rest) {
        throw std::invalid_argument(fmt::format("{} must be {} number(s), not \"{}\"", name, Count, *value));
    }
    return numbers;
}

Symbol ReadSymbol(std::string_view tag) {
    Symbol symbol;
    symbol.Id = Attribute(tag, "id").value_or("");
    const auto box = Numbers<4>(tag, "viewBox");
    if (symbol.Id.empty() || !box) {
        throw std::invalid_argument("a symbol needs an id and a viewBox");
    }
    std::tie(symbol.X, symbol.Y, symbol.Width, symbol.Height) = std::tuple_cat(*box);
    symbol.Scale = Numbers<1>(tag, "data-scale").value_or(std::array{1.f})[0];
    symbol.Slice = Numbers<4>(tag, "data-slice");
    // The limit applies to the scaled size. As it is even itself, `EvenPixels` cannot round a
    // permitted side past it.
    if (std::min({symbol.Width, symbol.Height, symbol.Scale}) <= 0 ||
        std::max(symbol.Width, symbol.Height) * symbol.Scale > MaxSpritePixels) {
        throw std::invalid_argument(
            fmt::format("{} must be 1 to {} pixels a side", symbol.Id, MaxSpritePixels));
    }
    // Borders are in view box units, before scaling. They may meet but not cross: at a width of
    // 64, left 40 and right 24 pass, left 40 and right 30 do not.
    if (const auto& slice = symbol.Slice;
        slice && ((*slice)[0] + (*slice)[2] > symbol.Width || (*slice)[1] + (*slice)[3] > symbol.Height)) {
        throw std::invalid_argument(fmt::format("the borders of {} overlap", symbol.Id));
    }
    return symbol;
}

// The renderer would silently leave such a shape out.
void CheckReferences(std::string_view text, const std::string& path) {
    // The ids are gathered first, so a reference may come before the element it names. An `href`
    // to anything outside the text fails as well, as its target is not among them.
    std::set<std::string_view> ids;
    for (std::size_t at = 0; const auto id = NextAttribute(text, "id", at);) {
        ids.insert(*id);
    }
    const auto check = [&](std::string_view id, std::size_t at) {
        if (!ids.contains(id)) {
            throw std::runtime_error(
                fmt::format("{}:{}: nothing has the id \"{}\"", path, LineAt(text, at), id));
        }
    };
    for (std::size_t at = 0; const auto target = NextAttribute(text, "href", at);) {
        check(target->substr(target->starts_with('#') ? 1 : 0), at);
    }
    constexpr std::string_view Url = "url(#";
    for (std::size_t at = 0; (at = text.find(Url, at)) != NotFound;) {
        at += Url.size();
        check(text.substr(at, text.find(')', at) - at), at);
    }
}

std::string BatchFile(std::size_t index) {
    return fmt::format("{}.png", index);
}

}  // namespace

int Symbol::PixelWidth() const {
    return EvenPixels(Width * Scale);
}

int Symbol::PixelHeight() const {
    return EvenPixels(Height * Scale);
}

Sheet::Sheet(SourceFile source) : _source(std::move(source)) {
    const std::string text = WithoutComments(_source.Text);
    const std::size_t root = text.find("<svg");
    const std::size_t rootEnd = text.find('>', root);
    const std::size_t end = text.rfind("</svg>");
    // A missing `<svg` needs no test of its own: searching for '>' from npos gives npos again.
    if (rootEnd == NotFound || end == NotFound || end < rootEnd) {
        throw std::runtime_error(_source.Path + ":1: there is no complete <svg> element");
    }
    // The three pieces keep the line breaks of the source, so a line number in a renderer's
    // message about the body also fits the source file.
    _prefix.assign(static_cast<std::size_t>(LineAt(text, root) - 1), '\n');
    _rootAttributes = text.substr(root + 4, rootEnd - root - 4);
    _body = text.substr(rootEnd + 1, end - rootEnd - 1);
    CheckReferences(text, _source.Path);

    int line = 1;
    for (std::size_t previous = 0, at; (at = text.find("<symbol", previous + 1)) != NotFound; previous = at) {
        // Adds only the line breaks since the previous symbol, which spares counting from the top
        // for each one.
        line += LineAt(std::string_view(text).substr(previous), at - previous) - 1;
        try {
            _symbols.push_back(ReadSymbol(std::string_view(text).substr(at, text.find('>', at) - at)));
            _symbols.back().Line = line;
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", _source.Path, line, error.what()));
        }
    }
}

// Cuts the symbols, in order, into runs that are neighbours in `_symbols`; the spans point into
// that vector and must not outlive it. The area is that of the whole canvas, widest symbol times
// total height: 100x1000 followed by 1000x100 would need 1000x1100 = 1,100,000 pixels, above the
// 1,048,576 allowed, so the second starts a new batch. A symbol too big by itself still gets a
// batch of its own.
std::vector<std::span<const Symbol>> Sheet::Batches() const {
    std::vector<std::span<const Symbol>> batches;
    int width = 0, height = 0;
    for (const Symbol& symbol : _symbols) {
        width = std::max(width, symbol.PixelWidth());
        height += symbol.PixelHeight();
        if (batches.empty() || width * height > MaxBatchArea || height > MaxBatchHeight) {
            batches.emplace_back(&symbol, 1);
            width = symbol.PixelWidth();
            height = symbol.PixelHeight();
        } else {
            batches.back() = {batches.back().data(), batches.back().size() + 1};
        }
    }
    return batches;
}

std::string Sheet::Document(std::span<const Symbol> batch) const {
    std::string uses;
    int width = 0, height = 0;
    for (const Symbol& symbol : batch) {
        // The renderer lets a symbol spill over its view box, which would paint on its neighbours.
        uses += fmt::format(R"(<clipPath id="frame-of-{}"><rect y="{}" width="{}" height="{}"/></clipPath>)",
                            symbol.Id, height, symbol.PixelWidth(), symbol.PixelHeight());
        // The matrix stretches each axis separately to fill the even pixel size: a width of 31 at
        // scale 1 is drawn 32/31 times as wide. The clip sits on the outer group because its
        // rectangle is in canvas pixels; on the `use` itself, the matrix would scale and move it
        // too.
        uses += fmt::format(
            R"svg(<g clip-path="url(#frame-of-{0})"><use href="#{0}" width="{1}" height="{2}" )svg"
            R"svg(transform="matrix({3} 0 0 {4} 0 {5})"/></g>)svg",
            symbol.Id, symbol.Width, symbol.Height, symbol.PixelWidth() / static_cast<double>(symbol.Width),
            symbol.PixelHeight() / static_cast<double>(symbol.Height), height);
        width = std::max(width, symbol.PixelWidth());
        height += symbol.PixelHeight();
    }
    // Inside `defs` the body draws nothing until a `use` calls for it. The root's attributes move
    // to a group around both, so that a fill or namespace set there still reaches the symbols,
    // while its own width, height and view box no longer act.
    return fmt::format(
        R"({}<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><g{}><defs>{}</defs>{}</g></svg>)",
        _prefix, width, height, _rootAttributes, _body, uses);
}

fs::path Sheet::Render(const Cache& cache) const {
    // The key holds the sheet's text but neither the batch limits nor the layout made by
    // `Document`, so a change to those needs a different prefix as well.
    return cache.Get("clipped sheet " + _source.Text, [this](const fs::path& folder) {
        const fs::path document = folder / "batch.svg";
        const auto batches = Batches();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            engine::WriteFile(document, Document(batches[i]));
            try {
                // Each batch overwrites the same document, and the PNG is named by the batch's
                // index, by which `Images` finds it.
                RunProgram({"rsvg-convert", "--output", folder / BatchFile(i), document});
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(_source.Path + ": " + error.what());
            }
        }
        fs::remove(document);
    });
}

std::vector<Image> Sheet::Images(const Cache& cache) const {
    const fs::path folder = Render(cache);
    const auto batches = Batches();
    std::vector<Image> images;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Image canvas = Image::ReadPng(folder / BatchFile(i));
        // Follows `height` in `Document`: each symbol starts where the one above it ended, at the
        // left edge.
        int top = 0;
        for (const Symbol& symbol : batches[i]) {
            images.push_back(canvas.Crop({0, top, symbol.PixelWidth(), symbol.PixelHeight()}));
            top += symbol.PixelHeight();
        }
    }
    return images;
}

}  // namespace packer
