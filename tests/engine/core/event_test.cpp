#include "engine/core/event.hpp"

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
