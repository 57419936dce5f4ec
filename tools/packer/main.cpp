/*
 * Runs the packer from the command line, taking any arguments after the two folders as remote
 * groups, and exits with 2 for wrong usage, 1 for errors and 0 otherwise.
 */
#include <fmt/format.h>

#include "tools/packer/cache.hpp"
#include "tools/packer/packer.hpp"

int main(int argc, char** argv) try {
    if (argc < 3) {
        fmt::print(stderr, "usage: moraine-pack SOURCE_DIR OUTPUT_DIR [REMOTE_GROUP...]\n");
        return 2;
    }
    const auto errors =
        packer::Pack({argv[1], argv[2], packer::Cache::DefaultRoot(), {argv + 3, argv + argc}});
    for (const std::string& error : errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
