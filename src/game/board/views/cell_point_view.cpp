/*
 * Gives a chip its point's draw order and destroys it when the point is reset.
 */
#include "game/board/views/cell_point_view.hpp"

#include "engine/scene/register.hpp"
#include "game/board/views/cell_view.hpp"

namespace moraine {

ENGINE_REGISTER(CellPointView, id, nextStepPointView, prevStepPointView, isStart, viewRefPoint, orderInLayer);

void CellPointView::SetView(CellView& view) {
    // An earlier chip is not destroyed here, so ResetView has to come first.
    _view = view;
    view.SetOrderInLayer(orderInLayer);
}

void CellPointView::ResetView() {
    // A bare point, or a second reset, does nothing.
    if (const engine::Ref<CellView> view = std::exchange(_view, nullptr)) {
        view->GetNode().Destroy();
    }
}

}  // namespace moraine
