#pragma once

#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"
#include "game/board/level/change_stats_model.hpp"

namespace moraine {

class LocaleController;
class StatView;

// Briefly lists what a cell or a fight has changed.
class StatsPopupView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(LocaleController& localeController) { _localeController = &localeController; }

    // Ends when the popup has closed again.
    engine::Task<> ShowPopupAsync(StatChanges stats);

protected:
    void OnCreate() override { root->SetActive(false); }

private:
    void FillRows(const StatChanges& stats);
    engine::Task<> HideShow();

    engine::Ref<engine::Node> root;
    engine::Ref<StatView> _attack, _defence, _coins, _hp, _exp;  // each is optional

    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
