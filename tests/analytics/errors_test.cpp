/*
 * Checks how logged errors, failed tasks and direct reports become "error" posts, and how their
 * stacks are prepared. Most tests start the fixture's game, cause a failure, run frames where the
 * report depends on them, then run a sender cycle before reading the server.
 */
#include <thread>

#include "analytics/i_statistic_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_errors_controller.hpp"
#include "tests/analytics/analytics_fixture.hpp"

namespace moraine::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using ErrorsTest = AnalyticsTest;

// The message is taken by value because the coroutine still needs it after the suspension, when
// the caller's argument is gone.
engine::Task<> Fail(std::string message) {
    co_await engine::NextFrame();
    throw std::runtime_error(message);
}

TEST_F(ErrorsTest, AStackIsSentAtMostOnceInFiveSeconds) {
    Start();
    engine::Log::Warning("takes no index");
    // The clock stands at 0, 3, 5 and 6 seconds. Only the first and last go out, as exactly five
    // seconds is still too soon, yet the held ones use up indices 1 and 2.
    for (const int wait : {0, 3, 2, 1}) {
        Game->Clock.OnFrame(wait);
        engine::Log::Error("a, b");
    }
    engine::Log::Error("elsewhere");
    Cycles();

    EXPECT_THAT(PostedValues("error", "event_index"), ElementsAre("0", "3", "4"));
    EXPECT_THAT(PostedValues("error", "error_condition"), ElementsAre("a. b", "a. b", "elsewhere"));
    EXPECT_EQ(Logged("Capture error! message = \na, b\nstack = \n"), 4);
}

TEST_F(ErrorsTest, UnobservedFailuresAreReportedOnceEach) {
    Start();
    Fail("first");
    Fail("second");
    Game->Frames(2);
    Cycles();
    EXPECT_THAT(PostedValues("error", "error_condition"), ElementsAre("first", "second"));
}

TEST_F(ErrorsTest, LinesFromOtherThreadsWaitForTheMainOne) {
    Start();
    std::thread([] { engine::Log::Error("far away"); }).join();
    // The line is already logged, but no index is taken until the main thread runs a frame.
    EXPECT_EQ(Get<StatisticDataAccess>().GetCurrentEventIndex(), 0);
    Game->Frames();
    Cycles();
    EXPECT_THAT(PostedValues("error", "error_condition"), ElementsAre("far away"));
}

TEST_F(ErrorsTest, AnEventThatCannotBeSentBecomesOneError) {
    Start();
    Get<IStatisticController>().SendEvent(nullptr);
    Cycles();
    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(Posted("error").size(), 1u);
}

TEST_F(ErrorsTest, AFailingReportNeitherRecursNorEscapesTheLog) {
    struct BrokenUsers : FakeUserController {
        IUserData* User() const override {
            // Logging from inside a report would recurse without end if such lines were reported
            // in turn.
            engine::Log::Error("while reporting");
            throw std::runtime_error("no user");
        }
    } broken;
    Start();
    Get<StatisticDataAccess>().SetUserController(broken);
    EXPECT_NO_THROW(engine::Log::Error("outer"));
    EXPECT_THROW(Get<StatisticErrorsController>().SendErrorEventSync("direct", "stack"), std::runtime_error);
    EXPECT_EQ(Logged("Capture error!"), 2);

    // The broken controller is a local that ends before the game does; a normal report must also
    // work again after the failures.
    Get<StatisticDataAccess>().SetUserController(Users);
    engine::Log::Error("afterwards");
    Cycles();
    EXPECT_THAT(PostedValues("error", "error_condition"), ElementsAre("afterwards"));
}

TEST(StackTraceTest, IsCleanedAndCutBetweenCharacters) {
    const auto prepare = &StatisticErrorsController::PrepareStackTrace;
    const std::string start(499, 'a');
    EXPECT_EQ(prepare("Run [0x00000] in <000>:0 Step<T> (at <0>:0) line 105"), "RunStepT line 15");
    EXPECT_THAT(prepare(""), StartsWith("Empty error stack! Environment = "));
    // Both cases fit a limit of 500 UTF-16 units: 499 plus "あ" is exactly 500, while the die needs
    // two units and is dropped whole.
    EXPECT_EQ(prepare(start + "あい"), start + "あ");
    EXPECT_EQ(prepare(start + "🎲"), start);
}

}  // namespace
}  // namespace moraine::test
