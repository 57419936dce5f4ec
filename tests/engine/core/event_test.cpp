#include "engine/core/event.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Events, ChangesDuringARaiseAndDeadOwners) {
    Event<int> event;
    std::vector<int> calls;
    Scope kept;
    Scope removed;
    auto dying = std::make_unique<Scope>();
    event.Subscribe(kept, [&](int value) {
        calls.push_back(value);
        event.Unsubscribe(removed);
        event.Subscribe(*dying, [&](int) { calls.push_back(-1); });
    });
    event.Subscribe(removed, [&](int) { calls.push_back(-2); });

    event.Raise(1);
    dying = std::make_unique<Scope>();
    event.Raise(2);
    Event<int>(event).Raise(3);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

// A bar made from a long table subscribes once per row: that must cost the rows, not their square. The
// handlers of owners that died on the way are swept, and the living still run in subscription order.
TEST(Events, ManySubscriptionsCostWhatTheyAreAndKeepTheirOrder) {
    constexpr int Count = 50'000;
    Event<> event;
    Scope kept;
    std::vector<int> calls;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Count; ++i) {
        if (i % 10 != 9) {
            event.Subscribe(kept, [&calls, i] { calls.push_back(i); });
        } else {
            const Scope passing;
            event.Subscribe(passing, [&calls] { calls.push_back(-1); });
        }
    }
    event.Raise();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2) << Count << " subscriptions and a raise";
    ASSERT_EQ(calls.size(), Count / 10 * 9);
    EXPECT_TRUE(std::ranges::is_sorted(calls));
    EXPECT_EQ(calls.front(), 0);

    event.Unsubscribe(kept);
    EXPECT_FALSE(event.HasSubscribers());
    calls.clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST(Events, AReactiveValueDeliversItselfAndThenOnlyChanges) {
    Reactive<int> value = 4;
    Scope scope;
    std::vector<int> seen;
    value.Subscribe(scope, [&](int now) { seen.push_back(now); });
    value.Set(4);
    value.Set(5);
    scope.Cancel();
    value.Set(6);
    EXPECT_THAT(seen, ElementsAre(4, 5));
}

}  // namespace
}  // namespace engine
