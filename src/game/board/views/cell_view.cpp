/*
 * Runs the chips' skeleton animations and the lap counter of the start and boss chips.
 * PlayAnimAsync relies on PlayOnce to learn whether its animation reached the end. The counter is
 * set up on the first frame, when it is hung on a bone, reads the number of rounds and begins to
 * follow the Round value, so Construct must have run by then.
 */
#include "game/board/views/cell_view.hpp"

#include <fmt/format.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/views/play_once.hpp"

namespace moraine {

ENGINE_REGISTER(CellView, pinRefPoint, mesh, anim);
ENGINE_REGISTER(BattleEnemyCellView);
ENGINE_REGISTER(BattleMiniBossCellView);
ENGINE_REGISTER(ChangeStatsCellView);
ENGINE_REGISTER(EventCellView);
ENGINE_REGISTER(EventHealCellView);
ENGINE_REGISTER(MiniGameCellView);
ENGINE_REGISTER(LapCounterCellView, _counter);
ENGINE_REGISTER(StartCellView);
ENGINE_REGISTER(BattleBossCellView);

void CellView::SetOrderInLayer(int order) {
    if (mesh) {
        mesh->SortingOrder = order;
    }
}

engine::Task<> CellView::PlayAnimAsync(std::string animName, float speedMultiplier) {
    // When another animation has taken over, the idle must not be set, or it would cut that one
    // short.
    if (co_await PlayOnce(*anim, animName, speedMultiplier)) {
        anim->SetAnimation(IdleAnim, true);
        // Freezes the idle on its first pose; PlayOnce sets a speed again for the next animation.
        anim->TimeScale = 0;
    }
}

void LapCounterCellView::Construct(GamePlayController& gamePlayController,
                                   MoraineUserController& userController) {
    _gamePlayController = &gamePlayController;
    _userController = &userController;
}

void LapCounterCellView::OnFirstFrame() {
    constexpr const char* CounterBone = "box2";
    if (!GetAnimation().FindBone(CounterBone)) {
        engine::Log::Error("Target bone not found!");
        // Leaves before subscribing, so without the bone the counter never changes and LateUpdate
        // has nothing to move.
        return;
    }
    _boneFollower.emplace(_counter->GetNode(), CounterBone, GetAnimation());
    // Without level data the total stays 0, and round 2 would read 2/0.
    if (const auto level = _userController->GetState()->MoraineLevelData()) {
        _rounds = level->LevelConfig.Rounds;
    }
    ShowRound(_gamePlayController->Round.Value());
    _gamePlayController->Round.Subscribe(*this, [this](int round) { Pulse(round); });
}

void LapCounterCellView::LateUpdate() {
    if (_boneFollower) {
        _boneFollower->UpdatePosition();
    }
}

void LapCounterCellView::Pulse(int round) {
    constexpr float HalfSeconds = 0.3f;
    engine::Node& counter = _counter->GetNode();
    // The number changes at the peak of the pulse, 0.3 s in. Round 0 pulses too but leaves the old
    // number standing.
    engine::tween::Scale(counter, 1.3f, HalfSeconds).SetEase(engine::Ease::OutCirc).OnComplete([this, round] {
        if (round != 0) {
            ShowRound(round);
        }
    });
    engine::tween::Scale(counter, 1.f, HalfSeconds).SetEase(engine::Ease::OutCirc).SetDelay(HalfSeconds);
}

void LapCounterCellView::ShowRound(int round) {
    _counter->Value = fmt::format("{}/{}", round, _rounds);
}

}  // namespace moraine
