/*
 * Each call asks the game's services afresh and stores nothing, so an answer holds for the moment
 * of asking. `CoreScene` and `User` are the two roots: `Battle` goes through the scene, while
 * `Level`, `Gold` and `Location` go through the user data, passing on null or falling back to 0
 * when the root is missing.
 */
#include "tools/bot/game_watch.hpp"

#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

MoraineCoreSceneController* GameWatch::CoreScene() const {
    return _game.Services().Get<ISceneManager>().GetSceneController<MoraineCoreSceneController>();
}

BattleSystem* GameWatch::Battle() const {
    const MoraineCoreSceneController* scene = CoreScene();
    return scene ? scene->GetSystem<BattleSystem>() : nullptr;
}

MoraineLevelData* GameWatch::Level() const {
    const MoraineUserData* user = User();
    return user ? user->MoraineLevelData().get() : nullptr;
}

MoraineUserData* GameWatch::User() const {
    return _game.Services().Get<MoraineUserController>().GetState();
}

// Before consent this is 0, the same as an empty purse; ask `User` to tell them apart.
std::int64_t GameWatch::Gold() const {
    const MoraineUserData* user = User();
    return user ? user->UserCurrencyData.GetValue(CurrencyData::Types::Hard) : 0;
}

int GameWatch::Location() const {
    const MoraineUserData* user = User();
    return user ? user->GameData.CurrentLocation().Index : 0;
}

}  // namespace moraine
