/*
 * Runs short colour effects in a fixed order: stop the previous effect, write the starting values,
 * launch the tween. Material effects are stopped by target, so a flash and a pulse on one material
 * replace each other. Image and text effects are stopped by a string id built from the object's
 * instance id, and both kinds of pulse go through the PulseColor template.
 */
#include "presentation/EffectHelper.h"

#include <string>

#include "engine/tween/Tweens.h"

namespace RUzevivur {

namespace {
template <typename G>
void PulseColor(G* graphic, engine::Color pulseColor, engine::Color baseColor, float duration) {
    if (!graphic) return;
    std::string id = std::string(EffectHelper::PulseTweenId) + std::to_string(graphic->InstanceId());
    // Killing first keeps an older pulse from writing the colour alongside the new one; the colour
    // is then reset because the killed pulse may have stopped halfway.
    engine::Tweens::Kill(id);
    graphic->SetColor(baseColor);
    // The second loop runs backwards, so a duration of 0.2 takes 0.4 in all and ends on baseColor.
    engine::Tweens::ColorTo(*graphic, pulseColor, duration).SetLoops(2, engine::LoopType::Yoyo).SetId(id);
}
}  // namespace

engine::Tween EffectHelper::Flash(engine::Material& material, engine::Color color, float from, float to,
                                  float duration, engine::Ease ease, std::function<void()> onComplete,
                                  const engine::Object* link) {
    engine::Tweens::KillTarget(&material);
    material.SetColor(FlashColor, color);
    material.SetFloat(FlashAmount, from);
    engine::Tween t = engine::Tweens::MaterialFloat(material, FlashAmount, to, duration, link);
    if (ease != engine::Ease::Unset) t.SetEase(ease);
    // Calling an empty std::function throws, so the callback is attached only when there is one.
    if (onComplete) t.OnComplete(std::move(onComplete));
    return t;
}

engine::Tween EffectHelper::Pulse(engine::Material& material, engine::Color color, float intensity,
                                  float duration, engine::Ease ease, std::function<void()> onComplete,
                                  const engine::Object* link) {
    engine::Tweens::KillTarget(&material);
    material.SetColor(FlashColor, color);
    material.SetFloat(FlashAmount, 0);
    // With intensity 0.8 the amount goes from 0 to 0.8 and back to 0, so the flash colour stays
    // set on the material but ends with no amount.
    engine::Tween t = engine::Tweens::MaterialFloat(material, FlashAmount, intensity, duration, link)
                          .SetEase(ease)
                          .SetLoops(2, engine::LoopType::Yoyo);
    if (onComplete) t.OnComplete(std::move(onComplete));
    return t;
}

void EffectHelper::SetMaterialColor(engine::Material& material, engine::Color color, float intensity) {
    // Does not kill the material's tweens: one that is still animating the amount goes on
    // overwriting the intensity set here.
    material.SetColor(FlashColor, color);
    material.SetFloat(FlashAmount, intensity);
}

void EffectHelper::FlashImageColor(engine::Image* img, engine::Color flashColor, engine::Color baseColor,
                                   float duration) {
    if (!img) return;
    std::string id = std::string(FlashTweenId) + std::to_string(img->InstanceId());
    engine::Tweens::Kill(id);
    img->SetColor(flashColor);
    engine::Tweens::ColorTo(*img, baseColor, duration).SetId(id);
}

void EffectHelper::PulseImageColor(engine::Image* img, engine::Color pulseColor, engine::Color baseColor,
                                   float duration) {
    PulseColor(img, pulseColor, baseColor, duration);
}

void EffectHelper::PulseTextColor(engine::Text* txt, engine::Color pulseColor, engine::Color baseColor,
                                  float duration) {
    PulseColor(txt, pulseColor, baseColor, duration);
}

}  // namespace RUzevivur
