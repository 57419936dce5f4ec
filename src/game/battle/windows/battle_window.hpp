#pragma once

#include "game/battle/model/battle_enemy_model.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class StatsPopupView;

// Announces a fight and shows what it paid. It is open all through the fight, and takes no taps.
class BattleWindow : public BaseUIControllerOf<BattleEnemyModelPtr> {
    ENGINE_COMPONENT(BaseUIControllerOf<BattleEnemyModelPtr>);

public:
    using BaseUIControllerOf::Show;
    engine::Task<> Show() override;

    engine::Task<> ShowRewardAsync(int exp, int gold);
    engine::Task<> ShowFightLogoAsync(engine::Ref<engine::Node> logo);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Node> LogoOf(const BattleEnemyModel& enemy) const;

    engine::Ref<engine::Node> fightLogo;
    engine::Ref<engine::Node> eliteLogo;
    engine::Ref<engine::Node> bossLogo;
    engine::Ref<engine::Node> winLogo;
    engine::Ref<StatsPopupView> popupView;
};

}  // namespace moraine
