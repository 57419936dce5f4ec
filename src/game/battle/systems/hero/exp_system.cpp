/*
 * Listens for changes of experience and turns them into levels. Start subscribes and looks up what
 * the current level requires; each change then pays for as many levels as it can, stores the rest
 * and announces it. Every level gained animates the hero and, except against a boss, offers cards.
 */
#include "game/battle/systems/hero/exp_system.hpp"

#include "engine/core/log.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/i_battle_host.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/hero/card_offer.hpp"

namespace moraine {

namespace {

constexpr int OfferSize = 3;

// The three shares add up to 100 in each case. An unlisted reward gives an empty list, for which
// ShowCardOffer opens no window.
std::vector<CardModel> DrawOffer(IBattleHost& host, CoreProgressionReward reward) {
    switch (reward) {
        case CoreProgressionReward::Common:
            return host.SelectMultipleCards(OfferSize, 60, 35, 5);
        case CoreProgressionReward::Epic:
            return host.SelectMultipleCards(OfferSize, 0, 70, 30);
        case CoreProgressionReward::Legendary:
            return host.SelectMultipleCards(OfferSize, 0, 0, 100);
    }
    return {};
}

}  // namespace

void ExpSystem::Start() {
    LevelState& state = _levelData.LevelState;
    state.ExpValueChanged.Subscribe(*this, [this](std::int64_t, std::int64_t exp) { OnExpChanged(exp); });
    _currentLevelProgression = _progressionModel.GetLevelProgression(state.CurrentLevel);
}

void ExpSystem::OnExpChanged(std::int64_t exp) {
    if (!_currentLevelProgression) {
        return;
    }
    LevelState& state = _levelData.LevelState;
    // If two levels cost 100 and 150, an experience of 270 gains both and leaves 20. The loop also
    // ends when the table has no further level.
    while (_currentLevelProgression && exp >= _currentLevelProgression->Exp) {
        // Keeps hold of the finished level, whose cost and reward are needed after the pointer has
        // moved on.
        const CoreProgressionLevelModel& left = *_currentLevelProgression;
        _currentLevelProgression = _progressionModel.GetLevelProgression(++state.CurrentLevel);
        exp -= left.Exp;
        // Guarded so that a failed offer or animation does not stop the remaining levels from
        // being counted.
        engine::Guarded([&] { LevelUp(left.CardsRarity); });
    }
    state.ExpValue = exp;
    XpChanged.Raise(state.CurrentLevel, exp);
}

void ExpSystem::LevelUp(CoreProgressionReward reward) {
    CoreCharacter& hero = *_levelData.LevelState.Character;
    hero.LevelUp();
    hero.AnimationController().ActionAnimation();
    // After the boss there is nothing left to use a card on.
    if (_levelData.BattleContext.EnemyType != BattleEnemyType::Boss) {
        ShowCardOffer(_viewManager, DrawOffer(_host, reward));
    }
}

}  // namespace moraine
