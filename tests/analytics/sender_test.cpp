/*
 * Tests how the statistic sender gets events from its queue to the server, and through the SQLite
 * store when they cannot be posted at once. Each cycle is one pass of the sender, so tests count
 * passes instead of waiting for real time. Events that fail or are made offline stay in userTable
 * and are posted later, also by a later run. Tests look at both ends, the requests on the test
 * server and the rows in the store, and quit the game before they damage its file.
 */
#include <set>
#include <thread>

#include <fmt/format.h>

#include "analytics/sender/statistic_sender.hpp"
#include "analytics/statistic_gdpr_controller.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "foundation/utils/md5.hpp"
#include "tests/analytics/analytics_fixture.hpp"

namespace moraine::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SenderTest : public AnalyticsTest {
protected:
    // A sender beside a game whose own has not started.
    std::unique_ptr<StatisticSender> MakeSender() {
        // The endpoint, timer and logger come from the game, so Launch() has to run first.
        return std::make_unique<StatisticSender>("URI=file:" + StorePath().string(), nullptr,
                                                 Get<StatisticEndpoint>(), Get<ISendTimer>(), Network,
                                                 Get<ILogger<StatisticSender>>());
    }

    // Leaves a store with the given number of events, written at the latest by Quit(), and the
    // network online again. A count of 0 gives an empty store with its table, ready for rows
    // inserted by hand.
    void StoreOffline(int count) {
        Network.Online = false;
        Start();
        for (int i = 0; i < count; ++i) {
            SendLoading(std::to_string(i));
        }
        Quit();
        Network.Online = true;
    }

    Texts PostedModes() const { return PostedValues("loading", "mode"); }
};

// One event is stored by a cycle and the other only when the game quits. Both have to be posted
// ahead of the new one.
TEST_F(SenderTest, OfflineEventsSurviveARestartAndGoFirst) {
    Network.Online = false;
    Start();
    SendLoading("stored");
    Cycles(3);
    SendLoading("queued at quit");
    Quit();
    EXPECT_THAT(Server.Requests(), IsEmpty());
    const std::string body = Sql("select eventData from userTable").at(0);
    EXPECT_EQ(Sql("select eventHash from userTable").at(0), MD5::CreateMD5(body));

    Network.Online = true;
    Start();
    SendLoading("new");
    Cycles(2);
    EXPECT_THAT(PostedModes(), ElementsAre("stored", "queued at quit", "new"));
    // The stored text has no send_count, because the number is added only on posting. The hash
    // therefore covers the text without it.
    EXPECT_EQ(Server.Requests().at(0).Body, body + "&send_count=1");
    EXPECT_THAT(StoredTypes(), IsEmpty());
    EXPECT_EQ(Logged("Events count from db: 2"), 1);
}

// Without a host an ordinary event goes to the store, while a consent event is neither stored nor
// posted. Neither takes a send number or logs an error.
TEST_F(SenderTest, WithoutAHostEventsAreOnlyStored) {
    Settings.StatisticsHost = "";
    Start();
    Get<StatisticGDPRController>().SendGdprEvent("gdpr", "accept", 1);
    SendLoading("kept");
    Cycles(8);
    EXPECT_EQ(Get<StatisticEndpoint>().SendCounter, 0);
    EXPECT_THAT(Game->Errors, IsEmpty());
    EXPECT_THAT(StoredTypes(), ElementsAre("loading"));
}

TEST_F(SenderTest, ARefusedEventSitsOutFivePassesAndHoldsUpNothing) {
    // The refusal is in the text of the reply, not in its status, so the sender has to read the
    // body.
    Server.On("*", [](const TestServer::Request& request) {
        return TestServer::Reply{.Body = request.Body.starts_with("mode=bad") ? "an arguments error!" : ""};
    });
    Start();
    SendLoading("bad");
    SendLoading("good");
    // Both events are posted in the first pass. The refused one sits out passes 2 to 6, and the
    // seventh pass below posts it again as number 3.
    Cycles(6);
    EXPECT_THAT(PostedModes(), ElementsAre("bad", "good"));
    EXPECT_THAT(StoredTypes(), ElementsAre("loading"));

    Server.Answer("*", "");
    Cycles();
    EXPECT_THAT(PostedValues("loading", "send_count"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(StoredTypes(), IsEmpty());
}

TEST_F(SenderTest, AFailedPostIsKeptAndReported) {
    // Only the loading path fails, so the error event that reports the failure can get through.
    Server.Answer("/android/loading/", "", 500);
    Start();
    SendLoading("x");
    Cycles();
    Game->Frames();
    Cycles(StatisticSender::SentDelay + 1);
    EXPECT_THAT(PostedValues("error", "error_condition"), ElementsAre(testing::HasSubstr("500")));
    EXPECT_THAT(StoredTypes(), ElementsAre("loading"));
}

// The hanging posts are the consent event and the first loading event. The store ends up with 102
// rows: the one in flight, the one behind it and the 100 queued; the consent event is not kept.
// Breaking off a post is not logged as a failure.
TEST_F(SenderTest, QuittingAbortsHangingPostsAndLosesNothing) {
    Server.Break("*", TestServer::Fault::Hang);
    Start();
    Get<StatisticGDPRController>().SendGdprEvent("gdpr", "accept", 1);
    SendLoading("in flight");
    SendLoading("behind it");
    // The pass cannot finish while its post hangs, so it is only started here and the arrival of
    // the requests is awaited instead.
    StartCycle();
    ASSERT_TRUE(AwaitRequests(2));
    Game->Frames(10);
    for (int i = 0; i < 100; ++i) {
        SendLoading("queued");
    }

    const auto began = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    EXPECT_EQ(StoredTypes(), Texts(102, "loading"));
    EXPECT_EQ(Logged("not posted"), 0);
}

TEST_F(SenderTest, AnUnusableStoreIsSetAsideForANewOne) {
    // Three kinds of damage: a file that is no database, a table without a needed column, and a
    // real store whose last 16384 bytes are overwritten while its beginning stays intact.
    const std::vector<std::function<void()>> damages{
        [&] { engine::WriteFile(StorePath(), std::string(5000, 'x')); },
        [&] { Sql("alter table userTable drop column eventHash"); },
        [&] {
            StoreOffline(100);
            std::string bytes = engine::ReadFile(StorePath());
            engine::WriteFile(StorePath(), bytes.replace(bytes.size() - 16384, 16384, 16384, 'x'));
        },
    };
    // No damaged store replaces an earlier one.
    const Texts asides{".damaged", ".damaged.1", ".damaged.2"};
    Texts damaged;
    for (const auto& damage : damages) {
        damage();
        // Read before the start, so that the file set aside can be compared with it byte for byte.
        damaged.push_back(engine::ReadFile(StorePath()));
        // Set after the damage is done, because StoreOffline() in the third case turns the network
        // on again.
        Network.Online = false;
        Start();
        SendLoading("x");
        Quit();
        EXPECT_THAT(StoredTypes(), ElementsAre("loading"));
    }
    for (std::size_t i = 0; i < asides.size(); ++i) {
        EXPECT_TRUE(engine::ReadFileIfExists(StorePath().string() + asides[i]) == damaged[i]) << asides[i];
    }
    EXPECT_EQ(Logged("cannot be used"), 3);
}

TEST_F(SenderTest, TheStoreKeepsTheNewestEventsWithinItsLimit) {
    constexpr int Events = 60;
    // At a twentieth of the limit for the padding alone, no more than 20 events fit, and 60 are
    // sent.
    const std::size_t size = StatisticSender::MaxStoredBytes / 20;
    const auto body = [&](int event) { return fmt::format("mode={}&pad={}", event, std::string(size, 'x')); };
    for (const bool hasHost : {false, true}) {
        std::filesystem::remove(StorePath());
        Settings.StatisticsHost = hasHost ? Server.Host() : "";
        Network.Online = false;
        Launch();
        const auto sender = MakeSender();
        for (int event = 0; event < Events; ++event) {
            sender->Execute("loading", body(event));
            Cycles();
        }
        const Texts kept = Sql("select eventData from userTable");
        ASSERT_GE(kept.size(), 15u);
        ASSERT_LE(kept.size(), 20u);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // The rows have to be the last ones sent, in order. With 18 kept, the first is event
            // 42 and the last is event 59.
            EXPECT_EQ(kept[i], body(Events - static_cast<int>(kept.size() - i))) << i;
        }
        EXPECT_LE(std::filesystem::file_size(StorePath()), StatisticSender::MaxStoredBytes);

        // What is no longer stored is not posted either.
        Network.Online = true;
        sender->Execute("loading", body(Events));
        Cycles();
        // One more event was sent after the count was taken, yet the number of posts equals the
        // old count: the new event pushed out the oldest one.
        EXPECT_EQ(Server.Requests().size(), hasHost ? kept.size() : 0u);
    }
    // Dozens of events are dropped, but the log tells of it once for each of the two senders.
    EXPECT_EQ(Logged("The event store is full"), 2);

    // A store that grew without a limit shrinks to it.
    StoreOffline(0);
    // Each row holds 104000 characters, since hex() writes two for a byte, so 60 rows come to more
    // than 6 MB.
    Sql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 60) insert into "
        "userTable(eventType, eventData, eventHash) select 'loading', hex(zeroblob(52000)), 'A' from n");
    ASSERT_GT(std::filesystem::file_size(StorePath()), 6'000'000u);
    StoreOffline(1);
    EXPECT_LE(std::filesystem::file_size(StorePath()), StatisticSender::MaxStoredBytes);
}

// The file on disk keeps to the limit, not only the texts in it, while events of the usual size pour in for
// many passes: the oldest go first, and a store that an older build left larger is brought within it.
TEST_F(SenderTest, TheStoreFileStaysWithinTheLimit) {
    constexpr auto Limit = static_cast<std::uintmax_t>(StatisticSender::MaxStoredBytes);
    // The rows left are the newest ones, without a gap, and fill much of the limit.
    const auto expectNewest = [&] {
        const auto number = [&](const std::string& query) { return std::stoll(Sql(query).at(0)); };
        // No gap means that the highest id minus the lowest, plus one, equals the number of rows.
        // sqlite_sequence holds the last id ever given, so the second check shows that the newest
        // row is still there.
        EXPECT_EQ(number("select max(id) - min(id) + 1 - count(*) from userTable"), 0);
        EXPECT_EQ(number("select max(id) from userTable"), number("select seq from sqlite_sequence"));
        EXPECT_GT(
            number("select sum(length(eventType) + length(eventData) + length(eventHash)) from userTable"),
            StatisticSender::MaxStoredBytes * 3 / 4);
    };
    const auto fillPastTheLimit = [&] {
        Network.Online = false;
        Launch();
        const auto sender = MakeSender();
        // Events come in 80 passes of 150. The factor 7 spreads the padding over all lengths from
        // 0 to 599, for example 100 characters for event 100, and the file size is checked after
        // each pass.
        for (int event = 0; event < 12'000;) {
            for (int i = 0; i < 150; ++i, ++event) {
                sender->Execute("loading",
                                fmt::format("mode={}&pad={}", event, std::string(event * 7 % 600, 'x')));
            }
            Cycles();
            ASSERT_LE(std::filesystem::file_size(StorePath()), Limit) << "after " << event << " events";
        }
    };
    // A fatal assertion inside the lambda leaves only the lambda, so the test has to be stopped
    // here.
    ASSERT_NO_FATAL_FAILURE(fillPastTheLimit());
    expectNewest();

    // As an older build left it: 3 MiB of rows, the oldest quarter deleted, their pages kept.
    Quit();
    std::filesystem::remove(StorePath());
    Sql(R"(CREATE TABLE "userTable" ("id" INTEGER PRIMARY KEY AUTOINCREMENT, "eventType" TEXT, )"
        R"("eventData" TEXT, "eventHash" TEXT))");
    Sql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 6000) insert into "
        "userTable(eventType, eventData, eventHash) select 'loading', 'mode=' || i || '&pad=' || "
        "hex(zeroblob(240)), 'A' || i from n");
    // Deleting rows does not shrink an SQLite file; the freed pages stay in it. The file is
    // therefore still over the limit, as the next check requires.
    Sql("delete from userTable where id <= 1500");
    ASSERT_GT(std::filesystem::file_size(StorePath()), 3 * Limit / 2);
    StoreOffline(1);
    EXPECT_LE(std::filesystem::file_size(StorePath()), Limit);
    expectNewest();
    // A store that has been brought within the limit must also stay there under a new flood of
    // events.
    ASSERT_NO_FATAL_FAILURE(fillPastTheLimit());
    expectNewest();
}

// After each failure in a row the sender waits twice as long: 5 passes between the first two
// tries, then 10, 20 and 40. One post is tried each time, not the whole backlog.
TEST_F(SenderTest, AServerThatTakesNoPostsIsAskedLessAndLessOften) {
    Server.Answer("*", "Not Found", 404);
    Start();
    for (int i = 0; i < 20; ++i) {
        SendLoading(std::to_string(i));
    }
    // Each failure is an error line, and so another event.
    for (int pass = 0; pass < 79; ++pass) {
        Cycles();
        Game->Seconds(1);
    }
    // Passes 1, 7, 18 and 39 try one post each; pass 80 is the next.
    EXPECT_EQ(Server.Requests().size(), 4u);

    Server.Answer("*", "ok");
    // Pass 80 is the next try. Once it succeeds, the backlog goes out within the passes that
    // follow.
    Cycles(1 + StatisticSender::SentDelay);
    EXPECT_THAT(StoredTypes(), IsEmpty());
    const Texts modes = PostedModes();
    // Counts different events, because an event that was tried before appears in the requests more
    // than once.
    EXPECT_EQ(std::set(modes.begin(), modes.end()).size(), 20u);
    EXPECT_EQ(PostedValues("error", "error_condition").size(), 4u);
}

TEST_F(SenderTest, WithNoFileToBeHadTheStoreLivesInMemory) {
    engine::WriteFile(StorePath(), std::string(5000, 'x'));
    // The name for the damaged file is taken by a directory with something in it, so the file
    // cannot be set aside. Events must still be posted, without an error.
    engine::WriteFile(StorePath().string() + ".damaged/in the way", "");
    Start();
    SendLoading("x");
    Cycles();
    EXPECT_THAT(PostedModes(), ElementsAre("x"));
    EXPECT_THAT(Game->Errors, IsEmpty());
}

// A type that does not fit into a path and a row without data are not posted and stay in the
// store. The quotation marks in the third hash must count as plain text: its row is deleted after
// posting, and A and B remain.
TEST_F(SenderTest, StoredRowsAreNotTrusted) {
    StoreOffline(0);
    Sql(R"(insert into userTable(eventType, eventData, eventHash) values ('../admin', 'a=1', 'A'), )"
        R"(('loading', NULL, 'B'), ('loading', 'mode=sly', '" or ""="'), ('loading', 'mode=plain', 'D'))");
    Start();
    Cycles();
    EXPECT_EQ(Server.Requests().size(), 2u);
    EXPECT_THAT(PostedModes(), ElementsAre("sly", "plain"));
    EXPECT_THAT(Sql("select eventHash from userTable"), ElementsAre("A", "B"));
}

TEST_F(SenderTest, StoreFailuresNeitherLoseNorRepeatAnEvent) {
    StoreOffline(1);
    // Triggers make SQLite refuse each delete and insert. The stored event is posted but its row
    // cannot be removed, so the sender has to remember that it was sent. The new event cannot be
    // stored and still has to be posted once.
    Sql("create trigger keep before delete on userTable begin select raise(fail, 'no delete'); end");
    Sql("create trigger refuse before insert on userTable begin select raise(fail, 'no insert'); end");
    Start();
    SendLoading("unstored");
    Cycles(8);
    // The log line about the failed insert becomes an event of its own, and the cycle after this
    // posts it.
    Game->Frames();
    Cycles();
    EXPECT_THAT(PostedModes(), ElementsAre("0", "unstored"));
    EXPECT_EQ(Logged("Statistic loop send error: no delete"), 1);
    EXPECT_THAT(PostedValues("error", "error_condition"), ElementsAre("no insert"));
}

TEST_F(SenderTest, TheSwitchesStopPostingAndDeleting) {
    Launch();
    auto& endpoint = Get<StatisticEndpoint>();
    // Launch() without Start() leaves the endpoint closed. A refused request takes no send number,
    // so the counter is still 0 below.
    EXPECT_FALSE(endpoint.SendRequest("enter", "a=1").Success);
    const auto sender = MakeSender();
    sender->SetActive(false);
    sender->Execute("enter", "a=1");
    sender->Execute("online", "");
    sender->Execute("loading", "b=2");
    Cycles();
    EXPECT_EQ(endpoint.SendCounter, 0);

    sender->SetActive(true);
    // With the lock on, posted rows stay in the store, and 13 passes must not post them again.
    endpoint.IsStatisticsDeletionLock = true;
    Cycles(13);
    EXPECT_EQ(Server.Requests().size(), 3u);
    // The online event has no text of its own, so its body is just the added counter. It is posted
    // but does not appear among the stored types.
    EXPECT_EQ(Server.Requests().at(1).Body, "&send_count=2");
    EXPECT_EQ(sender->GetAllEventTypesFromDatabase(), "enter,loading");
}

// A pack is sent only when ten events are there. The first call takes ten of the twelve out of the
// list; the second finds two, sends nothing and leaves them.
TEST_F(SenderTest, APackTakesTheFirstTenAndADeletionIsAwaited) {
    Launch();
    const auto sender = MakeSender();
    std::vector<StatisticSender::EventData> events(12, {"enter", "a=1", "A"});
    sender->SendPack(events);
    sender->SendPack(events);
    EXPECT_EQ(events.size(), 2u);
    ASSERT_EQ(Server.Requests().size(), 1u);
    const auto pack = engine::Json::Parse(Server.Requests("/android/spack/").at(0).Body);
    // The events in a pack are numbered one by one, so the last carries 10 and the deletion below
    // goes on with 11.
    EXPECT_EQ(pack.At("list").Items().back().AsString(), "qrytp=enter&a=1&send_count=10");

    const auto deletion = sender->SendDeleteEventToServer("deleted_user", "a=1");
    // The deletion finishes over several frames, so frames have to run while the test waits for
    // it.
    while (!deletion.IsDone()) {
        Game->Frames();
    }
    EXPECT_TRUE(deletion.Result());
    EXPECT_THAT(PostedValues("deleted_user", "send_count"), ElementsAre("11"));
}

TEST_F(SenderTest, TheRealTimerKeepsUpWithFastFrames) {
    // Set before Start(), so that the game is built with the real timer.
    UseRealTimer = true;
    Start();
    const auto began = std::chrono::steady_clock::now();
    for (std::size_t sent = 1; sent <= 5; ++sent) {
        SendLoading("x");
        // Each event has to arrive before the next is sent. Game time advances half a second for
        // about a millisecond of real time, and the 20 seconds, shared by all five events, only
        // keep the loop from running forever.
        while (Server.Requests().size() < sent && std::chrono::steady_clock::now() - began < 20s) {
            Game->Seconds(0.5);
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, 4s);
}

}  // namespace
}  // namespace moraine::test
