/*
 * Fades a frame blur by tweening the tint, spacing and vibrancy of its material, while the blur's
 * own amount stays at 1. Initialize records the designed values once, and the public switches and
 * fades call it themselves because they may run before Awake. FadeIn switches the object on before
 * tweening, whereas FadeOut leaves switching off to the end of its vibrancy tween.
 */
#include "presentation/ZBBlur.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "library/ZBDebug.h"
#include "presentation/EffectHelper.h"

ENGINE_REGISTER(RUzevivur::ZBBlur)

void RUzevivur::ZBBlur::Reflect(engine::TypeBuilder<RUzevivur::ZBBlur>& t) { t.Field("duration", &ZBBlur::duration); }

namespace RUzevivur {

using engine::Tweens;

void ZBBlur::Awake() {
    ZBBehaviour::Awake();
    Initialize();
}

void ZBBlur::Initialize() {
    if (initialized_) return;
    blur_ = GetComponent<engine::FrameBlur>();
    engine::FrameBlur* b = blur_.Get();
    // The flag stays false here, so a later call tries again once a blur is present.
    if (!b) return;
    initialized_ = true;
    // The renderer holds its material by value: this blur's copy, whatever others share.
    engine::Material& m = b->GetMaterial();
    tintOrigin = b->Tint();
    spacingOrigin = static_cast<float>(b->Size());
    vibrancyOrigin = m.HasProperty(EffectHelper::Vibrancy) ? m.GetFloat(EffectHelper::Vibrancy) : 1.f;
    m.SetColor(EffectHelper::TintColor, tintOrigin);
    m.SetFloat(EffectHelper::Spacing, spacingOrigin);
    m.SetFloat(EffectHelper::Vibrancy, vibrancyOrigin);
}

bool ZBBlur::Enabled() const {
    const engine::FrameBlur* b = blur_.Get();
    return b && b->Enabled();
}

float ZBBlur::Amount() const {
    const engine::FrameBlur* b = blur_.Get();
    if (!b || !b->Enabled() || b->Amount() <= 0) return 0.f;
    // This avoids dividing by zero. Otherwise a vibrancy of 0.6 against a designed 1.2 gives 0.5.
    if (vibrancyOrigin == 0) return 1.f;
    return b->GetMaterial().GetFloat(EffectHelper::Vibrancy) / vibrancyOrigin;
}

void ZBBlur::SetEnabled(bool enabled) {
    Owner().SetActive(enabled);
    Initialize();
    if (engine::FrameBlur* b = blur_.Get()) {
        b->SetEnabled(enabled);
        if (enabled) b->SetAmount(1);  // the material's three values do the fading
    }
}

void ZBBlur::FadeTo(engine::Color tint, float size, float vibrancy, float fadeDuration, bool disableAtEnd) {
    engine::FrameBlur* b = blur_.Get();
    if (!b) return;
    // Only exactly -1 selects the field; other values are passed on as they are.
    const float d = fadeDuration == -1 ? duration : fadeDuration;
    engine::Material* m = &b->GetMaterial();
    // Running fades must go first. Otherwise two sets of tweens would write the same values, and
    // the end of an old fade out could switch off a blur that is fading in again.
    Tweens::KillTarget(m);
    Tweens::MaterialColor(*m, EffectHelper::TintColor, tint, d, b).SetRealtime();
    Tweens::MaterialFloat(*m, EffectHelper::Spacing, size, d, b).SetRealtime();
    auto v = Tweens::MaterialFloat(*m, EffectHelper::Vibrancy, vibrancy, d, b).SetRealtime();
    if (disableAtEnd) {
        // The component may be destroyed before the tween completes, so the callback checks it
        // through a reference.
        engine::Ref<ZBBlur> self(this);
        v.OnComplete([self] {
            if (ZBBlur* z = self.Get()) z->SetEnabled(false);
        });
    }
}

void ZBBlur::FadeIn(float fadeDuration) {
    SetEnabled(true);
    Initialize();
    FadeTo(tintOrigin, spacingOrigin, vibrancyOrigin, fadeDuration, false);
}

void ZBBlur::FadeOut(float fadeDuration) {
    Initialize();
    FadeTo(ZBColors::BlackAlpha0, 0, 0, fadeDuration, true);
}

// While the debug key is held, B toggles the blur component alone; the object stays active, so
// this keeps running and can switch it back.
void ZBBlur::Update() {
    if (ZBDebug::IsPressing() && engine::Input::GetKeyDown(engine::KeyCode::B)) {
        Initialize();
        if (engine::FrameBlur* b = blur_.Get()) b->SetEnabled(!b->Enabled());
    }
}

}  // namespace RUzevivur
