// The save, files/state.json, read as the game reads it. A save that loads is written back as one that loads
// again.
#include <exception>
#include <memory>

#include "engine/data/binding.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "tools/fuzz/fuzz_input.hpp"

namespace {

std::unique_ptr<moraine::MoraineUserData> Read(std::string_view text) {
    auto user = std::make_unique<moraine::MoraineUserData>();
    engine::JsonContext context("state.json", engine::JsonContext::Misfit::KeepDefault);
    user->Read(engine::Json::Parse(text, "state.json"), context);
    return user;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string written;
    try {
        written = Read(FuzzText(data, size))->Write().Dump();
    } catch (const std::exception&) {
        return 0;
    }
    try {
        Read(written);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        FuzzRequire(false, "a loaded save reloads after it is written");
    }
    return 0;
}
