/*
 * Changes an amount of currency and converts it to and from JSON. Reading ends in SetValue, so
 * loading raises MoneyAmountChanged just as any later change does.
 */
#include "foundation/user/currency_data.hpp"

#include <utility>

#include "engine/data/binding.hpp"

namespace moraine {

void CurrencyData::SetValue(std::int64_t value) {
    const std::int64_t old = std::exchange(_value, value);
    MoneyAmountChanged.Raise(old, value);
}

void ReadJson(const engine::Json& json, CurrencyData& currency, engine::JsonContext& context) {
    if (!json.IsObject()) {
        context.FailExpected("an object", json);
    }
    // Starts from the present amount, which stays if the reader leaves it untouched. The type is
    // set before the event is raised.
    std::int64_t value = currency.Value();
    engine::ReadMember(json, "type", currency.type, context);
    engine::ReadMember(json, "Value", value, context);
    currency.SetValue(value);
}

engine::Json ToJson(const CurrencyData& currency) {
    return engine::Json::Object{{"type", engine::ToJson(currency.type)}, {"Value", currency.Value()}};
}

}  // namespace moraine
