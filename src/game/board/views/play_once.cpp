/*
 * Starts an animation on a skeleton and waits until it ends or is replaced.
 */
#include "game/board/views/play_once.hpp"

#include "engine/animation/skeleton_animation.hpp"

namespace moraine {

engine::Task<bool> PlayOnce(engine::SkeletonAnimation& skeleton, std::string_view name, float speed) {
    const std::shared_ptr<engine::TrackEntry> entry = skeleton.SetAnimation(name, false);
    skeleton.TimeScale = speed;
    // The lambda shares ownership of the entry, so its flags can still be read after the skeleton
    // has let go of it.
    co_await engine::WaitUntil([entry] { return entry->IsComplete || entry->IsReplaced; });
    co_return !entry->IsReplaced;
}

}  // namespace moraine
