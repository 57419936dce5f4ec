/*
 * Turns a set of stat changes into rows and plays the popup once. The rows are filled before the
 * animation starts, so it opens with its final content.
 */
#include "screens/hud/stats_popup_view.hpp"

#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "online/locale/locale_controller.hpp"
#include "screens/hud/fold_animation.hpp"
#include "screens/hud/stat_view.hpp"

namespace moraine {
namespace {

constexpr float HoldTime = 1;

struct Row {
    const char* Key;
    engine::Ref<StatView> View;
    const char* Label;
};

}  // namespace

ENGINE_REGISTER(StatsPopupView, root, _attack, _defence, _coins, _hp, _exp);

engine::Task<> StatsPopupView::ShowPopupAsync(StatChanges stats) {
    FillRows(stats);
    co_await HideShow();
}

void StatsPopupView::FillRows(const StatChanges& stats) {
    // Health and maximum health share one row; if both changed, the later entry, maximum health,
    // is the one left showing.
    const Row rows[] = {{"Damage", _attack, "ATK_text"}, {"Hp", _hp, "HP_text"},
                        {"MaxHp", _hp, "MaxHP_text"},    {"Protection", _defence, "DEF_text"},
                        {"Exp", _exp, "Exp_text"},       {"Gold", _coins, "Gold_text"}};
    // Hiding needs a pass of its own: in a single pass, an absent MaxHp would hide the row that Hp
    // had just filled.
    for (const Row& row : rows) {
        if (row.View) {
            row.View->GetNode().SetActive(false);
        }
    }
    for (const Row& row : rows) {
        const float* value = stats.Find(row.Key);
        if (value && row.View) {
            // A change of 5 gets a plus and the upward arrow; zero counts as not up.
            const bool isUp = *value > 0;
            row.View->GetNode().SetActive(true);
            row.View->Init(_localeController->GetTranslation(row.Label) + (isUp ? " +" : " ") +
                               engine::FloatText(*value),
                           isUp);
        }
    }
}

engine::Task<> StatsPopupView::HideShow() {
    return UnfoldAndFold(*root, 0, HoldTime);
}

}  // namespace moraine
