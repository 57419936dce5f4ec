/*
 * Keeps the hero's bars and numbers in step with the battle data. OnCreate subscribes to the
 * changes and writes the starting values without animation. Later changes of attack, protection
 * and maximum health pass through StartCount, which swells the pill and counts towards the new
 * value, while current health is written at once. Experience moves its own bar and swells it only
 * when a level is gained. The animations share one timetable, so fill, swell and count follow each
 * other.
 */
#include "screens/hud/panels/stat_panel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/hero/exp_system.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {
namespace {

// A change fills its bar, swells it, and counts while it shrinks back.
constexpr float FillTime = 0.15f;
constexpr float SwellTime = 0.3f;
constexpr float CountStart = FillTime + SwellTime;
constexpr float CountTime = 0.3f;

constexpr float StatSwell = 1.5f;
constexpr float LevelSwell = 1.2f;
constexpr float LeastHealthShown = 0.1f;

bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// What a node draws: its own rectangle and those of everything shown below it, in the world.
engine::Rect DrawnBounds(const engine::Node& node) {
    engine::Rect bounds = node.WorldBounds();
    for (const auto& child : node.Children()) {
        if (child->IsActiveInHierarchy()) {
            const engine::Rect inner = DrawnBounds(*child);
            // A rectangle is a corner and a size, so the joint far corner is turned back into a
            // size by subtracting the new near corner.
            const engine::Vec2 min = glm::min(bounds.Min, inner.Min);
            bounds = {min, glm::max(bounds.Max(), inner.Max()) - min};
        }
    }
    return bounds;
}

// Where a pill's drawing lies when it is not swollen.
engine::Rect RestBounds(const engine::Node& pill) {
    // Undoes the scale about the node's position. With the centre at 100 and a scale of 1.5, a
    // left edge drawn at 25 rests at 100 + (25 - 100) / 1.5 = 50. A pill caught in mid-swell is
    // thus measured like one at rest.
    const engine::Rect drawn = DrawnBounds(pill);
    const engine::Vec2 centre = pill.WorldPosition();
    const engine::Vec2 scale = pill.Scale;
    return {centre + (drawn.Min - centre) / scale, drawn.Size / scale};
}

// Nothing scales for the first 0.15 s, which is left for the caller's fill. The node then grows
// until 0.45 s and is back at scale 1 by 0.75 s. Callers insert their fill and count into the
// sequence returned.
engine::Sequence Swell(const engine::Slider& slider, float scale) {
    engine::Node& node = slider.GetNode();
    return engine::Sequence(slider)
        .Insert(FillTime, engine::tween::Scale(node, scale, SwellTime).SetEase(engine::Ease::OutCirc))
        .Insert(CountStart, engine::tween::Scale(node, 1.f, CountTime).SetEase(engine::Ease::InCirc));
}

}  // namespace

ENGINE_REGISTER(StatPanel, _damageText, _protectionText, _progressBarText, _lvlText, _hpSlider, _expSlider,
                _attackSlider, _defenceSlider);

void StatPanel::Construct(ISceneManager& sceneManager, LocaleController& localeController) {
    _moraineCore = sceneManager.GetSceneController<MoraineCoreSceneController>();
    _hero = _moraineCore->MoraineLevelData().LevelState.Character;
    _lvlLocale = localeController.GetTranslation("LVL_text");
}

void StatPanel::OnCreate() {
    BaseUIController::OnCreate();
    GetNode().SetAsFirstSibling();
    FollowHero();

    const LevelState& state = _moraineCore->MoraineLevelData().LevelState;
    _damageText->Value = engine::FloatText(_hero->GetStatValue(StatName::Damage));
    _protectionText->Value = engine::FloatText(_hero->GetStatValue(StatName::Protection));
    CurrentHealthChanged();
    _expSlider->SetValue(ExpRatio(state.ExpValue));

    _currentLevel = state.CurrentLevel;
    // Shown and Target start equal, so the first count sets out from the present stat instead of
    // 0, and a notice of the same value starts nothing.
    _maxHp.Shown = _maxHp.Target = _hero->GetStatValue(StatName::Health);
    _defence.Shown = _defence.Target = _hero->CharacterData().CurrentProtection();
    _attack.Shown = _attack.Target = _hero->CharacterData().CurrentAttack();
    UpdateLevelText();
}

void StatPanel::FollowHero() {
    CharacterData& data = _hero->CharacterData();
    data.CurrentHealthChanged.Subscribe(*this, [this](float, float) { CurrentHealthChanged(); });
    data.MaxHealthChanged.Subscribe(*this, &StatPanel::MaxHealthChanged);
    data.ProtectionChanged.Subscribe(
        *this, [this](float value) { StatChanged(_defence, value, *_defenceSlider, *_protectionText); });
    data.DamageChanged.Subscribe(
        *this, [this](float value) { StatChanged(_attack, value, *_attackSlider, *_damageText); });
    _moraineCore->RequireSystem<ExpSystem>().XpChanged.Subscribe(*this, &StatPanel::ExpChanged);
}

// The number is held at 0 when a blow takes health below it.
void StatPanel::CurrentHealthChanged() {
    UpdateHealthBar();
    _progressBarText->Value = engine::FloatText(std::max(_hero->CharacterData().CurrentHealth(), 0.f));
}

void StatPanel::MaxHealthChanged(float value) {
    // Here the counter lends only its timing: each update sets the bar from the health ratio, not
    // from Shown.
    if (StartCount(_maxHp, value, *_hpSlider, [this] { _hpSlider->SetValue(HealthRatio()); })) {
        // The updates write the plain ratio, so the least visible fill is applied again at the
        // end. This is hooked on only after a true result, when Animation is the new sequence.
        _maxHp.Animation.OnComplete([this] { UpdateHealthBar(); });
    }
}

void StatPanel::StatChanged(Counter& counter, float value, engine::Slider& slider, engine::Text& text) {
    // Cut off before formatting, since the format alone would round: 12.9 shows as 12, not 13. The
    // references outlive the call because the counters and texts belong to the panel.
    const auto write = [&counter, &text] { text.Value = fmt::format("{:.0f}", std::trunc(counter.Shown)); };
    if (StartCount(counter, value, slider, write)) {
        counter.Animation.Insert(0, engine::tween::SliderValue(slider, 1, FillTime));
    }
}

// False when the counter is at that value, or on its way there.
bool StatPanel::StartCount(Counter& counter, float value, engine::Slider& slider,
                           std::function<void()> onUpdate) {
    // Compared with Target and not Shown, so that a repeated notice during a count does not start
    // it over.
    if (Approximately(value, counter.Target)) {
        return false;
    }
    counter.Target = value;
    // The running sequence has to go first, or two would drive the same Shown and the same scale.
    counter.Animation.Kill();
    counter.Animation =
        Swell(slider, StatSwellOf(slider))
            .Insert(CountStart,
                    engine::tween::To(*this, counter.Shown, value, CountTime).OnUpdate(std::move(onUpdate)));
    return true;
}

// A pill swells about its middle into no more than half the gap to each pill beside it, so that however
// many swell at once, none grows over another.
float StatPanel::StatSwellOf(const engine::Slider& pill) const {
    // With the centre at 100, the right edge at 150 and a neighbour starting at 170, the limit is
    // 160 and the swell (160 - 100) / (150 - 100) = 1.2. A neighbour at 210 would allow 1.6, so
    // StatSwell holds it to 1.5.
    const engine::Rect own = RestBounds(pill.GetNode());
    const float centre = pill.GetNode().WorldPosition().x;
    float swell = StatSwell;
    for (const auto& other : {_hpSlider, _attackSlider, _defenceSlider}) {
        if (other.Get() == &pill) {
            continue;
        }
        const engine::Rect them = RestBounds(other->GetNode());
        // Only a pill wholly to one side sets a limit. The second test keeps the divisor above
        // zero.
        if (them.Min.x >= own.Max().x && own.Max().x > centre) {
            const float edge = own.Max().x + (them.Min.x - own.Max().x) / 2;
            swell = std::min(swell, (edge - centre) / (own.Max().x - centre));
        } else if (them.Max().x <= own.Min.x && own.Min.x < centre) {
            const float edge = own.Min.x - (own.Min.x - them.Max().x) / 2;
            swell = std::min(swell, (centre - edge) / (centre - own.Min.x));
        }
    }
    // The ratios above cannot fall below 1 except by rounding, and a pill must not shrink when its
    // stat changes.
    return std::max(swell, 1.f);
}

// The target is worked out now, not when the bar refills. A level below the one shown is ignored.
void StatPanel::ExpChanged(int level, std::int64_t xp) {
    const float target = ExpRatio(xp);
    if (level == _currentLevel) {
        engine::tween::SliderValue(*_expSlider, target, CountTime);
    } else if (level > _currentLevel) {
        Swell(*_expSlider, LevelSwell)
            .Insert(0, engine::tween::SliderValue(*_expSlider, 1, FillTime))
            .InsertCallback(CountStart,
                            [this, level] {
                                // The bar is full and at its largest here, so it can be emptied
                                // and the level changed before the refill climbs from 0.
                                _expSlider->SetValue(0);
                                _currentLevel = level;
                                UpdateLevelText();
                            })
            .Insert(CountStart, engine::tween::SliderValue(*_expSlider, target, FillTime));
    }
}

// 3 health of 100 is drawn as 0.1 instead of 0.03, so a living hero keeps a visible bar; at 0 or
// below it is empty.
void StatPanel::UpdateHealthBar() {
    const float ratio = HealthRatio();
    _hpSlider->SetValue(ratio > 0 ? std::max(ratio, LeastHealthShown) : 0);
}

void StatPanel::UpdateLevelText() {
    _lvlText->Value = fmt::format("{} {}", _lvlLocale, _currentLevel);
}

// Without a maximum above zero the ratio is 0, which avoids the division.
float StatPanel::HealthRatio() const {
    const float maxHealth = _hero->GetStatValue(StatName::Health);
    return maxHealth > 0 ? _hero->CharacterData().CurrentHealth() / maxHealth : 0;
}

// Past the last level of the table the bar stays full.
float StatPanel::ExpRatio(std::int64_t xp) const {
    // An Exp of 0 also counts as full, so it is not divided by. 150 of 200 gives 0.75; the casts
    // matter, as whole numbers would give 0.
    const auto* progression = _moraineCore->RequireSystem<ExpSystem>().CurrentLevelProgression();
    return progression && progression->Exp > 0 ? static_cast<float>(xp) / static_cast<float>(progression->Exp)
                                               : 1;
}

}  // namespace moraine
