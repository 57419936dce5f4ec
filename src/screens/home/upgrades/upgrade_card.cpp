/*
 * Shows one stat's upgrade: its level, its price or a maximum mark, and the gain of the next step.
 * The caller passes in ready values, and the card decides only how they look. Init, ShowNext and
 * SetInteractable are independent, so setting one leaves the others as they were.
 */
#include "screens/home/upgrades/upgrade_card.hpp"

#include "engine/data/number_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "presentation/widgets/animated_click_button.hpp"

namespace moraine {

ENGINE_REGISTER(UpgradeCard, _level, _next, _price, _button, _priceObject, _maxObject);

void UpgradeCard::OnCreate() {
    _button->Button().OnClick.Subscribe(*this, &UpgradeCard::OnButtonClick);
}

void UpgradeCard::Init(StatName statName, float price, const std::string& level, bool isMax,
                       bool enoughMoney) {
    _statName = statName;
    _level->Value = level;
    _price->Value = engine::FloatText(price);
    // Exactly one of the two objects is visible: the price or the maximum mark.
    _priceObject->SetActive(!isMax);
    _maxObject->SetActive(isMax);
    // A stamp rather than a button: the face goes, and the taps that the statistics count still land.
    if (engine::Image* face = _button->Button().TargetGraphic.Get()) {
        face->Color.A = isMax ? 0 : 1;
    }
    // White if the price can be paid, red if not. The colour alone doesn't block the button;
    // SetInteractable does that.
    _price->Color = enoughMoney ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

void UpgradeCard::ShowNext(const std::string& gain) {
    _next->Value = gain;
    // An empty gain hides the text altogether.
    _next->GetNode().SetActive(!gain.empty());
}

void UpgradeCard::SetInteractable(bool value) {
    _button->Interactable(value);
}

}  // namespace moraine
