#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "analytics/sender/sq_lite_connection.hpp"
#include "analytics/sender/sq_lite_controller.hpp"
#include "foundation/utils/md5.hpp"
#include "tests/support/temporary_folder.hpp"

namespace moraine::test {
namespace {

using namespace std::chrono_literals;

// Writes batches of large events into the store and keeps it to its limit, until killed.
[[noreturn]] void WriteForever(const std::string& path) {
    const std::atomic<bool> deletionLock = false;
    SqLiteController store(std::string(SqLiteController::ConnectionPrefix) + path, nullptr, deletionLock);
    std::minstd_rand sizes(static_cast<unsigned>(getpid()));
    for (int event = 0;; ++event) {
        store.Batch([&] {
            for (int i = 0; i < 60; ++i, ++event) {
                const std::string body = "n=" + std::to_string(event) + "&pad=" +
                                         std::string(20'000 + sizes() % 40'000, 'a' + static_cast<char>(i));
                store.AddToDatabase("loading", body, MD5::CreateMD5(body));
            }
        });
        store.KeepNewest(std::int64_t{4} << 20);
    }
}

TEST(Store, AKillInTheMiddleOfAWriteLosesNoStoredEvent) {
    const TemporaryFolder folder;
    const std::string path = (folder.Path() / "database.bytes").string();
    std::minstd_rand moments(7);
    int newest = 0;  // the id of the newest event that a finished write left
    for (int round = 1; round <= 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WriteForever(path);
        }
        std::this_thread::sleep_for(30ms + std::chrono::milliseconds(moments() % 170));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);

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
            FAIL() << "After kill " << round << ": " << error.what();
        }
        ASSERT_EQ(check, std::vector<std::string>{"ok"}) << "after kill " << round;
        EXPECT_GE(lastId, newest) << "after kill " << round;
        newest = lastId;
    }
    EXPECT_GT(newest, 0);
    EXPECT_FALSE(std::filesystem::exists(path + SqLiteController::DamagedSuffix));
}

}  // namespace
}  // namespace moraine::test
