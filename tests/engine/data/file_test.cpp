/*
 * Exercises reading, renaming and setting files aside under failures that FileFaults injects into
 * chosen system calls. The faults last as long as the FileFaults object, so blocks limit them to
 * the steps they are meant for. Errors are compared as errno values, taken from the exceptions by
 * ErrorOf.
 */
#include "engine/data/file.hpp"

#include <cerrno>
#include <future>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temporary_folder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives 0 when nothing was thrown; exceptions other than system_error pass through.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::system_error& error) {
        return error.code().value();
    }
    return 0;
}

class FileTest : public testing::Test {
protected:
    const moraine::test::TemporaryFolder _folder;
    const fs::path _file = _folder.Path() / "state.json";
};

TEST_F(FileTest, FaultsFailTheCallsThatTheyChooseAsTheSystemWould) {
    WriteFile(_file, "saved");
    int left = 0;
    // Builds a rule that fails the next left matching calls with the given code and lets others
    // through. The && chain lowers left only for a matching call and file, and it is shared by
    // reference, so each step sets it anew.
    const auto failing = [&](FileCall call, int code) {
        return [&left, call, code](FileCall made, const fs::path& path) {
            return made == call && path.filename() == "state.json" && left-- > 0 ? code : 0;
        };
    };
    {
        const FileFaults faults(failing(FileCall::Open, EIO));
        left = 1;
        EXPECT_EQ(ErrorOf([&] { ReadFile(_file); }), EIO);
        EXPECT_EQ(ReadFile(_file), "saved");

        // An interrupted call is made again, and a lasting failure is given up after the attempts.
        left = 2;
        // Two failures fit within three attempts, a third does not. A missing file is no failure
        // and gives an empty result.
        EXPECT_EQ(ReadFileIfExists(_file, 3), "saved");
        left = 3;
        EXPECT_EQ(ErrorOf([&] { ReadFileIfExists(_file, 3); }), EIO);
        EXPECT_EQ(ReadFileIfExists(_folder.Path() / "none", 3), std::nullopt);
    }
    for (const int code : {EINTR, EAGAIN}) {
        const FileFaults faults(failing(FileCall::Read, code));
        left = 2;
        // ReadFile itself repeats an interrupted read, so EINTR never surfaces, while EAGAIN is
        // reported at once.
        EXPECT_EQ(ErrorOf([&] { ReadFile(_file); }), code == EINTR ? 0 : EAGAIN) << code;
    }
    {
        const FileFaults faults(failing(FileCall::Rename, EROFS));
        left = 1;
        EXPECT_EQ(ErrorOf([&] { RenameFile(_file, _folder.Path() / "elsewhere"); }), EROFS);
        EXPECT_EQ(ReadFile(_file), "saved");
    }
    EXPECT_EQ(ReadFile(_file), "saved");
}

// A pipe would hold the reader until something writes to it; it fails at once instead, as would any other
// file that is not a regular one.
TEST_F(FileTest, AnythingButARegularFileFailsAsOneThatCannotBeRead) {
    using namespace std::chrono_literals;
    ASSERT_EQ(mkfifo(_file.c_str(), 0644), 0);
    std::promise<int> error;
    std::future<int> read = error.get_future();
    // Reads on a thread of its own, so that a reader that hangs is noticed after five seconds
    // instead of stopping the whole run.
    std::thread reader([&] { error.set_value(ErrorOf([&] { ReadFileIfExists(_file, 2); })); });
    if (read.wait_for(5s) != std::future_status::ready) {
        close(open(_file.c_str(), O_WRONLY | O_NONBLOCK));  // lets a reader that waits for a writer go
    }
    reader.join();
    EXPECT_EQ(read.get(), EINVAL);
    EXPECT_EQ(ErrorOf([&] { ReadFile(_folder.Path()); }), EINVAL);
}

TEST_F(FileTest, WhatIsPutAsideNeverReplacesAnEarlierCopy) {
    const fs::path links = _folder.Path() / "state.json.bad.2";
    // The link leads nowhere, so a check that follows links would take its name for free. The
    // third copy must skip it and become .bad.3.
    fs::create_symlink(_folder.Path() / "nowhere", links);
    for (const char* bytes : {"first", "second", "third"}) {
        WriteFile(_file, bytes);
        EXPECT_FALSE(MoveAside(_file).Copied);
        EXPECT_FALSE(exists(_file));
    }
    EXPECT_EQ(ReadFile(_folder.Path() / "state.json.bad"), "first");
    EXPECT_EQ(ReadFile(_folder.Path() / "state.json.bad.1"), "second");
    EXPECT_TRUE(is_symlink(links));
    EXPECT_EQ(ReadFile(_folder.Path() / "state.json.bad.3"), "third");

    // A copy is kept beside the file; one that cannot be renamed is copied, if its bytes are known.
    WriteFile(_file, "fourth");
    EXPECT_EQ(KeepAside(_file, "fourth").filename(), "state.json.bad.4");
    // Only renaming the file itself fails, so writing a copy beside it still works.
    const FileFaults faults([this](FileCall call, const fs::path& path) {
        return call == FileCall::Rename && path == _file ? EBUSY : 0;
    });
    // Without the bytes there is nothing to copy, so the error is thrown. With them a copy is
    // made, the original stays, and Copied tells the caller so.
    EXPECT_EQ(ErrorOf([&] { MoveAside(_file); }), EBUSY);
    const Aside copied = MoveAside(_file, "fourth");
    EXPECT_EQ(copied.Path.filename(), "state.json.bad.5");
    EXPECT_TRUE(copied.Copied);
    EXPECT_EQ(ReadFile(_file), "fourth");
    EXPECT_EQ(ReadFile(_folder.Path() / "state.json.bad.5"), "fourth");
    EXPECT_EQ(AsideName(_file, ".damaged").filename(), "state.json.damaged");
}

}  // namespace
}  // namespace engine
