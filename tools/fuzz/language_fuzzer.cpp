// A language file, as the content host or an earlier download leaves it. What reads, writes back the same.
#include <exception>

#include "online/locale/language_source.hpp"
#include "tools/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moraine::LanguageSource source;
    try {
        source = moraine::ReadLanguageFile(FuzzText(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    FuzzRequire(moraine::ReadLanguageFile(moraine::WriteLanguageFile(source)) == source,
                "a language file reads back as it was written");
    return 0;
}
