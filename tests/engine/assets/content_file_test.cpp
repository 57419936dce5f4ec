#include "engine/assets/content_file.hpp"

#include <cerrno>
#include <system_error>

#include <gmock/gmock.h>

#include "engine/data/file.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file of the game's own is tried as often as a save is; one that still cannot be read, or is missing, is
// told to the game once and thrown.
TEST(ContentFile, AFileThatStillCannotBeReadAfterItsAttemptsIsToldToTheGameAndThrown) {
    struct Case {
        const char* Name;
        int FailedOpens;
        bool Read;
    };
    const Case cases[] = {
        {"fails for a moment", ReadAttempts - 1, true},
        {"keeps failing", ReadAttempts, false},
        {"is missing", 0, false},
    };
    const moraine::test::TemporaryFolder folder;
    moraine::test::TestWorld world;
    std::vector<std::string> told;
    OnUnreadableContent([&](const std::exception& failure) { told.emplace_back(failure.what()); });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        told.clear();
        const fs::path file = folder.Path() / test.Name;
        if (test.FailedOpens > 0) {
            WriteFile(file, "shipped");
        }
        int left = test.FailedOpens;
        const FileFaults faults([&](FileCall call, const fs::path& path) {
            return call == FileCall::Open && path == file && left-- > 0 ? EIO : 0;
        });
        if (test.Read) {
            EXPECT_EQ(ReadContentFile(file), "shipped");
            EXPECT_THAT(told, testing::IsEmpty());
        } else {
            EXPECT_THROW(ReadContentFile(file), std::system_error);
            EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr(file.string())));
        }
    }
}

}  // namespace
}  // namespace engine
