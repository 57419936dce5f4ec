/*
 * Edits the queues and lists of a level's state, and makes and recognises that state behind the
 * general ILevelData. The removals share one helper and do nothing when the item is not in the
 * list.
 */
#include "game/battle/model/moraine_level_data.hpp"

#include <algorithm>

#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/core_character.hpp"

namespace moraine {

namespace {

// T is deduced from the list alone, so a BaseEnemy& converts to the Ref that the list holds. Just
// the first match goes: of two equal waiting cards, one stays queued.
template <class T>
void EraseFirst(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

// Enemies that can attack are listed twice, so both lists must let go of the enemy.
void EnemiesManager::RemoveEnemy(BaseEnemy& enemy) {
    EraseFirst(Enemies, enemy);
    if (enemy.CharacterData().CanAttack) {
        EraseFirst(CanAttackEnemies, enemy);
    }
}

bool EnemiesManager::AnyActive() const {
    return std::ranges::any_of(Enemies,
                               [](const auto& enemy) { return enemy && enemy->CharacterData().IsActive(); });
}

bool EnemiesManager::AnyAlive() const {
    return std::ranges::any_of(Enemies, [](const auto& enemy) { return IsAlive(enemy); });
}

void CardsManager::RemoveCard(const CardModel& card) {
    EraseFirst(CardsNeedAdd, card);
}

void VFXManager::Remove(const VfxData& vfx) {
    EraseFirst(VFX, vfx);
}

void MoraineLevelData::ShowStatus(ViewStatusType type, float value) {
    StatusesManager.StatusTasks.push_back({LevelState.Character, type, value});
}

// Shares ownership with the argument; null when the level data is of another kind.
std::shared_ptr<MoraineLevelData> AsMoraineLevelData(const std::shared_ptr<ILevelData>& levelData) {
    return std::dynamic_pointer_cast<MoraineLevelData>(levelData);
}

std::shared_ptr<ILevelData> MakeLevelData(const LevelConfig& config) {
    const auto levelData = std::make_shared<MoraineLevelData>();
    // The config is copied, so the level does not depend on the caller's object afterwards.
    levelData->LevelConfig = config;
    return levelData;
}

const LevelConfig& LevelConfigOf(const MoraineLevelData& levelData) {
    return levelData.LevelConfig;
}

}  // namespace moraine
