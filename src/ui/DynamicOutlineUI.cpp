/*
 * Adjusts the text effects found on its own object. Awake looks up each effect by exact type and
 * records the authored distances of the shadow and the outline. SetOutline then rescales those two
 * from the limits, and Fade tweens the colour of whichever effects exist.
 */
#include "ui/DynamicOutlineUI.h"

#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(RUzevivur::DynamicOutlineUI)

void RUzevivur::DynamicOutlineUI::Reflect(engine::TypeBuilder<RUzevivur::DynamicOutlineUI>& t) {
    t.Field("outlineLimit", &DynamicOutlineUI::outlineLimit)
        .Field("shadowLimit", &DynamicOutlineUI::shadowLimit)
        .Field("affectDistanceX", &DynamicOutlineUI::affectDistanceX)
        .Field("affectDistanceY", &DynamicOutlineUI::affectDistanceY);
}

namespace RUzevivur {

namespace {
/// The component of exactly this type (an Outline is also a Shadow, a best-fit outline also an
/// Outline: each effect is found by its own type).
template <typename T>
T* ExactComponent(engine::SceneObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        engine::Component* c = o.ComponentAt(i);
        // Compares type identity and not inheritance. A lookup that accepts derived types could
        // return the Outline as the Shadow, and the shadow limits would then be applied to it.
        if (!c->IsDestroyed() && &c->Type() == &T::StaticType()) return static_cast<T*>(c);
    }
    return nullptr;
}

void Scale(engine::Shadow* effect, Couple limit, engine::Vector2 base, float ratio, bool x, bool y) {
    if (!effect) return;
    float v = limit.ByRatio(ratio, true);
    // An axis that isn't affected gets its authored value back. If the limits yield 2 and the base
    // is (3, -3), affecting x alone gives (2, -3).
    effect->SetEffectDistance({x ? v : base.x, y ? v : base.y});
}
}  // namespace

void DynamicOutlineUI::Awake() {
    ZBBehaviour::Awake();
    shadow_ = ExactComponent<engine::Shadow>(Owner());
    outline_ = ExactComponent<engine::Outline>(Owner());
    outlineBestFit_ = ExactComponent<engine::BestFitOutline>(Owner());
    // Recorded before any scaling, so repeated SetOutline calls start from the authored distance
    // and don't add up.
    if (shadow_) shadowSizeBase_ = shadow_->EffectDistance();
    if (outline_) outlineSizeBase_ = outline_->EffectDistance();
}

void DynamicOutlineUI::SetOutline(float ratio) {
    Scale(shadow_.Get(), shadowLimit, shadowSizeBase_, ratio, affectDistanceX, affectDistanceY);
    Scale(outline_.Get(), outlineLimit, outlineSizeBase_, ratio, affectDistanceX, affectDistanceY);
}

void DynamicOutlineUI::Fade(float to, float duration) {
    engine::Shadow* effects[] = {shadow_.Get(), outline_.Get(), outlineBestFit_.Get()};
    for (engine::Shadow* e : effects) {
        if (!e) continue;
        // The target keeps the colour the effect has at the time of this call and replaces only
        // its alpha.
        engine::Tweens::To(e, &engine::Shadow::EffectColor, &engine::Shadow::SetEffectColor,
                           e->EffectColor().WithAlpha(to), duration)
            .SetId(TweenId());
    }
}

}  // namespace RUzevivur
