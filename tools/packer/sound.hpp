#pragma once

#include "tools/packer/cache.hpp"
#include "tools/packer/source_file.hpp"

namespace packer {

struct RenderedSound {
    std::filesystem::path OggFile;
    float Length = 0;  // seconds
};

// Plays a tune in ABC notation on the General MIDI sound font.
RenderedSound RenderTune(const SourceFile& source, const Cache& cache);
// Mixes an effect's layers, each a line of SoX effects.
RenderedSound RenderEffect(const SourceFile& source, const Cache& cache);

}  // namespace packer
