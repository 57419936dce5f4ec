#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/catalogue.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/test_world.hpp"

namespace moraine {

namespace test {

// A soft update that holds whatever files a test gives it.
class FakeSoftUpdate : public ISoftUpdateController {
public:
    bool Has(const std::string& filename) const override { return Files.contains(filename); }
    std::string Get(const std::string& filename) const override { return Files.at(filename); }
    std::unique_ptr<std::istream> GetStream(const std::string& filename) const override;
    engine::Task<> Check() override { return {}; }
    void CheckFiles() override {}

    std::map<std::string, std::string> Files;
};

// What must outlive the world.
struct UserWorldSurroundings {
    std::shared_ptr<RecordingPlatform> Device;
    engine::Catalogue Content;
    FakeSoftUpdate Update;
};

// A test world with the real resource manager, configuration and user over the shipped content, at version
// 1.0.0. Bind more through `World.Services()`, change files through `Update` or `Content`, then `Load()`.
class UserWorld : public UserWorldSurroundings, public TestWorld {
public:
    // To restart a game, hand the last world's `Device` to the next.
    explicit UserWorld(std::shared_ptr<RecordingPlatform> device = std::make_shared<RecordingPlatform>());

    // The start-up's steps from the root configuration to the model-loaded notices; throws as they do.
    void Load();

    template <class Service>
    Service& Get() {
        return World.Services().Get<Service>();
    }
    MoraineUserController& Users() { return Get<MoraineUserController>(); }
    MoraineUserData& User() { return *Users().GetState(); }
    const MoraineSystemModel& Model() { return *Get<MoraineConfigsController>().GetModel(); }
};

}  // namespace test

}  // namespace moraine
