/*
 * Fades a blur of the whole canvas in and out and submits it as one screen-space quad. FadeIn and
 * FadeOut set a target, Update moves the amount towards it in unscaled time, and Draw uses the
 * amount as the quad's alpha.
 */
#include "engine/render/FrameBlur.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_REGISTER(FrameBlur)

void FrameBlur::Reflect(TypeBuilder<FrameBlur>& t) {
    t.Field("tint", &FrameBlur::tint_)
        .Field("size", &FrameBlur::size_)
        .Field("fadeDuration", &FrameBlur::fadeDuration_)
        .Field("startVisible", &FrameBlur::startVisible_);
}

Color FrameBlur::Tint() const {
    const Material& m = GetMaterial();
    return m.HasProperty("_TintColor") ? m.GetColor("_TintColor") : tint_;
}

int FrameBlur::Size() const {
    const Material& m = GetMaterial();
    // Rounds to whole halvings: 2.6 gives 3. A value of 0.3 rounds to 0 and is clamped to 1, and
    // CopyOpacity fades that last halving.
    int s = m.HasProperty("_Size") ? static_cast<int>(m.GetFloat("_Size") + 0.5f) : size_;
    return std::clamp(s, 1, 6);
}

float FrameBlur::CopyOpacity() const {
    const Material& m = GetMaterial();
    float opacity = m.HasProperty("_Vibrancy") ? math::Clamp01(m.GetFloat("_Vibrancy")) : 1.f;
    if (m.HasProperty("_Size")) opacity *= math::Clamp01(m.GetFloat("_Size"));
    return opacity;
}

void FrameBlur::FadeIn() {
    started_ = true;
    target_ = 1;
    if (fadeDuration_ <= 0) amount_ = 1;
}

void FrameBlur::FadeOut() {
    started_ = true;
    target_ = 0;
    // A blur already at 0 raises no event.
    if (fadeDuration_ <= 0 && amount_ > 0) {
        amount_ = 0;
        FadedOut.Invoke();
    }
}

void FrameBlur::SetAmount(float a) {
    // Marks it started, so the first Update does not replace this amount with a fade in. Amount
    // and target become equal, so SetAmount(0) hides the blur without raising FadedOut.
    started_ = true;
    amount_ = target_ = math::Clamp01(a);
}

void FrameBlur::Update() {
    if (!started_) {
        // A blur placed in a popup's template shows as the popup opens.
        started_ = true;
        if (startVisible_) FadeIn();
    }
    // Exact comparison works because the min and max below land on the target itself.
    if (amount_ == target_) return;
    float step = fadeDuration_ > 0 ? World::Current().GetClock().unscaledDeltaTime / fadeDuration_ : 1.f;
    if (target_ > amount_) {
        amount_ = std::min(target_, amount_ + step);
    } else {
        amount_ = std::max(target_, amount_ - step);
        if (amount_ <= 0) FadedOut.Invoke();
    }
}

void FrameBlur::Draw(DrawList& list) {
    if (amount_ <= 0) return;
    DrawCommand c = Header(DrawSpace::Screen);
    c.effect = DrawEffect::BlurBackdrop;
    c.blurSteps = Size();
    c.flashColor = Tint();
    c.flashAmount = 1;
    c.texture = nullptr;
    const float w = Camera::kReferenceWidth, h = Camera::kReferenceHeight;
    const Vector2 q[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    c.blurOpacity = CopyOpacity();
    list.AddQuad(c, q, Color::White().WithAlpha(amount_), {0, 0}, {1, 1});
}

}  // namespace engine
