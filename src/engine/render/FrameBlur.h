#pragma once
// FrameBlur: blurs whatever was drawn before it (lower sorting keys) behind a popup. The frame so
// far is copied to a render target, halved `size` times and drawn back over the whole canvas,
// then tinted. It fades in and out in real time (popups often pause the game) and is redrawn
// every frame, so the scene behind keeps moving. Its material may carry "_TintColor" and
// "_Size", which override the fields, and "_Vibrancy": how much of the blurred copy shows over the
// sharp frame (0 none, 1 all; the renderer has no saturation pass, so vibrancy is emulated as the
// copy's opacity). A "_Size" below one halving also fades the copy out, so that a tween of the
// size to 0 ends smoothly instead of with a jump.

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace engine {

class FrameBlur : public Renderer {
    ENGINE_TYPE(FrameBlur, Renderer)
public:
    static void Reflect(TypeBuilder<FrameBlur>& t);

    /// Fades to fully shown over the fade duration (0: at once).
    void FadeIn();
    /// Fades out; FadedOut is raised once it is gone.
    void FadeOut();
    /// 0 (hidden) to 1 (fully shown).
    float Amount() const { return amount_; }
    void SetAmount(float a);
    bool IsFading() const { return target_ != amount_; }

    Color Tint() const;
    void SetTint(Color c) { tint_ = c; }
    /// Halvings of the frame (1-6): the strength of the blur.
    int Size() const;
    /// The opacity of the blurred copy from "_Vibrancy" and "_Size" (1 without them).
    float CopyOpacity() const;
    void SetSize(int halvings) { size_ = halvings; }
    float FadeDuration() const { return fadeDuration_; }
    void SetFadeDuration(float seconds) { fadeDuration_ = seconds; }

    Event<> FadedOut;

    void Draw(DrawList& list) override;

protected:
    void Update() override;

private:
    Color tint_ = Color(0.05f, 0.05f, 0.1f, 0.35f);
    int size_ = 3;
    float fadeDuration_ = 0.25f;
    bool startVisible_ = true;
    float amount_ = 0;
    float target_ = 0;
    bool started_ = false;
};

}  // namespace engine
