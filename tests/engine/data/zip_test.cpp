/*
 * Archives built in memory by WriteZip are read back by ReadZip, whole and then damaged, to pin
 * down what it returns and when it throws ZipError.
 */
#include "engine/data/zip.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Zip, ReadsFilesInOrderWithinTheLimit) {
    const std::string archive =
        WriteZip({{"b.txt", std::string(600, 'b')}, {"folder/", ""}, {"a.txt", std::string(400, 'a')}});

    // The limit covers the unpacked files together: 600 + 400 is exactly 1000 and passes, while
    // 999 throws.
    const std::vector<ZipEntry> entries = ReadZip(archive, 1000);

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "b.txt");
    EXPECT_EQ(entries[1].Data, std::string(400, 'a'));
    EXPECT_THROW(ReadZip(archive, 999), ZipError);
}

TEST(Zip, RefusesDamageAndLinks) {
    const std::string archive = WriteZip({{"a", "content"}});
    const std::size_t directory = archive.find("PK\1\2");
    std::string wrongChecksum = archive;
    // The CRC-32 begins 16 bytes into a central directory entry.
    wrongChecksum.at(directory + 16) ^= 1;
    std::string link = archive;
    link.at(directory + 41) = '\xA1';  // the high byte of the entry's Unix mode

    for (const std::string& bad :
         {std::string(), std::string("garbage"), archive.substr(0, 40), wrongChecksum, link}) {
        EXPECT_THROW(ReadZip(bad, 1000), ZipError);
    }
}

}  // namespace
}  // namespace engine
