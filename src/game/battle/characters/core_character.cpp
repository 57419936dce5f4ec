/*
 * Drives the hero through its states in and between fights. `Init` stores the record and the level
 * data that the other methods use, so it has to come first. `ChangeState` does the work that some
 * states bring: the base class starts a battle or a turn, and waiting for the next wave ends the
 * battle.
 */
#include "game/battle/characters/core_character.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "game/battle/characters/character_abilities_controller.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

ENGINE_REGISTER(CoreCharacter);

void CoreCharacter::Init(const moraine::CharacterData& characterData, MoraineLevelData& moraineLevelData,
                         IBattleHost& host) {
    _moraineLevelData = &moraineLevelData;
    _characterData = std::make_unique<moraine::CharacterData>(characterData);
    _characterData->SetActive(true);
    BaseCharacter::Init(moraineLevelData, host);
    UpdateData();
}

void CoreCharacter::ChangeState(CharacterState characterState) {
    using enum CharacterState;
    // Ignoring the present state keeps a repeated request from starting the same battle or turn
    // twice.
    if (characterState == None || characterState == _state) {
        return;
    }
    engine::Log::Info(fmt::format("Change Character state: {}", characterState));
    // Stored before the handlers run, so that a state set by one of them is not overwritten.
    _state = characterState;
    switch (characterState) {
        case Wait:
        case Move:
        case Attack:
        case WaitTurn:
        case TurnEnd:
        case UseAbilities:
            return;
        case StartBattle:
            return BaseCharacter::StartBattle();
        case TurnStart:
            return BaseCharacter::TurnStart();
        case WaitNextWave:
            return LeaveBattle();
        // All the named states are dealt with above, so only a value outside the enum gets here.
        default:
            throw std::out_of_range(fmt::format("The hero has no state {}", characterState));
    }
}

// Drops the queued conditions and the cards still waiting for use, so that they do not carry over
// into the next fight. Held cards stay.
void CoreCharacter::LeaveBattle() {
    _isBattle = false;
    UpdateData();
    AbilitiesController().Clear();
    _characterData->ToUseCards.clear();
}

void CoreCharacter::LevelUp() {
    _moraineLevelData->VFXManager.VFX.push_back({.Type = VFXType::LevelUp, .BaseCharacter = this});
}

}  // namespace moraine
