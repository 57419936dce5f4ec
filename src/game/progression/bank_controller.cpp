/*
 * Keeps a daily assortment of bundles in the user's save and sells from it. GetItems drives the
 * refresh: CheckShopTime compares the server's day with the stored one, and on a change the list
 * is refilled and saved. A purchase takes the money first and then hands the contents to the
 * reward controller, which pays them, saves the user and shows the window.
 */
#include "game/progression/bank_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "game/progression/reward_controller.hpp"
#include "online/server/i_server_controller.hpp"

namespace moraine {

namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// Contents are not compared, so two configured bundles that agree in these three fields share one
// MaxLots limit.
bool IsSameLot(const BankItemModel& a, const BankItemModel& b) {
    return a.NameKey == b.NameKey && a.Price == b.Price && a.MaxLots == b.MaxLots;
}

bool Contains(const BankItemModel& item, InventoryItemType type) {
    return std::ranges::count(item.Items, type, &IInventoryItem::Type) > 0;
}

}  // namespace

BankController::BankController(IUserController& userController, IServerController& serverController,
                               IConfigsController& configsController, RewardController& rewardController)
    : _userController(userController),
      _serverController(serverController),
      _configsController(configsController),
      _rewardController(rewardController) {}

bool BankController::CanBuy(const IPurchasable& item) const {
    return _userController.User()->UserCurrencyData.EnoughMoney(CurrencyData(item.GetPrice()));
}

// A failed spend returns before anything is granted. Only a BankItemModel has contents to pay; for
// another purchasable `bought` stays empty, so ApplyRewardWithWindow saves the user but opens no
// window.
bool BankController::TryPurchaseVirtualItem(const IPurchasable& item, float delay) {
    if (!_userController.User()->UserCurrencyData.SpendMoney(CurrencyData(item.GetPrice()), delay)) {
        return false;
    }
    RewardModel bought;
    if (const auto* bankItem = dynamic_cast<const BankItemModel*>(&item)) {
        for (const auto& inventoryItem : bankItem->Items) {
            bought.rewards.push_back(std::make_shared<InventoryReward>(inventoryItem));
        }
    }
    _rewardController.ApplyRewardWithWindow(bought, RewardSource::REWARD_WINDOW, {.ForceOpen = true});
    return true;
}

bool BankController::CheckShopTime() {
    BankData& bank = _userController.User()->BankData;
    // Whole days since the epoch are compared, not elapsed time: 23:59 and 00:01 are different
    // days although two minutes apart. A server time earlier than the stored one changes nothing.
    if (bank.LastUpdateTime / MillisecondsPerDay >= Now() / MillisecondsPerDay) {
        return false;
    }
    bank.Reset(Now());
    _userController.SaveUserData();
    return true;
}

// At 12:00:00 this gives 86,400,000 - 1,000 - 43,200,000 = 43,199,000. It reaches 0 at 23:59:59
// and is negative for the rest of that second.
std::int64_t BankController::ShopTimeLeft() const {
    return MillisecondsPerDay - 1000 - Now() % MillisecondsPerDay;
}

const std::vector<BankItemModel>& BankController::GetItems() {
    BankData& bank = _userController.User()->BankData;
    // Read before CheckShopTime, which resets the bank with the current time. CheckShopTime also
    // stands first in the condition below so that it runs on the first day too, and the items are
    // assigned after it because it empties them.
    const bool isFirstDay = bank.LastUpdateTime == 0;
    if (CheckShopTime() || isFirstDay) {
        bank.Items = isFirstDay ? _configsController.SystemModel()->BankModel.FirstItems : GetRandomItems();
        _userController.SaveUserData();
    }
    return bank.Items;
}

// Each draw counts the lots already taken, so the order matters: the free draw may use up a key
// lot that the last draw then cannot have. The configuration needs enough lots for all six draws,
// or this throws.
std::vector<BankItemModel> BankController::GetRandomItems() const {
    engine::Random random = engine::Random::Fork();
    std::vector<BankItemModel> assortment;
    const auto addOne = [&](std::optional<InventoryItemType> type) {
        std::vector<const BankItemModel*> available;
        for (const BankItemModel& item : _configsController.SystemModel()->BankModel.Items) {
            const auto copies =
                std::ranges::count_if(assortment, [&](const auto& lot) { return IsSameLot(lot, item); });
            // With MaxLots 1, a lot already drawn has one copy, 1 < 1 fails, and it leaves the
            // pool.
            if (copies < item.MaxLots && (!type || Contains(item, *type))) {
                available.push_back(&item);
            }
        }
        if (available.empty()) {
            throw std::runtime_error("No more available items to choose from.");
        }
        assortment.push_back(*available.at(random.Below(static_cast<int>(available.size()))));
    };

    addOne(InventoryItemType::XpStone);
    for (int i = 0; i < 3; ++i) {
        addOne(InventoryItemType::Recipes);
    }
    addOne(std::nullopt);
    addOne(InventoryItemType::Keys);
    return assortment;
}

std::int64_t BankController::Now() const {
    return _serverController.GetServerTimeInMilliseconds().ServerTime;
}

}  // namespace moraine
