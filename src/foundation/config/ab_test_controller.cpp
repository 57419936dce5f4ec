/*
 * Sorts a user into A/B test branches by the digits of the user id, so the same id and table give
 * the same result without storing anything. When user data loads, the id is cut into numbered
 * slots, and each active test picks a branch from the value of its slot. The outcome is a postfix
 * per config name, read through `GetConfigPostfix`. The configs must be loaded before the user
 * data, or no postfix is assigned.
 */
#include "foundation/config/ab_test_controller.hpp"

#include <charconv>
#include <stdexcept>

#include "foundation/config/system_model.hpp"
#include "foundation/user/user_data.hpp"

namespace moraine {
namespace {

constexpr std::size_t DigitsPerSlot = 2;

int ParseSlot(std::string_view digits) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // "a3" gives 163. Comparing the end pointer also rejects a half-valid pair such as "4g", where
    // parsing stops after the first digit.
    if (digits.size() != DigitsPerSlot || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        throw std::invalid_argument(
            fmt::format("\"{}\" in the user id is not two hexadecimal digits", digits));
    }
    return static_cast<int>(value);
}

}  // namespace

ABTestController::ABTestController(IUserController& userController, IConfigsController& configsController,
                                   ILogger<ABTestController>& logger)
    : _configsController(configsController), _logger(logger) {
    userController.AddOnLoadState(*this);
}

void ABTestController::OnUserDataLoad(IUserData& data) {
    const std::string_view userId = data.StatisticData.UserId;
    // The two blocks are separate, so a bad ending of the id does not keep the slots from being
    // tried.
    try {
        // The `min` keeps `substr` in range for an id shorter than two characters, which
        // `ParseSlot` then rejects.
        _userGroup = ParseSlot(userId.substr(userId.size() - std::min(userId.size(), DigitsPerSlot)));
    } catch (const std::exception& error) {
        _logger.LogError(error.what());
    }
    try {
        PrepareSlots(std::string(userId));
        PreparePostfixes();
    } catch (const std::exception& error) {
        _logger.LogError(error.what());
    }
}

std::string ABTestController::GetConfigPostfix(std::string_view target) const {
    const auto found = _configsPrefix.find(target);
    // An empty postfix covers both an unknown config and a user in the control group.
    return found == _configsPrefix.end() ? "" : found->second;
}

int ABTestController::GetValueBySlot(int slot) const {
    const auto found = _slots.find(slot);
    return found == _slots.end() ? 0 : found->second;
}

void ABTestController::PrepareSlots(std::string userId) {
    // Hyphens would shift the pairs: "ab-cd" becomes slot 0 with 171 and slot 1 with 205. An odd
    // digit at the end throws, and the postfixes are then not prepared.
    std::erase(userId, '-');
    for (std::size_t start = 0; start < userId.size(); start += DigitsPerSlot) {
        _slots.emplace(static_cast<int>(start / DigitsPerSlot),
                       ParseSlot(userId.substr(start, DigitsPerSlot)));
    }
}

void ABTestController::PreparePostfixes() {
    const ISystemModel* model = _configsController.SystemModel();
    if (!model || !model->ABTestModel) {
        // Caught and logged in `OnUserDataLoad`, so a missing table does not stop the load.
        throw std::runtime_error("The A/B test table is missing");
    }
    for (const ABTestGroupModel& test : model->ABTestModel->activeTests) {
        for (const std::string& config : test.configs) {
            AssignPostfix(test, config);
        }
    }
}

void ABTestController::AssignPostfix(const ABTestGroupModel& test, const std::string& config) {
    // A config that already has a postfix keeps it; the later test is only logged.
    if (_configsPrefix.contains(config)) {
        _logger.LogError("Ab test contains duplicate config in another slot! Config: " + config);
    } else if (!_slots.contains(test.slot)) {
        // The remainder counts one more than the branches, and 0 is the control group without a
        // postfix. With two branches, 171 % 3 is 0 and assigns nothing, while 205 % 3 is 1 and
        // takes the first branch, at index 0.
        _logger.LogError(fmt::format("Ab test not contains slot: {}", test.slot));
    } else if (const std::size_t branch = _slots.at(test.slot) % (test.branches.size() + 1); branch > 0) {
        _configsPrefix.emplace(config, test.branches.at(branch - 1));
    }
}

}  // namespace moraine
