// The soft update's archive, from the static host. What it installs stays flat inside its folder.
#include <exception>
#include <filesystem>

#include <unistd.h>

#include "online/soft_update/update_folder.hpp"
#include "tools/fuzz/fuzz_input.hpp"

namespace fs = std::filesystem;

// Installs the input as an archive, runs the recovery, then walks the folder above the update's
// own, so a file that lands beside it is found too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers that run side by side apart.
    static const fs::path root = fs::temp_directory_path() / ("moraine-fuzz-" + std::to_string(getpid()));
    const fs::path folder = root / "updates";
    fs::remove_all(root);
    fs::create_directories(folder);
    try {
        moraine::InstallUpdate(folder, "1.zip", FuzzText(data, size));
    } catch (const std::exception&) {
    }
    // Outside the try block: InstallUpdate may refuse an archive by throwing, but an exception
    // from the recovery ends the run as a finding.
    moraine::RecoverUpdate(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        FuzzRequire(entry.path().parent_path() == folder || entry.path() == folder,
                    "an update's files lie flat in its folder");
        FuzzRequire(entry.is_regular_file() || entry.path() == folder, "an update holds only files");
    }
    return 0;
}
