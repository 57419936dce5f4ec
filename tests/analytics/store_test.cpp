#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "analytics/sender/sq_lite_connection.hpp"
#include "analytics/sender/sq_lite_controller.hpp"
#include "foundation/utils/md5.hpp"
#include "tests/support/temporary_folder.hpp"

namespace moraine::test {
namespace {

using namespace std::chrono_literals;

// Writes batches of large events into the store, until a write fails or after so many batches (-1: no end). A
// store that is not let grow keeps to a limit.
[[noreturn]] void WriteUntilFailure(const std::string& path, int batches, bool grow) {
    const std::atomic<bool> deletionLock = false;
    SqLiteController store(std::string(SqLiteController::ConnectionPrefix) + path, nullptr, deletionLock);
    std::minstd_rand sizes(static_cast<unsigned>(getpid()));
    for (int event = 0, batch = 0; batch != batches; ++batch) {
        bool written = true;
        store.Batch([&] {
            for (int i = 0; i < 60 && written; ++i, ++event) {
                const std::string body = "n=" + std::to_string(event) + "&pad=" +
                                         std::string(20'000 + sizes() % 40'000, 'a' + static_cast<char>(i));
                written = store.AddToDatabase("loading", body, MD5::CreateMD5(body));
            }
        });
        if (!written) {
            break;
        }
        if (!grow) {
            store.KeepNewest(std::int64_t{4} << 20);
        }
    }
    _exit(0);
}

// A write cut short by a kill, or by a disk that is full, leaves the store as it was before the write.
TEST(Store, AWriteCutShortLosesNoStoredEvent) {
    enum class Fault { Kill, FullDisk };
    for (const Fault fault : {Fault::Kill, Fault::FullDisk}) {
        const TemporaryFolder folder;
        const std::string path = (folder.Path() / "database.bytes").string();
        std::minstd_rand chance(7);
        int newest = 0;  // the id of the newest event that a finished write left
        // The first round writes one batch and ends, so that there is something to lose.
        for (int round = 0; round <= (fault == Fault::Kill ? 25 : 8); ++round) {
            const bool cut = round > 0;
            const std::string after =
                (fault == Fault::Kill ? "after kill " : "after full disk ") + std::to_string(round);
            const std::uintmax_t size = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
            const rlimit limit{size + chance() % 5'000'000, RLIM_INFINITY};
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                if (cut && fault == Fault::FullDisk) {
                    // The file may grow a little, then writes fail as on a full disk.
                    signal(SIGXFSZ, SIG_IGN);
                    setrlimit(RLIMIT_FSIZE, &limit);
                    alarm(20);
                }
                WriteUntilFailure(path, !cut ? 1 : fault == Fault::Kill ? -1 : 4, fault == Fault::FullDisk);
            }
            if (cut && fault == Fault::Kill) {
                std::this_thread::sleep_for(30ms + std::chrono::milliseconds(chance() % 170));
                kill(writer, SIGKILL);
            }
            int status = 0;
            waitpid(writer, &status, 0);
            ASSERT_TRUE((cut && fault == Fault::Kill) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
                << after;

            std::vector<std::string> check;
            int lastId = 0;
            try {
                SqLiteConnection store(path);
                store.Execute("pragma integrity_check", {},
                              [&](const SqLiteConnection::Row& row) { check.push_back(*row.Text(0)); });
                store.Execute("select id, eventData, eventHash from userTable", {}, [&](const auto& row) {
                    EXPECT_GT(row.Int(0), lastId);
                    EXPECT_EQ(MD5::CreateMD5(*row.Text(1)), *row.Text(2));
                    lastId = row.Int(0);
                });
            } catch (const SqLiteError& error) {
                FAIL() << after << ": " << error.what();
            }
            ASSERT_EQ(check, std::vector<std::string>{"ok"}) << after;
            EXPECT_GE(lastId, std::max(newest, 1)) << after;
            newest = lastId;
        }
        EXPECT_FALSE(std::filesystem::exists(path + SqLiteController::DamagedSuffix));
    }
}

}  // namespace
}  // namespace moraine::test
