/*
 * Shows one damage number at a time: Show letters it, lets it rise and fade, then switches its
 * node off and raises OnHide. The same copy can be shown again, even in the middle of a run.
 */
#include "game/battle/overlays/enemy_damage.hpp"

#include "engine/animation/tween.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "game/battle/model/battle_records.hpp"

namespace moraine {

ENGINE_REGISTER(EnemyDamage, _text, _damageMaterial, _critMaterial);

namespace {
constexpr float DamageFontSize = 34;
constexpr float CritFontSize = 72;
constexpr float TimeScale = 1.5f;
constexpr float FadeTime = 0.1f / TimeScale;
constexpr float RiseTime = 0.5f / TimeScale;
constexpr float Rise = 10;
}  // namespace

void EnemyDamage::OnCreate() {
    // Taken before a tween has moved the text, so that each showing starts from the same height.
    _restY = _text->GetNode().Position.y;
}

void EnemyDamage::Show(const DamageInfo& info) {
    GetNode().SetActive(true);  // a new copy learns its place on its first activation
    const FontMaterial& material = info.IsCrit ? _critMaterial : _damageMaterial;
    // A miss, a counter-attack or a heal draws nothing here, yet the sequence still runs, so
    // OnHide comes for them too.
    _text->Value = info.IsMiss || info.IsCounterAttack || info.IsHeal ? "" : engine::FloatText(info.Damage);
    _text->FontSize = info.IsCrit ? CritFontSize : DamageFontSize;
    _text->Color = material.Color.WithAlpha(0);
    _text->Outline = material.Outline;
    _text->GetNode().Position.y = _restY;

    using namespace engine;
    // A run still going would otherwise move and fade the text against the new one.
    tween::Kill(*this);
    // Rises for 0.33 s, fading in over the first 0.07 s, then fades out in 0.07 s: 0.4 s in all.
    Sequence(*this)
        .Append(tween::AnchorMoveY(_text->GetNode(), _restY + Rise, RiseTime).SetEase(Ease::Linear))
        .Join(tween::Fade(*_text, 1, FadeTime).SetEase(Ease::Linear))
        .Append(tween::Fade(*_text, 0, FadeTime).SetEase(Ease::Linear))
        .OnComplete([this] {
            GetNode().SetActive(false);
            // Raised after the node is off, so a listener may show this copy again at once without
            // its being hidden afterwards.
            OnHide.Raise(*this);
        });
}

}  // namespace moraine
