/*
 * Keeps the player's held amounts, with running totals of what was spent and received, and works
 * out the shown amounts from them. A shown amount is not stored: it is the held one minus the
 * changes still waiting, either for a time or under a reward source. Spending and adding alter the
 * held amount at once and raise MoneyAmountChanged; for a delayed change, ViewMoneyAmountChanged
 * comes when the wait ends. Reading a save ends by filling in missing currencies, which the
 * lookups by type rely on.
 */
#include "foundation/user/user_currency_data.hpp"

#include "engine/data/binding.hpp"
#include "foundation/utils/checked_numbers.hpp"

namespace moraine {
namespace {

void Change(CurrencyData& entry, std::int64_t amount) {
    entry.SetValue(Checked::Add(entry.Value(), amount));
}

bool GivesAmount(const engine::Json& json, CurrencyData::Types type) {
    const engine::Json* currencies = json.FindIgnoreCase("Currencies");
    if (!currencies || !currencies->IsObject()) {
        return false;
    }
    // Compares parsed keys, not their text. An entry that is null or a bare number does not count
    // as an amount.
    return std::ranges::any_of(currencies->Members(), [type](const engine::Json::Member& member) {
        return engine::ParseEnum<CurrencyData::Types>(member.first) == type && member.second.IsObject();
    });
}

}  // namespace

std::int64_t UserCurrencyData::GetValue(Types type) const {
    const CurrencyData* entry = Currencies.Find(type);
    return entry ? entry->Value() : 0;
}

std::int64_t UserCurrencyData::GetViewValue(Types type) const {
    // With 100 held and 50 added under a delay, this is 150 - 50 = 100 until the delay ends. A
    // delayed spend waits as a negative value, so 30 spent from 100 still shows 70 - (-30) = 100.
    return Checked::Subtract(Currencies.At(type).Value(), GetDelayedValues(type));
}

std::int64_t UserCurrencyData::GetDelayedValues(Types type) const {
    std::int64_t sum = 0;
    const auto addUp = [&](const auto& delays) {
        for (const CurrencyDataDelay& delay : delays) {
            sum = Checked::Add(sum, delay.Type == type ? delay.Value : 0);
        }
    };
    addUp(_delaysByTime);
    for (const auto& [source, delays] : _delaysById) {
        addUp(delays);
    }
    return sum;
}

bool UserCurrencyData::EnoughMoney(const CurrencyData& product) const {
    // Without the second test, a price of -5 would pass, and spending it would raise the held
    // amount by 5.
    return Currencies.At(product.type).Value() >= product.Value() && product.Value() >= 0;
}

bool UserCurrencyData::SpendMoney(CurrencyData currency, float delay) {
    if (!EnoughMoney(currency)) {
        return false;
    }

    const Types type = currency.type;
    const std::int64_t old = GetValue(type);
    Change(Currencies.At(type), -currency.Value());
    Change(SpendCurrencies.At(type), currency.Value());
    if (delay > 0) {
        AddDelayWithTime({type, -currency.Value()}, delay);
    } else {
        ViewMoneyAmountChanged.Raise(type, old, GetValue(type));
    }
    MoneyAmountChanged.Raise(type, old, GetValue(type));
    return true;
}

void UserCurrencyData::Add(CurrencyData currency) {
    const std::int64_t old = GetValue(currency.type);
    Change(Currencies.At(currency.type), currency.Value());
    Change(ReceivedCurrencies.At(currency.type), currency.Value());
    MoneyAmountChanged.Raise(currency.type, old, GetValue(currency.type));
}

void UserCurrencyData::Add(CurrencyData currency, RewardSource delayId) {
    Add(currency);
    if (delayId == RewardSource::NONE) {
        ReportViewChange(currency.type, currency.Value(), GetValue(currency.type));
    } else {
        _delaysById.try_emplace(delayId).first->second.push_back({currency.type, currency.Value()});
    }
}

void UserCurrencyData::Add(CurrencyData currency, float delay) {
    Add(currency);
    if (delay > 0) {
        AddDelayWithTime({currency.type, currency.Value()}, delay);
    } else {
        ReportViewChange(currency.type, currency.Value(), GetValue(currency.type));
    }
}

engine::Task<> UserCurrencyData::ReleaseDelayedCurrencies(RewardSource delayId, float delay) {
    if (!_delaysById.contains(delayId)) {
        co_return;
    }
    co_await engine::Delay(delay);

    // Another release may have taken them meanwhile.
    if (const auto released = _delaysById.extract(delayId)) {
        // The entries have already left the map, so GetViewValue counts them as shown, and a
        // listener that holds new amounts under the same source cannot disturb this loop.
        for (const CurrencyDataDelay& entry : released.mapped()) {
            ReportViewChange(entry.Type, entry.Value, GetViewValue(entry.Type));
        }
    }
}

bool UserCurrencyData::IsMoneyExist(Types type) const {
    return Currencies.Contains(type) && SpendCurrencies.Contains(type) && ReceivedCurrencies.Contains(type);
}

void UserCurrencyData::RemoveMoney(Types type) {
    for (Amounts* amounts : {&Currencies, &SpendCurrencies, &ReceivedCurrencies}) {
        amounts->Erase(type);
    }
}

void UserCurrencyData::OnAfterDeserialize() {
    for (Amounts* amounts : {&Currencies, &SpendCurrencies, &ReceivedCurrencies}) {
        for (const Types type : engine::EnumValues<Types>()) {
            amounts->GetOrAdd(type, {type, 0});
        }
    }
}

engine::Task<> UserCurrencyData::AddDelayWithTime(CurrencyDataDelay delayedCurrency, float delay) {
    // A list keeps this iterator valid while other delays come and go, so they may end in any
    // order.
    const auto held = _delaysByTime.insert(_delaysByTime.end(), delayedCurrency);
    co_await engine::Delay(delay);
    // Erased before the report, or GetViewValue would still leave the change out.
    _delaysByTime.erase(held);
    ReportViewChange(delayedCurrency.Type, delayedCurrency.Value, GetViewValue(delayedCurrency.Type));
}

void UserCurrencyData::ReportViewChange(Types type, std::int64_t change, std::int64_t viewValue) const {
    // The old shown value is derived: a change of 50 that brings it to 150 is reported as 100 to
    // 150.
    ViewMoneyAmountChanged.Raise(type, Checked::Subtract(viewValue, change), viewValue);
}

void ReadJson(const engine::Json& json, UserCurrencyData& data, engine::JsonContext& context) {
    engine::ReadMembers(json, data, context);
    // A held amount that the fill-up makes up is gold that a stored user may have lost: it must not pass
    // unseen.
    for (const UserCurrencyData::Types type : engine::EnumValues<UserCurrencyData::Types>()) {
        // Looks at the document, not at `data`, whose constructor has already put in a zero entry
        // for every type.
        if (!GivesAmount(json, type)) {
            context.Note(fmt::format("Currencies holds no {}; it starts at 0", type));
        }
    }
    data.OnAfterDeserialize();
}

}  // namespace moraine
