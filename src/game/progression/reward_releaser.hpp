/*
 * Wraps a callable as an IReleaseReward, so that code holding only the interface can start a
 * delayed release without knowing who performs it. The factory builds the wrapper, and
 * ReleaseDelayed passes its arguments on unchanged and returns the callable's own task.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.hpp"
#include "foundation/models/reward_types.hpp"

namespace moraine {

// Lets amounts appear on screen that were paid under a source and held back.
class IReleaseReward {
public:
    virtual ~IReleaseReward() = default;
    virtual engine::Task<> ReleaseDelayed(RewardSource delayId, float delay) = 0;
};

class ActionVisualRewardReleaser final : public IReleaseReward {
public:
    using Action = std::function<engine::Task<>(RewardSource, float)>;

    explicit ActionVisualRewardReleaser(Action action) : _action(std::move(action)) {}
    engine::Task<> ReleaseDelayed(RewardSource delayId, float delay) override {
        // An empty std::function throws std::bad_function_call here, so Create needs a real
        // callable.
        return _action(delayId, delay);
    }

private:
    Action _action;
};

struct VisualRewardReleaserFactory {
    static std::unique_ptr<IReleaseReward> Create(ActionVisualRewardReleaser::Action action) {
        return std::make_unique<ActionVisualRewardReleaser>(std::move(action));
    }
};

}  // namespace moraine
