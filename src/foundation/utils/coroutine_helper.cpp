/*
 * Runs the per-frame work of one hub component: each update calls the registered updatables, then
 * polls the predicates, then runs at most one queued action. Only the queue is under a lock, so
 * other threads may add actions but must not touch the lists. A predicate that comes true is
 * removed by an action sent through that same queue.
 */
#include "foundation/utils/coroutine_helper.hpp"

#include "engine/scene/world.hpp"
#include "foundation/utils/list_extensions.hpp"

namespace moraine {

std::shared_ptr<CoroutineHelper> CoroutineHelper::Create(engine::Container& container) {
    auto& helper = engine::Node::Create("CoroutineHelper").AddComponent<CoroutineHelper>();
    container.Call(helper, &CoroutineHelper::Contruct);
    // The node owns the component, so the deleter does nothing; the default one would delete it a
    // second time.
    return {&helper, [](CoroutineHelper*) {}};
}

// The lists are looked up when a notice comes, since their services may themselves need the hub.
void CoroutineHelper::Contruct(engine::Lazy<engine::All<IOnApplicationFocus>> onApplicationFocus,
                               engine::Lazy<engine::All<IOnApplicationQuit>> applicationQuits) {
    engine::World& world = engine::World::Current();
    world.OnFocus.Subscribe(*this, [onApplicationFocus](bool hasFocus) {
        for (IOnApplicationFocus* listener : *onApplicationFocus) {
            listener->OnApplicationFocus(hasFocus);
        }
    });
    world.OnQuit.Subscribe(*this, [applicationQuits] {
        for (IOnApplicationQuit* listener : *applicationQuits) {
            listener->OnApplicationQuit();
        }
    });
}

void CoroutineHelper::AddToGlobalUpdate(IGlobalUpdatable& globalUpdatable) {
    ListExtensions::AddIfNotContains(_globalUpdatables, &globalUpdatable);
}

void CoroutineHelper::RemoveFromGlobalUpdate(IGlobalUpdatable& globalUpdatable) {
    std::erase(_globalUpdatables, &globalUpdatable);
}

void CoroutineHelper::AddUpdateFunc(std::function<bool()> predicate) {
    // Held by shared pointer to give each predicate an identity, since two std::function objects
    // cannot be compared when one has to be erased.
    _updateFuncs.push_back(std::make_shared<std::function<bool()>>(std::move(predicate)));
}

void CoroutineHelper::AddToDispatch(std::function<void()> action) {
    const std::scoped_lock lock(_queueMutex);
    _queueFromAsync.push_back(std::move(action));
}

engine::Task<> CoroutineHelper::Delay(float time, std::function<void()> callback) {
    co_await engine::Delay(time);
    if (callback) {
        callback();
    }
}

engine::Task<> CoroutineHelper::WaitAll(std::vector<engine::Task<>> routines) {
    // An empty list counts as done, because all_of is true for no elements.
    return engine::WaitUntil(
        [routines = std::move(routines)] { return std::ranges::all_of(routines, &engine::Task<>::IsDone); });
}

void CoroutineHelper::Update() {
    // By index: a callback may change the list.
    for (std::size_t index = 0; index < _globalUpdatables.size(); ++index) {
        _globalUpdatables[index]->GlobalUpdate();
    }
    // Polled before the dispatch, so with an otherwise empty queue a finished predicate is removed
    // in the same frame.
    PollPredicates();
    DispatchOne();
}

void CoroutineHelper::LateUpdate() {
    OnLateUpdate.Raise();
}

void CoroutineHelper::PollPredicates() {
    // Walks a copy, so a predicate may add another without invalidating the loop; the new one is
    // first polled in the next frame.
    for (const auto snapshot = _updateFuncs; const auto& predicate : snapshot) {
        if ((*predicate)()) {
            AddToDispatch([this, predicate] { std::erase(_updateFuncs, predicate); });
        }
    }
}

void CoroutineHelper::DispatchOne() {
    std::unique_lock lock(_queueMutex);
    if (_queueFromAsync.empty()) {
        return;
    }
    const std::function<void()> action = std::move(_queueFromAsync.front());
    _queueFromAsync.pop_front();
    // Unlocked before the call: an action that itself calls AddToDispatch would otherwise lock the
    // same non-recursive mutex again.
    lock.unlock();
    action();
}

}  // namespace moraine
