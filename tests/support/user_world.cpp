/*
 * Binds the real configuration and user services to a test world, with a recording platform and a
 * fake soft update around them. Construction just registers the services; `Load` starts the
 * container and runs the loading steps in order, which leaves a test time to bind more or change
 * files in between.
 */
#include "tests/support/user_world.hpp"

#include <sstream>

#include "app/controllers_initializer.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/settings.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "foundation/utils/version_origin.hpp"
#include "presentation/resources/resource_manager.hpp"

namespace moraine {

namespace test {

std::unique_ptr<std::istream> FakeSoftUpdate::GetStream(const std::string& filename) const {
    return std::make_unique<std::istringstream>(Get(filename));
}

UserWorld::UserWorld(std::shared_ptr<RecordingPlatform> device)
    : UserWorldSurroundings{
          std::move(device),
          engine::Catalogue(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"),
          {}} {
    VersionOrigin::SetStringVersion("1.0.0");
    engine::Container& services = World.Services();
    services.BindValue(Settings());
    services.BindInstance<engine::Platform>(*Device);
    services.BindInstance(Device->Prefs());
    services.BindInstance(Content);
    services.BindInstance<ISoftUpdateController>(Update);
    services.Bind<ResourceManager>().As<IResourceManager>();
    services.Bind<MoraineConfigsController>().As<IConfigsController>();
    services.Bind<ABTestController>();
    services.Bind<MoraineUserController>()
        .As<IUserController, engine::IInitializable, IOnSystemModelLoaded, engine::IDisposable>();
    services.Bind<ControllersInitializer>();
}

void UserWorld::Load() {
    // Nothing else steps this world, so frames are run by hand until the task ends; `Result` then
    // rethrows its failure.
    const auto finish = [this](const engine::Task<>& task) {
        while (!task.IsDone()) {
            Frames();
        }
        task.Result();
    };
    World.Services().Start();
    auto& resources = Get<IResourceManager>();
    finish(resources.Initialize());
    // The configuration files must be in memory before the configuration controller below is asked
    // to read them.
    finish(resources.LoadGroup(ResourceGroup::configs, ResourceSource::Constant, "", true).LoadingTask());

    auto& configs = Get<IConfigsController>();
    configs.Initialize();
    Users().LoadState();
    configs.LoadConfigs();
    Get<ControllersInitializer>().Initialize();
}

}  // namespace test

}  // namespace moraine
