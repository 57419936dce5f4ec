/*
 * Runs coroutine tasks on a world whose frames the tests advance by hand, so each step happens at
 * a known time. Note turns the outcome of a task into a word in Steps, and Owner shows what
 * becomes of tasks tied to a scope. Failures that nobody awaits are collected in Errors.
 */
#include "engine/core/task.hpp"

#include <gmock/gmock.h>

#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Tasks : testing::Test, moraine::test::TestWorld {
    Trace Steps;
};

// Its destructor runs when the coroutine holding it is torn down, which makes the unwinding
// visible.
struct NoteOnExit {
    ~NoteOnExit() { Steps.push_back("unwound"); }
    Trace& Steps;
};

Task<int> ValueAfter(float seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

Task<> FailAfter(float seconds) {
    co_await Delay(seconds);
    throw std::runtime_error("broken");
}

// Ends normally whatever the task does, so a failure noted here counts as handled and does not
// reach the log.
Task<> Note(Task<> task, Trace& steps) {
    try {
        co_await task;
        steps.push_back("done");
    } catch (const Cancelled&) {
        steps.push_back("cancelled");
    } catch (const std::exception& error) {
        steps.push_back(error.what());
    }
}

struct Owner : Scope {
    Task<> Await(Task<> task, Trace& steps) {
        const NoteOnExit guard{steps};
        co_await task;
        steps.push_back("went on");
    }
    // Cancelling does not interrupt code that is running. Await still starts and creates its
    // guard, but its wait is cancelled, so neither "went on" is reached.
    Task<> CancelSelf(Trace& steps) {
        Cancel();
        steps.push_back("still running");
        co_await Await(Delay(0), steps);
        steps.push_back("went on");
    }
};

TEST_F(Tasks, OnlyRealWaitsYield) {
    // An empty task counts as done and a condition that already holds does not wait, but a delay
    // of zero still takes one frame.
    Note({}, Steps);
    Note(WaitUntil([] { return true; }), Steps);
    Note(Delay(0), Steps);
    EXPECT_THAT(Steps, ElementsAre("done", "done"));
    Frames();
    EXPECT_EQ(Steps.size(), 3u);
}

TEST_F(Tasks, DelaysFollowTheirOwnClocks) {
    Time::SetScale(0.5f);
    const Task<> scaled = Delay(0.1f);
    const Task<> unscaled = DelayUnscaled(0.1f);
    // Six frames make up 0.1 seconds of real time. At half speed the scaled delay needs twelve, so
    // it is still pending after eleven.
    Frames(5);
    EXPECT_FALSE(unscaled.IsDone());
    Frames(1);
    EXPECT_TRUE(unscaled.IsDone());
    Frames(5);
    EXPECT_FALSE(scaled.IsDone());
    Frames(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(Tasks, AFailureReachesEveryAwaiterOrElseTheLog) {
    {
        const Task<> failing = FailAfter(0);
        Note(failing, Steps);
        Note(failing, Steps);
    }
    Frames();
    EXPECT_THAT(Steps, ElementsAre("broken", "broken"));
    EXPECT_THAT(Errors, IsEmpty());

    FailAfter(0);
    Frames();
    EXPECT_THAT(Errors, ElementsAre("broken"));
}

TEST_F(Tasks, ADeadOwnerUnwindsItsTaskButNotTheServiceThatItAwaited) {
    auto owner = std::make_unique<Owner>();
    Trace service;
    Note(owner->Await(Note(Delay(0.1f), service), Steps), Steps);

    owner.reset();
    // The owner's coroutine is unwound inside reset, before any frame runs; its awaiter hears of
    // the cancellation on a later frame.
    EXPECT_THAT(Steps, ElementsAre("unwound"));
    Seconds(0.2);
    EXPECT_THAT(Steps, ElementsAre("unwound", "cancelled"));
    EXPECT_THAT(service, ElementsAre("done"));
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_EQ(Scheduler::Current().TaskCount(), 0);
}

TEST_F(Tasks, ATaskThatCancelsItsOwnScopeStopsAtItsNextWaitWithWhatItAwaits) {
    Owner owner;
    const Task<> task = owner.CancelSelf(Steps);
    Frames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(Steps, ElementsAre("still running", "unwound"));
}

// The scope has no name because only the coroutine machinery uses it: as a parameter it ties the
// task to that scope.
Task<> PollLocal(Scope&, int& polls) {
    // The condition reads this by reference, so asking it again after the task was unwound would
    // touch freed memory.
    const auto local = std::make_unique<int>(1);
    co_await WhenAny(WaitUntil([&] { return (polls += *local) < 0; }), Delay(9));
}

TEST_F(Tasks, AnAbandonedConditionIsNotAskedAgain) {
    Scope scope;
    int polls = 0;
    PollLocal(scope, polls);
    Frames();
    scope.Cancel();
    Frames(3);
    // It is asked once at the start and once in the first frame, then no more.
    EXPECT_EQ(polls, 2);
}

TEST_F(Tasks, Combinators) {
    const Task<int> any = WhenAny(Delay(1), ValueAfter(0.1f, 7));
    const Task<> all = WhenAll(Delay(0.2f), ValueAfter(0.1f, 7));
    const Task<int> inTime = CancelAfter(ValueAfter(0.1f, 7), 0.2f);
    const Task<int> late = CancelAfter(ValueAfter(9, 7), 0.2f);
    // A failure ends WhenAll at once, without waiting out the nine seconds.
    Note(WhenAll(Delay(9), FailAfter(0.1f)), Steps);

    Seconds(0.1);
    // WhenAny gives the index of the task that ended first, here the second one, and not its value
    // 7.
    EXPECT_EQ(any.Result(), 1);
    EXPECT_EQ(inTime.Result(), 7);
    EXPECT_FALSE(all.IsDone());
    EXPECT_THAT(Steps, ElementsAre("broken"));
    Seconds(0.1);
    EXPECT_TRUE(all.IsDone());
    EXPECT_EQ(late.Status(), TaskStatus::Cancelled);
}

TEST_F(Tasks, AForgottenSourceCancelsItsAwaiter) {
    // The source is gone at the end of this statement without having set a result.
    Note(TaskSource<>().GetTask(), Steps);
    Frames();
    EXPECT_THAT(Steps, ElementsAre("cancelled"));
}

TEST_F(Tasks, WorkRunsElsewhereAndEndsOnTheMainThread) {
    const Task<bool> onMain = RunOnWorker([] { return IsMainThread(); });
    Note(RunOnWorker([] { throw std::runtime_error("broken"); }), Steps);
    WaitForWorkers();
    // The work has ended, but its result is handed over only when the main thread runs a frame.
    EXPECT_FALSE(onMain.IsDone());
    Frames();
    EXPECT_FALSE(onMain.Result());
    EXPECT_THAT(Steps, ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
