#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/config/i_configs_controller.hpp"
#include "foundation/logger.hpp"
#include "foundation/user/i_user_controller.hpp"

namespace moraine {

struct ABTestGroupModel;

// Puts the user into one branch of every running test, by the user id alone.
class ABTestController : public IOnUserInitialize {
public:
    ABTestController(IUserController& userController, IConfigsController& configsController,
                     ILogger<ABTestController>& logger);

    void OnUserDataLoad(IUserData& data) override;

    // What the user's branch appends to a file's name; empty for most.
    std::string GetConfigPostfix(std::string_view target) const;
    // 0 for a slot that does not exist.
    int GetValueBySlot(int slot) const;
    int GetUserGroup() const { return _userGroup; }
    const std::map<int, int>& GetSlotsValue() const { return _slots; }

private:
    void PrepareSlots(std::string userId);
    void PreparePostfixes();
    void AssignPostfix(const ABTestGroupModel& test, const std::string& config);

    int _userGroup = 0;
    std::map<std::string, std::string, std::less<>> _configsPrefix;
    std::map<int, int> _slots;
    IConfigsController& _configsController;
    ILogger<ABTestController>& _logger;
};

}  // namespace moraine
