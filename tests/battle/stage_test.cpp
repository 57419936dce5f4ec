/*
 * Plays short stretches of a battle in an Arena and checks what the scene shows: enemies, effects,
 * banners, background, overlays and the battle window. A test changes the level's state or calls a
 * system, lets game time pass with Rig.Seconds, then reads nodes and texts back. The waits are
 * part of the checks: they are chosen to land in the middle of a movement or just past its end, so
 * changing a duration in the game can mean changing them here.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/systems/level/background_system.hpp"
#include "game/battle/systems/level/events_spawn_system.hpp"
#include "game/battle/windows/battle_window.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "tests/battle/arena.hpp"

namespace moraine::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Gathers the texts in the order the component search returns them, so a check with ElementsAre
// depends on that order too. The overlay tests expect ten children and no texts under one canvas,
// and so count on labels that were put away being left out.
std::vector<std::string> TextsUnder(Arena& arena, std::string_view name) {
    std::vector<std::string> texts;
    for (const auto* text : arena.Rig.Find(name).GetComponentsInChildren<engine::Text>()) {
        texts.push_back(text->Value);
    }
    return texts;
}

TEST(BattleStage, EveryLocationHasItsEnemiesAndEachCanPlayItsPart) {
    using enum ResourceGroup;
    Arena arena;
    auto& resources = arena.Rig.Get<IResourceManager>();
    // Makes one instance of the prefab, checks what a fight needs of it (a death of at most 1.5
    // seconds and the bone that its effects hang on) and returns its skeleton, so that the caller
    // can tell whose drawing it is.
    const auto check = [&](const std::string& name, ResourceGroup group) -> const engine::SkeletonAsset& {
        BaseEnemy& enemy = resources.GetPrefabByName<BaseEnemy>(name, group).Instantiate(nullptr);
        EXPECT_LE(enemy.SkeletonAnimation().FindDuration("death").value(), 1.5f);
        EXPECT_TRUE(enemy.SkeletonAnimation().FindBone(enemy.VfxBone()));
        return *enemy.SkeletonAnimation().GetSkeleton();
    };
    // The first location's boss is the golem of the shared group; every other one is drawn for its location.
    std::set<std::string> bosses;
    for (const ResourceGroup location : {location1, location2, location3, location4, location5}) {
        // The location's group has to be loaded before check looks up prefabs in it.
        arena.Rig.Load({location});
        for (const char* name : {"Warrior", "Mage", "Rouge", "Archer"}) {
            EXPECT_EQ(check(name, location).Group, engine::EnumName(location)) << name;
        }
        const engine::SkeletonAsset& boss = check("Boss", location);
        EXPECT_EQ(boss.Group, engine::EnumName(location == location1 ? core_enemies : location));
        // Group and name together identify a skeleton, so a set of five at the end proves that no
        // two locations share a boss.
        bosses.insert(boss.Group + "/" + boss.Name);
        resources.GetPrefabByName<CoreBaseEvent>("Event", location).Instantiate(nullptr);
    }
    EXPECT_EQ(bosses.size(), 5u);
    check("MoraineEnemy", core_enemies);
    check("Mimic", core_enemies);
    EXPECT_THAT(arena.Rig.Errors, IsEmpty());
}

TEST(BattleStage, AnEffectIsRaisedOnlyWhileItIsOnACharacter) {
    Arena arena({.Speed = 2});
    BaseVfx& effect = arena.Pools->GetVfx(VFXType::Heal);
    const auto order = [&] { return effect.Rendres.at(0)->SortingOrder.value(); };
    const int ownOrder = order();
    // The effect was taken out just to read its own sorting order and to keep a reference. It goes
    // back so that the manager can be handed this same object below.
    arena.Pools->ReturnVfx(VFXType::Heal, effect);

    // The last round, off a character again, shows that the order raised in the second round does
    // not stay with the pooled effect.
    for (const bool attached : {true, false, true}) {
        arena.Level.VFXManager.VFX.push_back({.Type = VFXType::Heal,
                                              .BaseCharacter = attached ? &arena.Hero() : nullptr,
                                              .HideDuration = effect.MaxDuration});
        // At speed 2 the effect lasts half its MaxDuration. With a MaxDuration of 2 it is looked
        // at after 0.9 seconds, still active, and after 1.1, hidden.
        arena.Rig.Seconds(effect.MaxDuration / 2 - 0.1);
        EXPECT_TRUE(effect.GetNode().IsActiveSelf());
        EXPECT_EQ(order(), ownOrder + (attached ? *arena.Hero().MeshRenderer().SortingOrder : 0));
        arena.Rig.Seconds(0.2);
        EXPECT_FALSE(effect.GetNode().IsActiveSelf());
        EXPECT_EQ(order(), ownOrder);
    }
}

TEST(BattleStage, ABannerSlidesThroughAndNoneIsLeftBehind) {
    Arena arena;
    auto& banners = arena.RequireSystem<EventsSpawnSystem>();
    engine::Node& spawnPoint = arena.Rig.Find("EventSpawnPoint");

    banners.SpawnEvent("first");
    arena.Rig.Seconds(0.3);
    // Comes 0.3 seconds after the first banner, while that one is still moving, so the system has
    // to replace a banner in mid-slide.
    banners.SpawnEvent("replaces one on its way");
    arena.Rig.Seconds(1);
    banners.SpawnEvent("battle_logo_win");
    arena.Rig.Seconds(0.3);

    const engine::Ref<CoreBaseEvent> banner = arena.Level.EventsManager.ActiveEvent;
    const engine::Vec2 halfWay = banner->GetNode().WorldPosition();
    // With the multiplier at 0 a whole second must not move the banner. After that it has run for
    // 0.3 + 0.5 = 0.8 seconds and must be at its resting place.
    arena.Level.TimeConfig.SetTimeMultiplier(0);
    arena.Rig.Seconds(1);
    EXPECT_EQ(banner->GetNode().WorldPosition(), halfWay);
    arena.Level.TimeConfig.SetTimeMultiplier(1);
    arena.Rig.Seconds(0.5);
    EXPECT_EQ(banner->GetNode().WorldPosition(), engine::Vec2(230, 442));
    // A single text also proves that the two earlier banners are gone.
    EXPECT_THAT(TextsUnder(arena, "EventSpawnPoint"), ElementsAre("VICTORY!"));

    banners.HideEvent();
    arena.Rig.Seconds(0.8);
    EXPECT_EQ(spawnPoint.ChildCount(), 0);

    // Hiding when there is no banner must do no harm, and neither must a banner whose node is
    // destroyed from outside while it slides. Both would show up in Errors.
    banners.HideEvent();
    banners.SpawnEvent("destroyed on its way");
    spawnPoint.DestroyChildren();
    arena.Rig.Seconds(1);
    EXPECT_THAT(arena.Rig.Errors, IsEmpty());
}

TEST(BattleStage, AFightThatAnEventStartsSendsItsSignAway) {
    Arena arena;
    arena.RequireSystem<EventsSpawnSystem>().SpawnEvent("first");
    arena.Rig.Seconds(1);
    // Without this check the 0 below would also pass if the sign had not appeared at all.
    ASSERT_EQ(arena.Rig.Find("EventSpawnPoint").ChildCount(), 1);
    arena.Begin({.Health = 40});
    arena.Rig.Seconds(1);
    EXPECT_EQ(arena.Rig.Find("EventSpawnPoint").ChildCount(), 0) << "the sign would hide the enemy";
}

TEST(BattleStage, TheBackgroundScrollsAtAnySpeed) {
    // The scroll is expected to cover the same 150 even with Speed set to 0, one second running
    // and one stopping.
    Arena arena({.Speed = 0});
    arena.Machine().ChangeState(BattleState::PlayerRun, false);
    arena.Rig.Seconds(1);
    arena.Machine().ChangeState(BattleState::StopRun);
    arena.Rig.Seconds(1);
    EXPECT_NEAR(arena.RequireSystem<BackgroundSystem>().ScrollPosition(), 150, 0.1);
}

TEST(BattleOverlays, StatusTextsComeOneASecond) {
    Arena arena;
    arena.Level.ShowStatus(ViewStatusType::Gold, 15);
    arena.Level.ShowStatus(ViewStatusType::Heal, 30);
    arena.Level.ShowStatus(ViewStatusType::Damage, -50);
    arena.Level.ShowStatus(ViewStatusType::Crit);
    // All four are queued at once. The looks fall at 0.6, 1.6, 2.6 and 3.6 seconds, inside each
    // text's own second, and the canvas must be empty at 4.6.
    arena.Rig.Seconds(0.6);
    for (const char* expected : {"Gold  + 15", "+30 HP", "HP -50", "Critical!"}) {
        EXPECT_THAT(TextsUnder(arena, "StatusesCanvas"), ElementsAre(expected));
        arena.Rig.Seconds(1);
    }
    EXPECT_THAT(TextsUnder(arena, "StatusesCanvas"), IsEmpty());
}

TEST(BattleOverlays, BarsAndNumbersFollowTheHitsAndAreReused) {
    Arena arena;
    arena.Begin({.Health = 43});
    arena.RunUntil([&] { return !arena.Hits.empty(); });
    EXPECT_THAT(TextsUnder(arena, "DamageCanvas"), ElementsAre("40"));
    EXPECT_THAT(TextsUnder(arena, "HealthBarCanvas"), testing::UnorderedElementsAre("100", "3"));
    // 3 of 43 is about 0.07, yet the bar is expected at 0.1, so its value is not the plain ratio.
    // The last slider is taken as the enemy's.
    EXPECT_FLOAT_EQ(
        arena.Rig.Find("HealthBarCanvas").GetComponentsInChildren<engine::Slider>().back()->Value(), 0.1f);
    arena.RunToEnd();
    EXPECT_THAT(TextsUnder(arena, "HealthBarCanvas"), ElementsAre("90"));

    // A long fight needs many numbers, but the canvas must end with ten children and no text: the
    // labels are put away and used again.
    arena.Fight({.Damage = 1, .Health = 400});
    EXPECT_EQ(arena.Rig.Find("DamageCanvas").ChildCount(), 10);
    EXPECT_THAT(TextsUnder(arena, "DamageCanvas"), IsEmpty());
}

TEST(BattleOverlays, ADropLabelShowsItsRowsAndGoesBack) {
    Arena arena;
    arena.Begin({});
    // Twelve drops against ten labels: at least two have to use a label that has gone back.
    // Several are on screen together, hence the superset check.
    for (int drop = 0; drop < 12; ++drop) {
        arena.Level.CombatData.DropsData.push_back({.GoldCount = 12, .XPCount = 5, .Enemy = arena.Enemy()});
        arena.Rig.Seconds(0.2);
    }
    EXPECT_THAT(TextsUnder(arena, "DropsCanvas"), IsSupersetOf({"+12", "+5"}));
    EXPECT_EQ(arena.Rig.Find("DropsCanvas").ChildCount(), 10);
}

TEST(BattleWindowTest, AnnouncesEachKindOfFightAndShowsTheReward) {
    // The type of the model decides which logo the window shows, so the models can be left with
    // their default values.
    const std::pair<BattleEnemyModelPtr, std::string> fights[] = {
        {std::make_shared<BattleEnemyModel>(), "FightLogo"},
        {std::make_shared<BattleMiniBossModel>(), "EliteLogo"},
        {std::make_shared<BattleBossModel>(), "BossLogo"}};
    for (const auto& look : ScreenRig::EveryLook()) {
        Arena arena({.Screen = look});
        ScreenRig& rig = arena.Rig;
        for (const auto& [model, logo] : fights) {
            // The window is hidden first, and the hiding awaited, so that Show opens it afresh
            // with the next model.
            rig.Await(rig.Views().AsyncHide(Window::BattleWindow));
            rig.Views().Show(Window::BattleWindow, model);
            rig.Seconds(1);
            for (const auto& other : fights) {
                EXPECT_EQ(rig.Find(other.second).IsActiveSelf(), other.second == logo);
            }
            EXPECT_THAT(rig.Review(logo), IsEmpty());
            rig.Seconds(1);
            EXPECT_FALSE(rig.Find(logo).IsActiveSelf());
        }

        // The task is kept rather than awaited at once, so that the reward can be looked at 0.8
        // seconds in, while it is on screen.
        const engine::Task<> reward =
            rig.Views().Get<BattleWindow>(Window::BattleWindow)->ShowRewardAsync(5, 12);
        rig.Seconds(0.8);
        EXPECT_THAT(TextsUnder(arena, "BattleWindow"), Contains(testing::HasSubstr("12")));
        EXPECT_THAT(rig.Review("WinLogo"), IsEmpty());
        rig.Await(reward);
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
