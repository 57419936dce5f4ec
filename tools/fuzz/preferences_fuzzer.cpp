// preferences.json: whatever it holds, the game starts, reads its values and can still keep a new one.
#include <filesystem>

#include <unistd.h>

#include "engine/data/file.hpp"
#include "engine/platform/preferences.hpp"
#include "tools/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("moraine-fuzz-" + std::to_string(getpid())) /
                                              "preferences.json";
    // A damaged file is put aside, and what piles up would slow every later run.
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    engine::WriteFile(file, std::string(FuzzText(data, size)));
    {
        engine::Preferences preferences(file);
        for (const char* key : {"SoftUpdateVersion", "GameVersion", "TutorialEnabled", ""}) {
            if (preferences.HasKey(key)) {
                preferences.GetInt(key);
                preferences.GetString(key);
            }
        }
        preferences.SetInt("FuzzValue", 7);
    }
    FuzzRequire(engine::Preferences(file).GetInt("FuzzValue") == 7, "a value set is kept");
    return 0;
}
