// The soft update's descriptor, update.json, from the static host.
#include <exception>

#include "online/soft_update/update_descriptor.hpp"
#include "tools/fuzz/fuzz_input.hpp"

// Reads the input as a descriptor and checks its archive name and checksum; an exception counts as
// a refusal, while FuzzRequire aborts and so is not caught here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const moraine::SoftUpdateJsonWrapper descriptor = moraine::ReadDescriptor(FuzzText(data, size));
        const std::string archive = descriptor.ArchiveName();
        FuzzRequire(archive.find('/') == std::string::npos, "the archive's name is a bare file name");
        moraine::ParseCrc(descriptor.crc);
    } catch (const std::exception&) {
    }
    return 0;
}
