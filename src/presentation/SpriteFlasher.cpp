/*
 * Drives three small visual effects from per-frame updates or a tween. OutlineConsistency divides
 * recorded outline distances by the object's scale, SpriteFlasher collects sprites once in Awake
 * and tweens a material value at each Flash, and BlinkWorldObject counts game time up to its
 * interval.
 */
#include "presentation/SpriteFlasher.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBTime.h"
#include "presentation/EffectHelper.h"

ENGINE_REGISTER(OutlineConsistency)
ENGINE_REGISTER(SpriteFlasher)
ENGINE_REGISTER(BlinkWorldObject)

void BlinkWorldObject::Reflect(engine::TypeBuilder<BlinkWorldObject>& t) {
    t.Field("interval", &BlinkWorldObject::interval)
        .Field("delayInit", &BlinkWorldObject::delayInit)
        .Field("target", &BlinkWorldObject::target);
}

void OutlineConsistency::Reflect(engine::TypeBuilder<OutlineConsistency>& t) {
    t.Field("outlines", &OutlineConsistency::outlines);
}

void OutlineConsistency::setup() {
    valueOrigin.clear();
    // A missing outline still records a zero, so that both lists keep the same indexes.
    for (auto& o : outlines) valueOrigin.push_back(o ? o->EffectDistance() : engine::Vector2{});
}

void OutlineConsistency::Update() {
    // A list that changed length after Awake is recorded afresh, taking the distances of that
    // moment as the originals.
    if (valueOrigin.size() != outlines.size()) setup();
    const float sx = GetTransform().LocalScale().x;
    // A zero scale has no inverse, so the distances stay as they were.
    if (sx == 0) return;
    for (size_t i = 0; i < outlines.size(); ++i)
        if (engine::Shadow* o = outlines[i].Get()) o->SetEffectDistance(valueOrigin[i] * (1 / sx));
}

void SpriteFlasher::Awake() {
    ZBBehaviour::Awake();
    for (engine::SpriteRenderer* s : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.push_back(s);
        // The flash's property, at rest, is there before the first flash: flashing adds nothing.
        engine::Material& m = s->GetMaterial();
        if (!m.HasProperty(RUzevivur::EffectHelper::FlashAmount)) m.SetFloat(RUzevivur::EffectHelper::FlashAmount, 0);
    }
}

void SpriteFlasher::Flash() {
    for (auto& ref : sprites) {
        engine::SpriteRenderer* s = ref.Get();
        // Checked at each flash, since a sprite collected in Awake may since have gone or been
        // switched off.
        if (!s || !s->Owner().ActiveInHierarchy()) continue;
        engine::Material& m = s->GetMaterial();
        m.SetFloat(RUzevivur::EffectHelper::FlashAmount, 1);
        engine::Tweens::MaterialFloat(m, RUzevivur::EffectHelper::FlashAmount, 0.f, Duration, s);
    }
}

void BlinkWorldObject::Update() {
    time += RUzevivur::ZBTime::DeltaTime();
    if (time < interval) return;
    // Counting starts at -delayInit, so with a delay of 2 and an interval of 1 the first switch
    // comes after 3 seconds.
    time = 0;
    if (engine::SceneObject* t = target.Get()) t->SetActive(!t->ActiveInHierarchy());
}
