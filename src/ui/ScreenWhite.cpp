/*
 * Drives a single overlay image with one tween at a time: Fill and Flash both kill the image's
 * running tween before they start their own. Completion callbacks decide whether the overlay is
 * hidden again. Start publishes the instance through WorldSingle, and IsOn reads it for the UI
 * input gate, which is registered here along with the injection binding.
 */
#include "ui/ScreenWhite.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/ZBGlobalInstaller.h"
#include "engine/di/DiContainer.h"
#include "library/ZBColors.h"
#include "library/UserSettings.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::ScreenWhite)

namespace {
const bool kProvided = (RUzevivur::ZBGlobalInstaller::Provide(RUzevivur::ZBGlobalInstaller::Slot::ScreenWhite,
                                                              [](engine::DiContainer& c) {
                                                                  c.Bind<RUzevivur::ScreenWhite>()
                                                                      .FromTemplate(RUzevivur::ScreenWhite::TemplatePath)
                                                                      .AsSingle();
                                                              }),
                        true);
// The gate gets a function and not a value, so it can read the overlay's state at the time it
// asks.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ScreenWhiteOn,
                                                            [] { return RUzevivur::ScreenWhite::IsOn(); }),
                        true);
}

namespace RUzevivur {

ScreenWhite* ScreenWhite::Instance() { return WorldSingle<ScreenWhite>::Get(); }

bool ScreenWhite::IsOn() {
    ScreenWhite* s = Instance();
    return s && s->IsActiveAndEnabled();
}

void ScreenWhite::Start() {
    UI::ZBUIElement::Start();
    WorldSingle<ScreenWhite>::Set(this, true);
    Disable();
}

void ScreenWhite::OnDestroy() {
    UI::ZBUIElement::OnDestroy();
    // The fades target the image, so they are killed by that target.
    if (engine::Image* image = Image()) engine::Tweens::KillTarget(image);
}

void ScreenWhite::AttachToMainCamera() {
    if (engine::Canvas* canvas = Canvas()) canvas->SetWorldCamera(engine::Camera::Main());
}

engine::Tween ScreenWhite::Fill(float from, float to, float duration, engine::Ease ease,
                                std::function<void()> onComplete, bool timeScaled) {
    ForceAwake();
    AttachToMainCamera();
    engine::Image* image = Image();
    // Without an image the caller gets an empty tween and onComplete does not run, so nothing
    // essential should depend on it alone.
    if (!image) return {};
    engine::Tweens::KillTarget(image);
    engine::Color c = image->GetColor();
    // Only the alpha is replaced. After a finished Flash the image holds ZBColors::Alpha0, so the
    // next Fill has that colour and not the one that was flashed.
    c.a = from;
    image->SetColor(c);
    c.a = to;
    engine::Ref<ScreenWhite> self(this);
    engine::Tween t = engine::Tweens::ColorTo(*image, c, duration)
                          .SetRealtime(!timeScaled)
                          .SetLink(this)
                          .OnStart([self] {
                              if (self) self->Enable();
                          })
                          .OnComplete([self, to, onComplete = std::move(onComplete)] {
                              // A fill back to transparent only hides the overlay.
                              if (to == 0) {
                                  // The test uses the requested level and not the animated alpha,
                                  // so the exact comparison with 0 holds. A fill to 0.5 goes past
                                  // it, stays shown and calls onComplete.
                                  if (self) self->Disable();
                                  return;
                              }
                              if (onComplete) onComplete();
                          });
    if (ease != engine::Ease::Unset) t.SetEase(ease);
    return t;
}

void ScreenWhite::Flash(engine::Color color, float duration, bool timeScaled) {
    // Returns before anything is touched, so a refused flash leaves a running Fill alone.
    if (duration <= 0 || !UserSettings::ScreenFlash()) return;
    ForceAwake();
    engine::Image* image = Image();
    if (!image) return;
    // Enabled at once so that the colour does not wait for the tween; OnStart enables it again in
    // case it was disabled in between, as Start does.
    Enable();
    engine::Tweens::KillTarget(image);
    image->SetColor(color);
    AttachToMainCamera();
    engine::Ref<ScreenWhite> self(this);
    engine::Tweens::ColorTo(*image, ZBColors::Alpha0, duration)
        .SetRealtime(!timeScaled)
        .SetLink(this)
        .OnStart([self] {
            if (self) self->Enable();
        })
        .OnComplete([self] {
            if (self) self->Disable();
        });
}

}  // namespace RUzevivur
