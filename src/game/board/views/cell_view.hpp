/*
 * Declares the chips that stand on the points of the field. CellView holds the template's
 * references and the animations common to the chips, and most subclasses add nothing but a class
 * of their own. The start and boss chips share the lap counter, so the lap still shows once the
 * boss chip has replaced the start chip. Callers may ask any chip for its special animation, and
 * of the classes here only the boss chip has one.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"
#include "foundation/utils/bone_follower.hpp"

namespace engine {
class Renderer;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace moraine {

class GamePlayController;
class MoraineUserController;

// The chip of a cell. Of animations that overlap, the one started last takes over.
class CellView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static constexpr const char* IdleAnim = "idle";
    // These names must exist in the skeletons of the chips that are asked to press or jump.
    static constexpr const char* PressAnim = "press";
    static constexpr const char* JumpAnim = "jump";

    // Read from the node at each call, so it follows a chip that has moved.
    engine::Vec2 PinPosition() const { return pinRefPoint->WorldPosition(); }
    void SetOrderInLayer(int order);
    engine::Task<> PlayPressAnimAsync(float speedMultiplier) {
        return PlayAnimAsync(PressAnim, speedMultiplier);
    }
    engine::Task<> PlayJumpAnimCoroutine(float speedMultiplier) {
        return PlayAnimAsync(JumpAnim, speedMultiplier);
    }
    // Plays nothing unless a subclass overrides it.
    virtual engine::Task<> PlaySpecialAnimAsync() { return {}; }

protected:
    // Afterwards the chip rests on the first pose of its idle.
    engine::Task<> PlayAnimAsync(std::string animName, float speedMultiplier);
    engine::SkeletonAnimation& GetAnimation() const { return *anim; }

private:
    engine::Ref<engine::Node> pinRefPoint;
    engine::Ref<engine::Renderer> mesh;  // optional
    engine::Ref<engine::SkeletonAnimation> anim;
};

// The field tells the templates of these six apart by their class.
class BattleEnemyCellView : public CellView {
    ENGINE_COMPONENT(CellView);
};

class BattleMiniBossCellView : public CellView {
    ENGINE_COMPONENT(CellView);
};

class ChangeStatsCellView : public CellView {
    ENGINE_COMPONENT(CellView);
};

class EventCellView : public CellView {
    ENGINE_COMPONENT(CellView);
};

class EventHealCellView : public CellView {
    ENGINE_COMPONENT(CellView);
};

class MiniGameCellView : public CellView {
    ENGINE_COMPONENT(CellView);
};

// A chip of the start point, which shows the lap.
class LapCounterCellView : public CellView {
    ENGINE_COMPONENT(CellView);

public:
    // Must be called before the first frame, since OnFirstFrame follows both pointers unchecked.
    void Construct(GamePlayController& gamePlayController, MoraineUserController& userController);

protected:
    void OnFirstFrame() override;

private:
    void LateUpdate() override;
    void Pulse(int round);
    void ShowRound(int round);

    engine::Ref<engine::Text> _counter;
    GamePlayController* _gamePlayController = nullptr;
    MoraineUserController* _userController = nullptr;
    // Empty until OnFirstFrame has found the bone, and LateUpdate does nothing while it is.
    std::optional<BoneFollower> _boneFollower;
    int _rounds = 0;
};

class StartCellView : public LapCounterCellView {
    ENGINE_COMPONENT(LapCounterCellView);
};

class BattleBossCellView : public LapCounterCellView {
    ENGINE_COMPONENT(LapCounterCellView);

public:
    static constexpr const char* TransformationAnim = "transformation";

    // Goes through the common path, so the boss chip also comes to rest on its idle pose unless
    // something else takes over.
    engine::Task<> PlaySpecialAnimAsync() override { return PlayAnimAsync(TransformationAnim, 1); }
};

}  // namespace moraine
