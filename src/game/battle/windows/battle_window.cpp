/*
 * Plays the logo that opens a fight and, in a separate call, the display of its reward. Show lets
 * the base window open, then picks a logo by the model in Argument and plays it to the end. Each
 * tween is awaited, so the steps run one after another.
 */
#include "game/battle/windows/battle_window.hpp"

#include "engine/scene/register.hpp"
#include "screens/hud/stats_popup_view.hpp"

namespace moraine {
namespace {

constexpr float ShakeTime = 1.f;
constexpr float ShakeStrength = 10.f;
constexpr int ShakeVibrato = 30;
constexpr float PopScale = 1.2f;
constexpr float PopTime = 0.2f;

}  // namespace

ENGINE_REGISTER(BattleWindow, fightLogo, eliteLogo, bossLogo, winLogo, popupView);

void BattleWindow::OnCreate() {
    BaseUIControllerOf::OnCreate();
    for (const engine::Ref<engine::Node>& logo : {fightLogo, eliteLogo, bossLogo, winLogo}) {
        logo->SetActive(false);
    }
}

engine::Task<> BattleWindow::Show() {
    co_await BaseUIControllerOf::Show();
    // Without an enemy the window still opens, but announces nothing.
    if (!Argument) {
        co_return;
    }
    co_await ShowFightLogoAsync(LogoOf(*Argument));
}

// Goes by the model's concrete type; an enemy that matches neither cast gets fightLogo.
engine::Ref<engine::Node> BattleWindow::LogoOf(const BattleEnemyModel& enemy) const {
    if (dynamic_cast<const BattleBossModel*>(&enemy)) {
        return bossLogo;
    }
    if (dynamic_cast<const BattleMiniBossModel*>(&enemy)) {
        return eliteLogo;
    }
    return fightLogo;
}

// The handle is taken by value because the coroutine uses it again after suspending. The times add
// up: 1 for the shake, then 0.2 for the pop.
engine::Task<> BattleWindow::ShowFightLogoAsync(engine::Ref<engine::Node> logo) {
    logo->SetActive(true);
    co_await engine::tween::ShakePosition(*logo, ShakeTime, engine::Vec2(ShakeStrength), ShakeVibrato)
        .Completion();
    co_await engine::tween::Scale(*logo, PopScale, PopTime).Completion();
    logo->SetActive(false);
}

engine::Task<> BattleWindow::ShowRewardAsync(int exp, int gold) {
    winLogo->SetActive(true);
    co_await engine::tween::Scale(*winLogo, PopScale, PopTime).Completion();
    StatChanges rewards;
    rewards.Add("Gold", static_cast<float>(gold));
    rewards.Add("Exp", static_cast<float>(exp));
    co_await popupView->ShowPopupAsync(std::move(rewards));
}

}  // namespace moraine
