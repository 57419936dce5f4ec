#pragma once

#include <array>
#include <optional>
#include <span>

#include "tools/packer/cache.hpp"
#include "tools/packer/image.hpp"
#include "tools/packer/source_file.hpp"

namespace packer {

// One <symbol> of a sheet: a sprite.
struct Symbol {
    // Always even, so that the half-scale page has the same layout.
    int PixelWidth() const;
    int PixelHeight() const;

    std::string Id;
    int Line = 0;
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    float Scale = 1;
    std::optional<std::array<float, 4>> Slice;  // left, top, right, bottom
};

// An SVG file of sprites.
class Sheet {
public:
    // Throws, naming file and line, if a symbol is badly described.
    explicit Sheet(SourceFile source);

    const SourceFile& Source() const { return _source; }
    const std::vector<Symbol>& Symbols() const { return _symbols; }

    // The cache entry that holds the sheet's rendering.
    std::filesystem::path Render(const Cache& cache) const;
    // One image per symbol, in order.
    std::vector<Image> Images(const Cache& cache) const;

private:
    // Symbols rendered together, one under the other. Each run of the renderer costs time to start, but
    // filters cost time by the size of the whole canvas.
    std::vector<std::span<const Symbol>> Batches() const;
    std::string Document(std::span<const Symbol> batch) const;

    SourceFile _source;
    std::string _prefix;  // line breaks that keep the renderer's line numbers true
    std::string _rootAttributes;
    std::string _body;
    std::vector<Symbol> _symbols;
};

}  // namespace packer
