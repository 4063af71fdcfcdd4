/*
 * Covers the screen with an image that fades to a chosen alpha or flashes a colour. Fill and Flash
 * drive the same image, so each kills the running tween before starting its own. The element is
 * enabled only while it is needed, and that state is what IsOn reports to the UI gate.
 */
#include "presentation/ScreenWhite.h"

#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "persistence/UserSettings.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::ScreenWhite)

namespace {
// The comma expression registers the gate during static initialisation; the constant itself is
// just true.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ScreenWhiteOn,
                                                            [] { return RUzevivur::ScreenWhite::IsOn(); }),
                        true);
}

namespace RUzevivur {

bool ScreenWhite::IsOn() {
    ScreenWhite* s = instance_.Get();
    return s && s->IsActiveAndEnabled();
}

void ScreenWhite::Start() {
    UI::ZBUIElement::Start();
    // The first element to start becomes the shared one; a later one leaves it alone, and
    // OnDestroy clears the reference only for its holder.
    if (!instance_) instance_ = this;
    Disable();
}

void ScreenWhite::OnDestroy() {
    UI::ZBUIElement::OnDestroy();
    if (instance_.Get() == this) instance_.Reset();
}

// Without an image it returns an empty tween and onComplete is never called.
engine::Tween ScreenWhite::Fill(float from, float to, float duration, engine::Ease ease,
                                std::function<void()> onComplete, bool timeScaled) {
    ForceAwake();
    engine::Image* image = Image();
    if (!image) return {};
    engine::Tweens::KillTarget(image);
    image->SetAlpha(from);
    engine::Ref<ScreenWhite> self(this);
    engine::Tween t = engine::Tweens::Fade(*image, to, duration)
                          .SetRealtime(!timeScaled)
                          .SetLink(this)
                          .OnStart([self] {
                              if (self) self->Enable();
                          })
                          .OnComplete([self, to, onComplete = std::move(onComplete)] {
                              // Only a fade to exactly 0 disables the element: 1 to 0 ends hidden,
                              // 0 to 1 stays on screen.
                              if (self && to == 0) self->Disable();
                              if (onComplete) onComplete();
                          });
    if (ease != engine::Ease::Unset) t.SetEase(ease);
    return t;
}

void ScreenWhite::Flash(engine::Color color, float duration, bool timeScaled) {
    if (!UserSettings::ScreenFlash() || duration <= 0) return;
    ForceAwake();
    engine::Image* image = Image();
    if (!image) return;
    engine::Tweens::KillTarget(image);
    // Enabled at once, whereas Fill waits for its tween to start.
    Enable();
    image->SetColor(color);
    engine::Ref<ScreenWhite> self(this);
    engine::Tweens::Fade(*image, 0.f, duration).SetRealtime(!timeScaled).SetLink(this).OnComplete([self] {
        if (self) self->Disable();
    });
}

}  // namespace RUzevivur
