#pragma once

#include <cstdint>
#include <vector>

#include "foundation/config/bank_model.hpp"

namespace moraine {

class IConfigsController;
class IServerController;
class IUserController;
class RewardController;

// The shop: a daily assortment of item bundles for hard currency. The day is the server's, in UTC.
class BankController {
public:
    BankController(IUserController& userController, IServerController& serverController,
                   IConfigsController& configsController, RewardController& rewardController);

    bool CanBuy(const IPurchasable& item) const;
    bool TryPurchaseVirtualItem(const IPurchasable& item, float delay);

    // Empties the assortment and answers true when a new day has begun.
    bool CheckShopTime();
    // Milliseconds until 23:59:59.
    std::int64_t ShopTimeLeft() const;
    const std::vector<BankItemModel>& GetItems();
    // An experience stone, three recipes, anything, and a key.
    std::vector<BankItemModel> GetRandomItems() const;

private:
    std::int64_t Now() const;

    IUserController& _userController;
    IServerController& _serverController;
    IConfigsController& _configsController;
    RewardController& _rewardController;
};

}  // namespace moraine
