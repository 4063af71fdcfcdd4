/*
 * Rewinds the indicator on each Appear: tweens still running are killed, the image is made
 * transparent and one looping tween blinks its alpha. Awake leaves the image transparent until the
 * first call.
 */
#include "ui/SavePopup.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(SavePopup)

void SavePopup::Reflect(engine::TypeBuilder<SavePopup>& t) { t.Field("particle", &SavePopup::particle); }

void SavePopup::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    if (engine::Image* image = Image()) image->SetColor(image->GetColor().WithAlpha(0));
}

void SavePopup::Appear() {
    // The indicator follows whichever scene is loaded.
    if (engine::Canvas* canvas = Canvas()) canvas->SetWorldCamera(engine::Camera::Main());
    engine::Tweens::KillTarget(GetTransform());
    engine::Image* image = Image();
    if (image) engine::Tweens::KillTarget(image);
    if (particle) particle->Play();
    if (!image) return;
    engine::Color color = image->GetColor();
    image->SetColor(color.WithAlpha(0));
    // Two yoyo loops are one way up and one way back, a second each, so the blink ends at alpha 0
    // without a completion callback.
    engine::Tweens::ColorTo(*image, color.WithAlpha(0.7f), 1.f)
        .SetDelay(0.1f)
        .SetEase(engine::Ease::OutExpo)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetRealtime(true);
}
