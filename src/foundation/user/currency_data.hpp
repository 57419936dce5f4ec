#pragma once

#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/data/enum_names.hpp"

namespace engine {
class Json;
class JsonContext;
}  // namespace engine

namespace moraine {

// An amount of one currency.
class CurrencyData {
public:
    enum class Types : std::int16_t { Hard = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Types, Hard)

    CurrencyData() = default;
    explicit CurrencyData(int value) : CurrencyData(Types::Hard, value) {}
    CurrencyData(Types currencyType, std::int64_t value) : type(currencyType), _value(value) {}

    std::int64_t Value() const { return _value; }
    // Raises the event even when the amount stays the same.
    void SetValue(std::int64_t value);

    Types type{};
    engine::Event<std::int64_t, std::int64_t> MoneyAmountChanged;  // old, new

private:
    std::int64_t _value = 0;
};

void ReadJson(const engine::Json& json, CurrencyData& currency, engine::JsonContext& context);
engine::Json ToJson(const CurrencyData& currency);

}  // namespace moraine
