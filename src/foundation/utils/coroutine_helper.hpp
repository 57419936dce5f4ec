#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/container.hpp"
#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

class IGlobalUpdatable {
public:
    virtual ~IGlobalUpdatable() = default;
    virtual void GlobalUpdate() = 0;
};

// Roles in the container.
class IOnApplicationFocus {
public:
    virtual ~IOnApplicationFocus() = default;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class IOnApplicationQuit {
public:
    virtual ~IOnApplicationQuit() = default;
    virtual void OnApplicationQuit() = 0;
};

// The main thread's hub, alive as long as the game: per-frame callbacks, polled predicates, actions handed
// over from other threads, and a scope for routines that must outlive scenes (`task.In(helper)`).
class CoroutineHelper : public engine::Component {
public:
    // On a node of its own, which owns it.
    static std::shared_ptr<CoroutineHelper> Create(engine::Container& container);

    void Contruct(engine::Lazy<engine::All<IOnApplicationFocus>> onApplicationFocus,
                  engine::Lazy<engine::All<IOnApplicationQuit>> applicationQuits);

    void AddToGlobalUpdate(IGlobalUpdatable& globalUpdatable);
    void RemoveFromGlobalUpdate(IGlobalUpdatable& globalUpdatable);
    // Polled every frame until it is true.
    void AddUpdateFunc(std::function<bool()> predicate);
    // Any thread. One action runs in each frame.
    void AddToDispatch(std::function<void()> action);

    static engine::Task<> Delay(float time, std::function<void()> callback = {});
    // Ends when each routine has, however it ended.
    static engine::Task<> WaitAll(std::vector<engine::Task<>> routines);

    engine::Event<> OnLateUpdate;

private:
    void Update() override;
    void LateUpdate() override;
    void PollPredicates();
    void DispatchOne();

    std::mutex _queueMutex;
    std::deque<std::function<void()>> _queueFromAsync;
    std::vector<std::shared_ptr<std::function<bool()>>> _updateFuncs;
    std::vector<IGlobalUpdatable*> _globalUpdatables;
};

}  // namespace moraine

template <>
struct engine::Provider<moraine::CoroutineHelper> {
    static auto Make(Container& container) { return moraine::CoroutineHelper::Create(container); }
};
