/*
 * Gives the view tests a fixture in which windows, panels and scenes are minimal replacements,
 * while the managers and the loader are the real ones. A test writes a fault under the name of a
 * view or scene; the factory takes it at the next creation and either throws at once or passes it
 * to the new object, which throws at the chosen step. The fixture also turns the managers' events
 * into strings, so that a test can compare whole sequences.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/scene_factory.hpp"
#include "presentation/scenes/scene_manager.hpp"
#include "presentation/views/base_window_view.hpp"
#include "presentation/views/view_factories.hpp"
#include "presentation/views/view_manager.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {

// Create strikes in the factory and the others in the created object. A scene reacts only to
// Create and Show.
enum class Fault { None, Create, Show, ShowAnimation, HideAnimation, Cancel };

// A standard window that takes a number, and that fails where it is told to.
class StandInView : public BaseUIControllerOf<int> {
public:
    using BaseUIControllerOf::Show;

    // The base Show, with its animation, is complete before a fault strikes, so the window is
    // already visible when it fails. Cancel throws Cancelled, which the manager treats as an
    // ordinary end and not as an error.
    engine::Task<> Show() override {
        co_await BaseUIController::Show();
        ThrowAt(Fault::Show);
        if (Fails == Fault::Cancel) {
            throw engine::Cancelled();
        }
    }
    bool TakesClicks() const { return _canvasGroup->Interactable; }

    Fault Fails = Fault::None;

protected:
    void MakeShowAnimation(engine::Sequence sequence) override {
        // Thrown before the base adds its steps, so the sequence gets none of them.
        ThrowAt(Fault::ShowAnimation);
        BaseUIController::MakeShowAnimation(sequence);
    }
    void MakeHideAnimation(engine::Sequence sequence) override {
        ThrowAt(Fault::HideAnimation);
        BaseUIController::MakeHideAnimation(sequence);
    }

private:
    void ThrowAt(Fault place) const {
        if (Fails == place) {
            // Tests search the logged errors for this text.
            throw std::runtime_error("broken view");
        }
    }
};

class StandInScene : public BaseViewerController {
public:
    engine::Task<> Show() override {
        // The pause leaves a time in which the scene exists but is still opening, which tests use
        // to send further requests. EndLoad comes last, so a scene that fails here leaves the
        // loading screen up for the manager to remove.
        co_await engine::Delay(0.2f);
        if (Fails == Fault::Show) {
            throw std::runtime_error("broken scene");
        }
        co_await Loader->EndLoad(Type);
    }
    engine::Task<> Hide() override {
        // The scene destroys its own node, so nothing after this may use its members.
        GetNode().Destroy();
        return {};
    }

    // Not owned. The factory sets it before Show can run.
    LoaderController* Loader = nullptr;
    Scene Type = Scene::NONE;
    Fault Fails = Fault::None;
};

// Stands in for all three factories, so that the managers are tested apart from the game's screens.
class StandInFactory : public WindowFactory, public PanelFactory, public SceneFactory {
public:
    StandInFactory(IResourceManager& resources, engine::Named<engine::Node, "ScenesParent"> scenesParent,
                   engine::Lazy<LoaderController> loader)
        : WindowFactory(resources),
          PanelFactory(resources),
          SceneFactory(resources, scenesParent),
          _loader(loader) {}

    BaseUIController& Create(Window window, engine::Node& parent) override {
        return View(engine::EnumName(window), parent);
    }
    BaseUIController& Create(UiPanel panel, engine::Node& parent) override {
        return View(engine::EnumName(panel), parent);
    }
    BaseViewerController& Create(Scene type) override {
        // Taken before the node is made, so a Create fault leaves nothing in the tree. The node
        // gets the name of the id, by which tests look it up.
        const Fault fault = TakeFault(engine::EnumName(type));
        auto& scene = engine::Node::Create(engine::EnumName(type)).AddComponent<StandInScene>();
        // The loader is resolved only when a scene is created, so building the factory does not
        // require it.
        scene.Loader = &*_loader;
        scene.Type = type;
        scene.Fails = fault;
        return scene;
    }

    std::map<std::string, Fault> Faults;  // each strikes once

private:
    Fault TakeFault(const std::string& name) {
        // extract removes the entry, so a fault strikes one creation and the next one succeeds.
        // With Faults["RewardWindow"] = Show, the first RewardWindow fails and the second gets
        // None. A name without an entry gives an empty handle and so None as well.
        const auto entry = Faults.extract(name);
        if (entry && entry.mapped() == Fault::Create) {
            throw std::runtime_error("broken template");
        }
        return entry ? entry.mapped() : Fault::None;
    }
    StandInView& View(const std::string& name, engine::Node& parent) {
        const Fault fault = TakeFault(name);
        engine::Node& node = engine::Node::Create(name, &parent);
        // The canvas group and window view are added first, so that they are already on the node
        // when the controller is attached.
        node.AddComponent<engine::CanvasGroup>();
        node.AddComponent<BaseWindowView>();
        auto& view = node.AddComponent<StandInView>();
        view.Fails = fault;
        return view;
    }

    engine::Lazy<LoaderController> _loader;
};

// The fixture is itself the Scope to which its subscriptions belong.
class StandInViewsTest : public testing::Test, public engine::Scope {
protected:
    StandInViewsTest() {
        Note(views.WindowShowing, "showing");
        Note(views.WindowShown, "shown");
        Note(views.WindowHidden, "hidden");
        Note(views.WindowFullHidden, "gone");
        views.WindowsQueueCompleted.Subscribe(*this, [this] { events.push_back("completed"); });
    }

    template <class Id>
    void Note(engine::Event<Id>& event, std::string what) {
        // what is captured by value because the handler outlives this call. An entry reads, for
        // example, "showing RewardWindow".
        event.Subscribe(*this, [this, what](Id id) { events.push_back(fmt::format("{} {}", what, id)); });
    }
    // Two seconds are enough for a whole switch. The events are cleared so that a test sees only
    // what happens after it.
    void Open(Scene scene) {
        scenes.SwitchScene(scene);
        rig.Seconds(2);
        events.clear();
    }

    static void UseStandIns(engine::Container& container) {
        // One binding serves three interfaces, so the faults a test sets reach whichever manager
        // creates the view.
        container.Bind<StandInFactory>().As<WindowFactory, PanelFactory, SceneFactory>();
    }

    // Must stay the first member, because the references below are initialised from it in order of
    // declaration.
    ScreenRig rig{{.Rebind = UseStandIns}};
    ViewManager& views = rig.Views();
    // The tests use members beyond the interface. A cast to a reference throws if another type is
    // bound.
    SceneManager& scenes = dynamic_cast<SceneManager&>(rig.Get<ISceneManager>());
    LoaderController& loader = rig.Get<LoaderController>();
    std::map<std::string, Fault>& faults = rig.Get<StandInFactory>().Faults;
    std::vector<std::string> events;
};

}  // namespace moraine::test
