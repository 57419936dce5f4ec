/*
 * Moves event banners through two places: the active one is sliding in, the disabled one stands in
 * view or is sliding out. A new banner takes over the standing place only on arrival, and the old
 * one is destroyed then. Nothing moves while time is stopped.
 */
#include "game/battle/systems/level/events_spawn_system.hpp"

#include "foundation/factories/scene_object_factory.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

namespace {

constexpr float SlideDistance = 943;
constexpr float SlideTime = 0.7f;

void Remove(engine::Ref<CoreBaseEvent>& banner) {
    if (banner) {
        banner->GetNode().Destroy();
    }
    banner = nullptr;
}

}  // namespace

void EventsSpawnSystem::SpawnEvent(const std::string& locale) {
    CoreBaseEvent& banner = _factory.Create(_eventObject, _spawnPoint.Get());
    banner.Init(_localeController.GetTranslation(locale));
    // A banner still on its way in is destroyed when a newer one is spawned.
    Remove(_levelData.EventsManager.ActiveEvent);
    _levelData.EventsManager.ActiveEvent = banner;
    _slideIn = SlideFrom(banner.GetNode().WorldPosition());
    ShowEvent();
}

void EventsSpawnSystem::HideEvent() {
    if (_levelData.EventsManager.DisabledEvent) {
        _isHide = true;
    }
}

void EventsSpawnSystem::OnUpdate() {
    const TimeConfig& time = _levelData.TimeConfig;
    if (time.IsStopped()) {
        return;
    }
    // The step is the share of the slide covered in this update.
    const float step = time.GetTimeDelta() / time.Shortened(SlideTime);
    if (_isShowing) {
        SlideIn(step);
    }
    if (_isHide) {
        SlideOut(step);
    }
}

Slide EventsSpawnSystem::SlideFrom(engine::Vec2 start) const {
    return {start, start - engine::Vec2(SlideDistance * _levelData.LevelState.SceneScale(), 0)};
}

void EventsSpawnSystem::SlideIn(float step) {
    auto& [arriving, standing] = _levelData.EventsManager;
    if (!arriving) {
        _isShowing = false;
    } else if (_slideIn.Advance(arriving->GetNode(), step)) {
        Remove(standing);
        standing = std::exchange(arriving, nullptr);
        // The way out begins where the way in ended: at scale 1, a start at x = 2000 stands at
        // 1057 and leaves for 114.
        _slideOut = SlideFrom(_slideIn.To);
        _isShowing = false;
        // Drops a hide request meant for the previous banner, which would otherwise send the new
        // one straight out.
        _isHide = false;
    }
}

void EventsSpawnSystem::SlideOut(float step) {
    auto& leaving = _levelData.EventsManager.DisabledEvent;
    if (!leaving || _slideOut.Advance(leaving->GetNode(), step)) {
        Remove(leaving);
        _isHide = false;
    }
}

}  // namespace moraine
