#pragma once

#include <list>
#include <map>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/task.hpp"
#include "engine/data/ordered_map.hpp"
#include "foundation/models/reward_types.hpp"
#include "foundation/user/currency_data.hpp"

namespace moraine {

// A change that the shown amount does not include yet.
struct CurrencyDataDelay {
    CurrencyData::Types Type{};
    std::int64_t Value = 0;
};

// The player's money. Beside each held amount there is a view value, which lags behind while a change is
// held back for a time or until its reward source is released.
class UserCurrencyData : public engine::Scope {
public:
    using Types = CurrencyData::Types;
    using Amounts = engine::OrderedMap<Types, CurrencyData>;

    UserCurrencyData() { OnAfterDeserialize(); }

    std::int64_t GetValue(Types type) const;
    std::int64_t GetViewValue(Types type) const;
    std::int64_t GetDelayedValues(Types type) const;

    // Both refuse a negative price.
    bool EnoughMoney(const CurrencyData& product) const;
    bool SpendMoney(CurrencyData currency, float delay = 0);

    // The first form reports no change of the view value.
    void Add(CurrencyData currency);
    void Add(CurrencyData currency, RewardSource delayId);
    void Add(CurrencyData currency, float delay);
    engine::Task<> ReleaseDelayedCurrencies(RewardSource delayId, float delay);

    bool IsMoneyExist(Types type) const;
    void RemoveMoney(Types type);
    CurrencyData& GetMoneyDataBytType(Types type) { return Currencies.At(type); }
    CurrencyData& GetSpentMoneyDataBytType(Types type) { return SpendCurrencies.At(type); }
    CurrencyData& GetReceivedMoneyDataBytType(Types type) { return ReceivedCurrencies.At(type); }

    // Gives each of the three maps the types that it lacks.
    void OnAfterDeserialize();

    Amounts Currencies;
    Amounts SpendCurrencies;
    Amounts ReceivedCurrencies;

    engine::Event<Types, std::int64_t, std::int64_t> MoneyAmountChanged;  // type, old, new
    engine::Event<Types, std::int64_t, std::int64_t> ViewMoneyAmountChanged;

private:
    engine::Task<> AddDelayWithTime(CurrencyDataDelay delayedCurrency, float delay);
    void ReportViewChange(Types type, std::int64_t change, std::int64_t viewValue) const;

    std::list<CurrencyDataDelay> _delaysByTime;
    std::map<RewardSource, std::vector<CurrencyDataDelay>> _delaysById;
};
BOOST_DESCRIBE_STRUCT(UserCurrencyData, (), (Currencies, SpendCurrencies, ReceivedCurrencies))

void ReadJson(const engine::Json& json, UserCurrencyData& data, engine::JsonContext& context);

}  // namespace moraine
