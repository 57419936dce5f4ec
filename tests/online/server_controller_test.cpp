/*
 * Checks how ServerController derives its online flag and its clock from the answers of the time
 * address. Begin starts a run and records the announced changes; the tests then vary the server's
 * answer, the device's zone and clock or the settings, and let frames pass. The server speaks TLS
 * here, so requests depend on the CA file in Config.
 */
#include <thread>

#include "tests/online/online_fixture.hpp"

namespace moraine::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::int64_t Start = 1'700'000'000'000;
constexpr std::int64_t Hour = 3'600'000;

class ServerControllerTest : public OnlineFixture {
protected:
    ServerControllerTest() : OnlineFixture(TestServer::Security::Tls) {}

    ServerController& Begin(const std::string& version = "1.0.0") {
        NewRun(version);
        auto& server = Get<ServerController>();
        server.ApplicationStart();
        // Subscribed after ApplicationStart, so a change announced within that call would not be
        // recorded.
        server.InternetStateChanged.Subscribe(_scope, [this](bool online) { Announced.push_back(online); });
        return server;
    }

    // The zone in force, in hours, after a synchronisation at that server time.
    std::int64_t ZoneAfterSync(std::int64_t time, std::chrono::seconds deviceZone) {
        Device.Zone = deviceZone;
        Server.Answer(TimeChecker, std::to_string(time));
        EXPECT_TRUE(Await(Get<ServerController>().CheckServerTime()));
        const UserTimeSync times = Get<ServerController>().GetServerTimeInMilliseconds();
        return (times.ServerLocalTime - times.ServerTime) / Hour;
    }

    std::vector<bool> Announced;

private:
    engine::Scope _scope;
};

TEST_F(ServerControllerTest, AnnouncesEachChangeOfTheFlagOnce) {
    Server.Answer(TestTimeChecker, "", 500);
    ServerController& server = Begin("1.2.0");
    EXPECT_TRUE(server.CheckInternet());

    Game->Seconds(11);
    EXPECT_FALSE(server.CheckInternet());
    EXPECT_EQ(Server.Requests(TestTimeChecker).size(), 3u);

    // The flag changes between two cycles.
    Server.Answer(TestTimeChecker, "no number");
    EXPECT_TRUE(Await(server.CheckInternetAsync()));
    Game->Seconds(11);
    EXPECT_THAT(Announced, ElementsAre(false, true));
    EXPECT_TRUE(Server.Requests(TimeChecker).empty());

    Device.NetworkReachable = false;
    EXPECT_FALSE(server.CheckInternetAsync().Result());
}

TEST_F(ServerControllerTest, TheServersTimeRunsOnWhateverTheDeviceClockDoes) {
    Device.Prefs().SetString("serverTimeOffset", "-90");
    ServerController& server = Begin();
    Users->LoadState();
    Game->Seconds(2);
    Game->Clock.ShiftDate(500 * Hour);
    Server.Break(TimeChecker, TestServer::Fault::Reset);
    EXPECT_TRUE(server.GetServerTimeInSeconds().IsSync);

    Game->Seconds(300);

    const UserTimeSync times = server.GetServerTimeInSeconds();
    // The stored offset counts minutes: 1,700,000,000 - 5,400 + 302 seconds gives 1,699,994,902.
    // The 302 are the 2 and 300 seconds of frames; the shift of the device clock shows in
    // LocalTime alone.
    EXPECT_NEAR(times.ServerTime, Start / 1000 - 90 * 60 + 302, 1);
    EXPECT_EQ(times.LocalTime, Game->Clock.UtcMilliseconds() / 1000);
    EXPECT_FALSE(times.IsSync);
    EXPECT_NEAR(Users->Data.ServerTime / 1000, times.ServerTime, 2);

    // The space, the plus sign and the line break around the number must not spoil it.
    Server.Answer(TimeChecker, " +1800000000999\n");
    Game->Seconds(9);
    EXPECT_TRUE(server.GetServerTimeInSeconds().IsSync);
    EXPECT_EQ(Logged("time synced"), 3);
}

TEST_F(ServerControllerTest, AnAnswerThatIsNoUsableTimeIsOnlineOnTheDeviceClock) {
    // Added to a real time, this offset would overflow 64 bits, as two of the answers below nearly
    // do by themselves.
    Device.Prefs().SetString("serverTimeOffset", "9223372036854775807");
    for (const char* answer : {"-1", "<html>", "9223372036854775807", "-9223372036854775808"}) {
        Server.Answer(TimeChecker, answer);
        ServerController& server = Begin();
        Users->LoadState();
        Game->Seconds(1);

        const UserTimeSync times = server.GetServerTimeInMilliseconds();
        EXPECT_TRUE(server.CheckInternet()) << answer;
        EXPECT_FALSE(times.IsSync) << answer;
        EXPECT_NEAR(times.ServerTime, times.LocalTime, 2) << answer;
    }
}

TEST_F(ServerControllerTest, ANewTimeZoneCountsAfterFiveDays) {
    Device.Zone = -(3h + 30min);
    Begin();
    Users->LoadState();
    Game->Frames(2);

    // Part hours are dropped towards zero, so a zone of -3 h 30 min is stored as -3 h.
    EXPECT_EQ(Users->Data.userTimeOffset.value().TimeZone, -3 * Hour);
    EXPECT_EQ(ZoneAfterSync(Start + Hour, 4h), -3);
    EXPECT_EQ(ZoneAfterSync(Start + 2 * Hour, -3h), -3);
    // The zone of 4 h is first seen at Start + 1 h, and five days are 120 h, so it takes over at
    // exactly 121 h and not a millisecond earlier. The synchronisation at 2 h with the old zone
    // does not restart the count.
    EXPECT_EQ(ZoneAfterSync(Start + 121 * Hour - 1, 4h), -3);
    EXPECT_EQ(ZoneAfterSync(Start + 121 * Hour, 4h), 4);
}

TEST_F(ServerControllerTest, AWrongCertificateOrNoHostIsOffline) {
    // Without the CA file nothing vouches for the server's certificate. Config is changed before
    // Begin, which hands it to the new container.
    Config.CaFile.clear();
    Begin();
    Game->Frames(2);
    EXPECT_FALSE(Get<ServerController>().CheckInternet());
    EXPECT_EQ(Logged("check internet ошибка HTTP-запроса: "), 1);

    Config.StaticHost.clear();
    EXPECT_FALSE(Begin().CheckInternet());
    Game->Seconds(6);
    EXPECT_EQ(Logged(""), 0);
}

TEST_F(ServerControllerTest, AHangingServerHoldsUpNeitherAFrameNorTheEnd) {
    Server.Break(TimeChecker, TestServer::Fault::Hang);
    ServerController& server = Begin();
    int frames = 0;
    for (; server.CheckInternet() && frames < 1000; ++frames) {
        // Each turn pairs 0.01 s of game time with at least 10 ms of real time, so that the
        // hanging request can reach its timeout.
        Game->World.Step(0.01);
        std::this_thread::sleep_for(10ms);
    }
    // Frames went on while the request was pending; one that blocked would have used up the wait
    // within very few turns.
    EXPECT_GT(frames, 20);
    EXPECT_EQ(Logged("check internet: check internet: Запрос превысил заданное время ожидания."), 1);

    // Leaves a request hanging when the world is destroyed, which must not wait for it to end.
    server.CheckInternetAsync();
    const auto quitAt = std::chrono::steady_clock::now();
    Game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 2s);
}

}  // namespace
}  // namespace moraine::test
