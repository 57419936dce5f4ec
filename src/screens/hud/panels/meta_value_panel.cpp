#include "screens/hud/panels/meta_value_panel.hpp"

#include <cmath>

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/user/moraine_user_controller.hpp"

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
    const double change = static_cast<double>(newValue) - static_cast<double>(oldValue);
    engine::tween::Value(*this, 1, 0, CountTime, [this, newValue, change](float left) {
        _metaValueText->Value = std::to_string(newValue - std::llround(change * left));
    });
}

}  // namespace moraine
