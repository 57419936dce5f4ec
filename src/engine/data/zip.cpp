/*
 * Unpacks ZIP archives from memory and packs them into memory with libzip. ReadZip opens the bytes
 * and unpacks entry after entry against one byte budget for the whole archive. WriteZip adds its
 * entries to an archive over an empty buffer, closes it so that libzip writes the result into that
 * buffer, and reads it back. The smart pointers free the handles when something throws; where a
 * successful call has taken a handle over, release() gives it up.
 */
#include "engine/data/zip.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include <sys/stat.h>
#include <zip.h>

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Bounds the work for archives of very many empty entries, which use up none of the byte budget.
constexpr zip_int64_t MaxEntries = 10'000;
// A DOS date has the day in bits 0 to 4, the month from bit 5 and the years since 1980 from bit 9:
// 0 + 32 + 1 = 33.
constexpr zip_uint16_t FirstDosDate = (1 << 5) | 1;  // 1980-01-01

// The 0 tells libzip not to free the bytes. They are not copied either, so they must outlive the
// source.
Source MakeSource(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) {
        throw ZipError("Cannot buffer a ZIP archive");
    }
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied now, because zip_error_fini may free the text. A failed open leaves the source with
    // the caller, so the extra reference below is taken only after the check.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        throw ZipError("Cannot open the ZIP archive: " + reason);
    }
    // The archive has taken over one reference.
    zip_source_keep(source.get());
    return archive;
}

// Unix archivers put the file mode into the upper 16 bits: a mode of 0120777 is a link and is
// refused. Entries from other systems, or with no type in the mode, count as regular.
bool IsRegularFile(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || type == 0 || type == S_IFREG;
}

// Counts what really comes out, since the sizes that an archive declares can lie.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const File file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) {
        throw ZipError(zip_strerror(archive));
    }
    std::string data;
    std::array<char, 16384> buffer;
    // The count is 0 at the end of the entry, which ends the loop, and negative on failure, which
    // does not and has to be caught inside.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            throw ZipError(zip_file_strerror(file.get()));
        }
        // The data never outgrows maxBytes, so the subtraction cannot wrap. With 100 allowed and
        // 90 read, a block of 11 is refused before it is appended.
        if (static_cast<std::size_t>(count) > maxBytes - data.size()) {
            throw ZipError("The ZIP archive unpacks to more than is allowed");
        }
        data.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return data;
}

void AddEntry(zip_t* archive, const ZipEntry& entry) {
    // This only points at entry.Data, which libzip reads in zip_close, so the entries must stay
    // unchanged until then.
    Source data = MakeSource(entry.Data);
    const zip_int64_t index = zip_file_add(archive, entry.Name.c_str(), data.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw ZipError(entry.Name + ": " + zip_strerror(archive));
    }
    // A successful zip_file_add owns the source from here on; freeing it as well would be a double
    // free.
    static_cast<void>(data.release());
    // Without a fixed date the entry would carry the current time, and the same entries would give
    // different bytes.
    zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, FirstDosDate, 0);
}

std::string ReadAll(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) {
        throw ZipError("Cannot read back the ZIP archive");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view bytes, std::size_t maxTotalBytes) {
    // The library would take no bytes at all for an archive without entries.
    if (bytes.empty()) {
        throw ZipError("The ZIP archive is empty");
    }
    // The temporary Source drops its reference at the end of this statement; the reference that
    // the archive holds keeps the source alive.
    const Archive archive = Open(MakeSource(bytes), ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > MaxEntries) {
        throw ZipError("The ZIP archive has too many entries");
    }
    std::vector<ZipEntry> entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) {
            throw ZipError(zip_strerror(archive.get()));
        }
        // Folders must be skipped before the type check, which would refuse their directory mode.
        if (std::string_view(name).ends_with('/')) {
            continue;
        }
        if (!IsRegularFile(archive.get(), index)) {
            throw ZipError(std::string(name) + " in the ZIP archive is not a regular file");
        }
        entries.push_back({name, ReadEntry(archive.get(), index, maxTotalBytes)});
        // What an entry used is taken off for the rest: of 100 bytes, an entry of 60 leaves 40.
        maxTotalBytes -= entries.back().Data.size();
    }
    return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    const Source source = MakeSource({});
    Archive archive = Open(source, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        AddEntry(archive.get(), entry);
    }
    // zip_close frees the archive only when it succeeds. After a failure the smart pointer still
    // owns it, so its error can be read and it is then discarded.
    if (zip_close(archive.get()) != 0) {
        throw ZipError(zip_strerror(archive.get()));
    }
    static_cast<void>(archive.release());
    return ReadAll(source);
}

bool IsBareFileName(std::string_view name) {
    // As unsigned char, the bytes of UTF-8 letters are 128 and up; as signed ones they would be
    // negative and count as control characters. The backslash and the colon matter on Windows, for
    // folders and drives.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace engine
