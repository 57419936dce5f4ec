#pragma once

#include <string>

namespace packer {

// A file of the content folder.
struct SourceFile {
    std::string Path;  // as messages name it: content/GROUP/…
    std::string Name;  // without folders and extensions
    std::string Text;
};

}  // namespace packer
