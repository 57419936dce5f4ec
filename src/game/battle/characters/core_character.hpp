#pragma once

#include "game/battle/characters/base_character.hpp"

namespace moraine {

// The hero.
class CoreCharacter : public BaseCharacter {
    ENGINE_COMPONENT(BaseCharacter);

public:
    // Works on a copy of the record.
    void Init(const moraine::CharacterData& characterData, MoraineLevelData& moraineLevelData,
              IBattleHost& host);

    void ChangeState(CharacterState characterState) override;
    // Queues the level-up effect.
    void LevelUp();

private:
    void LeaveBattle();

    MoraineLevelData* _moraineLevelData = nullptr;
};

}  // namespace moraine
