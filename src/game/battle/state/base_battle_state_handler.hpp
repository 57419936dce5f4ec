#pragma once

namespace moraine {

class BattleSystem;
class CoreCharacter;
class IBattleHost;
class MoraineLevelData;
class ViewManager;

class IBattleStateHandler {
public:
    virtual ~IBattleStateHandler() = default;
    virtual void HandleUpdate() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// What every state works with.
struct BattleStateContext {
    BattleSystem& Machine;
    MoraineLevelData& LevelData;
    ViewManager& Views;
    IBattleHost& Host;
};

// One state of the battle. It may change the state again from within any of its operations.
class BaseBattleStateHandler : public IBattleStateHandler {
public:
    explicit BaseBattleStateHandler(const BattleStateContext& context)
        : _battleSystem(context.Machine),
          _levelData(context.LevelData),
          _viewManager(context.Views),
          _host(context.Host) {}

    void HandleUpdate() override {}
    void OnEnter() override {}
    void OnExit() override {}

protected:
    CoreCharacter& Hero() const;
    // The hero's animation and the background's scroll together.
    void StartRunning() const;
    void StopRunning() const;

    BattleSystem& _battleSystem;
    MoraineLevelData& _levelData;
    ViewManager& _viewManager;
    IBattleHost& _host;
};

}  // namespace moraine
