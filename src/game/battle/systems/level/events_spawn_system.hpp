#pragma once

#include <string>

#include "game/battle/i_system.hpp"
#include "game/battle/systems/level/core_base_event.hpp"
#include "game/battle/systems/slide.hpp"

namespace moraine {

class LocaleController;
class MoraineLevelData;
class SceneObjectFactory;

// Slides a banner in when the pin stops on an event, and out at the next move.
class EventsSpawnSystem : public ISystem {
public:
    EventsSpawnSystem(SceneObjectFactory& factory, MoraineLevelData& levelData, engine::Node& spawnPoint,
                      engine::PrefabOf<CoreBaseEvent> eventObject, LocaleController& localeController)
        : _factory(factory),
          _levelData(levelData),
          _spawnPoint(spawnPoint),
          _eventObject(std::move(eventObject)),
          _localeController(localeController) {}

    void SpawnEvent(const std::string& locale);
    void ShowEvent() { _isShowing = true; }
    // A banner that is still sliding in stays.
    void HideEvent();

    void OnUpdate() override;

private:
    Slide SlideFrom(engine::Vec2 start) const;
    void SlideIn(float step);
    void SlideOut(float step);

    SceneObjectFactory& _factory;
    MoraineLevelData& _levelData;
    engine::Ref<engine::Node> _spawnPoint;
    engine::PrefabOf<CoreBaseEvent> _eventObject;
    LocaleController& _localeController;
    bool _isShowing = false;
    bool _isHide = false;
    Slide _slideIn;
    Slide _slideOut;
};

}  // namespace moraine
