/*
 * Runs one game frame by frame and takes it down in order. New components wait for their
 * first-frame hook, then move to the lists of the phases that they take part in. Doomed nodes and
 * components are collected and destroyed late in the frame, after the phases. The lists hold
 * references that are checked before each use, since an object may have gone in the meantime.
 */
#include "engine/scene/world.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/timeline.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/core/worker_pool.hpp"

namespace engine {

namespace {

World* current = nullptr;

}  // namespace

World::World(Clock& clock, std::uint64_t seed) : _runtime(clock, seed) {
    // Set before the root is made, so `Current` already works while that happens.
    current = this;
    _root.reset(new Node("World"));
    // The root has no parent to take a layer from, so it needs a real one.
    _root->Layer = Layer::Default;
    _root->RefreshActivity();
    _services.BindInstance(*this);
}

World::~World() {
    Shutdown();
    // Goes before `current` is cleared, so that `Current` still works while the root is destroyed.
    _root.reset();
    current = nullptr;
}

World& World::Current() {
    if (!current) {
        throw std::logic_error("No game is running");
    }
    return *current;
}

void World::Step(double seconds) {
    // A stall of two seconds counts as 0.1, and a negative time as 0.
    _runtime.BeginFrame(std::clamp(seconds, 0.0, LongestFrame));
    Guarded([this] { OnInput.Raise(); });
    RunFirstFrameHooks();
    _services.Tick();
    RunPhase(_update);
    WorkerPool::Current().Deliver();
    Scheduler::Current().Update();
    // First-frame hooks run at three points in the frame, so components made by updates or tasks
    // start before the tweens, and those made later start before layout.
    RunFirstFrameHooks();
    Tweener::Current().Update(Time::Delta());
    RunPhase(_animate);
    RunPhase(_lateUpdate);
    DestroyDoomed();
    RunFirstFrameHooks();
    Guarded([this] { OnLayout.Raise(); });
    std::exception_ptr failure;
    {
        // The lock covers only the taking. The exchange empties the slot, so a failure is thrown
        // once, after the rest of the frame has run.
        const std::scoped_lock lock(_failureMutex);
        failure = std::exchange(_failure, nullptr);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void World::Fail(std::exception_ptr failure) {
    const std::scoped_lock lock(_failureMutex);
    if (!_failed.exchange(true)) {
        _failure = std::move(failure);
        RequestQuit();
    }
}

void World::Shutdown() {
    // The flag is set before any work, so a call from inside an `OnQuit` handler returns at once.
    if (std::exchange(_shutDown, true)) {
        return;
    }
    Guarded([this] { OnQuit.Raise(); });
    _services.Dispose();
    WorkerPool::Current().WaitUntilIdle();
    // Tasks unwind while the nodes and services that they hold are still there.
    Scheduler::Current().StopAll();
    // Repeats because hooks run by the destruction may add nodes under the root; the second
    // `StopAll` ends tasks started meanwhile.
    while (_root->ChildCount() > 0) {
        _root->DestroyChildren();
        DestroyDoomed();
    }
    Scheduler::Current().StopAll();
    Tweener::Current().Clear();
    WorkerPool::Current().Discard();
    _services.DestroyServices();
}

void World::Enlist(Component& component) {
    // A component that has not started only queues here; `RunFirstFrameHooks` enlists it again
    // once it has.
    if (!component._started) {
        _awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (PhaseList* list : {&_update, &_animate, &_lateUpdate}) {
        // Joins a list only if neither idle in that phase nor listed already. One that is idle in
        // update and listed for animate joins late update alone, so no hook runs twice in a phase.
        if (((component._idlePhases | component._listedPhases) & list->Phase) == 0) {
            component._listedPhases |= list->Phase;
            list->Members.emplace_back(component);
        }
    }
}

void World::RunFirstFrameHooks() {
    // Goes by index because hooks may append to this vector and move its storage; what they append
    // is handled in the same pass. Entries that are not live are dropped without being started.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        if (component && component->_live && !std::exchange(component->_started, true)) {
            Enlist(*component);
            Guarded([component] { component->OnFirstFrame(); });
        }
    }
    _awaitingFirstFrame.clear();
}

void World::RunPhase(PhaseList& list) {
    // The count is fixed first, so members that hooks add wait for the next run of this phase.
    const std::size_t count = list.Members.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = list.Members[i].Get(); component && component->_live) {
            Guarded([&] { (component->*list.Hook)(); });
        }
    }
    std::erase_if(list.Members, [&list](const Ref<Component>& member) {
        Component* component = member.Get();
        if (component && (!component->_live || (component->_idlePhases & list.Phase) != 0)) {
            // Clearing the bit lets `Enlist` add the component again later.
            component->_listedPhases &= ~list.Phase;
            return true;
        }
        return !component;
    });
}

void World::DestroyDoomed() {
    // Both lists are swapped out before work begins, so whatever gets doomed on the way lands in
    // fresh lists and is handled by the next turn. Everything in a batch is retired before any of
    // it is destroyed.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        const auto components = std::exchange(_doomedComponents, {});
        const auto nodes = std::exchange(_doomedNodes, {});
        for (const Ref<Component>& component : components) {
            if (component) {
                component->Retire();
            }
        }
        for (const Ref<Node>& node : nodes) {
            if (node) {
                node->Retire();
            }
        }

        for (const Ref<Component>& doomed : components) {
            // Checked again, since an earlier destruction in this batch may have taken it along.
            if (Component* component = doomed.Get()) {
                component->EndScope();
                auto& siblings = component->_node->_components;
                const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                // Moved out before the erase, so the component is destroyed at the end of this
                // block, when the list no longer contains it.
                const auto owned = std::move(*place);
                siblings.erase(place);
            }
        }
        for (const Ref<Node>& doomed : nodes) {
            if (Node* node = doomed.Get()) {
                node->EndScopes();
                node->Detach();
            }
        }
    }
}

}  // namespace engine
