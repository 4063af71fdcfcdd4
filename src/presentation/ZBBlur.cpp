#include "presentation/ZBBlur.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBDebug.h"

ENGINE_REGISTER(RUzevivur::ZBBlur)

namespace RUzevivur {

using engine::Tweens;

void ZBBlur::Awake() {
    ZBBehaviour::Awake();
    Initialize();
}

void ZBBlur::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    blur_ = GetComponent<engine::FrameBlur>();
}

bool ZBBlur::Enabled() const {
    const engine::FrameBlur* b = blur_.Get();
    return b && b->Enabled();
}

float ZBBlur::Amount() const {
    const engine::FrameBlur* b = blur_.Get();
    return b ? b->Amount() : 0.f;
}

void ZBBlur::SetEnabled(bool enabled) {
    Owner().SetActive(enabled);
    Initialize();
    if (engine::FrameBlur* b = blur_.Get()) b->SetEnabled(enabled);
}

void ZBBlur::FadeIn(float fadeDuration) {
    SetEnabled(true);
    float d = fadeDuration == -1 ? duration : fadeDuration;
    engine::FrameBlur* b = blur_.Get();
    if (!b) return;
    Tweens::Kill(TweenId());
    Tweens::To(b, &engine::FrameBlur::Amount, &engine::FrameBlur::SetAmount, 1.f, d)
        .SetRealtime()
        .SetId(TweenId());
}

void ZBBlur::FadeOut(float fadeDuration) {
    Initialize();
    float d = fadeDuration == -1 ? duration : fadeDuration;
    engine::FrameBlur* b = blur_.Get();
    if (!b) return;
    Tweens::Kill(TweenId());
    Tweens::To(b, &engine::FrameBlur::Amount, &engine::FrameBlur::SetAmount, 0.f, d)
        .SetRealtime()
        .SetId(TweenId())
        .SetLink(this)
        .OnComplete([this] { SetEnabled(false); });
}

void ZBBlur::Update() {
    if (ZBDebug::IsPressing() && engine::Input::GetKeyDown(engine::KeyCode::B)) {
        Initialize();
        if (engine::FrameBlur* b = blur_.Get()) b->SetEnabled(!b->Enabled());
    }
}

}  // namespace RUzevivur
