/*
 * Shows the hard currency amount, written directly on creation and counted to each later value
 * over half a second.
 */
#include "screens/hud/panels/meta_value_panel.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/checked_numbers.hpp"

namespace moraine {
namespace {

constexpr float CountTime = 0.5f;

}  // namespace

ENGINE_REGISTER(MetaValuePanel, _metaValueText);

void MetaValuePanel::OnCreate() {
    BaseUIController::OnCreate();
    CurrencyData& gold =
        _userController->GetState()->UserCurrencyData.GetMoneyDataBytType(CurrencyData::Types::Hard);
    gold.MoneyAmountChanged.Subscribe(*this, &MetaValuePanel::MetaValueChanged);
    _metaValueText->Value = std::to_string(gold.Value());
}

void MetaValuePanel::MetaValueChanged(std::int64_t oldValue, std::int64_t newValue) {
    // Subtracted as floating point, because the difference of two 64-bit integers can overflow.
    const long double change = static_cast<long double>(newValue) - static_cast<long double>(oldValue);
    // The share left runs from 1 to 0. From 100 to 160, a share of 0.5 shows 160 - 60 * 0.5 = 130,
    // and 0 shows 160.
    engine::tween::Value(*this, 1, 0, CountTime, [this, newValue, change](float left) {
        _metaValueText->Value =
            std::to_string(Checked::Round<std::int64_t>(static_cast<long double>(newValue) - change * left));
    });
}

}  // namespace moraine
