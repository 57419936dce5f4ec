/*
 * Fills one row; the arrows are switched only if both exist, so a row may carry text alone.
 */
#include "screens/hud/stat_view.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(StatView, _statText, _arrowUp, _arrowDown);

void StatView::Init(std::string text, bool isUp) {
    _statText->Value = std::move(text);
    if (_arrowUp && _arrowDown) {
        _arrowUp->SetActive(isUp);
        _arrowDown->SetActive(!isUp);
    }
}

}  // namespace moraine
