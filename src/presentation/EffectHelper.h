#pragma once
// EffectHelper: flashes and pulses of a material's flash colour and amount, and colour pulses of
// screen images and texts. Materials are values inside the component that draws them and cannot
// tell when they go away: the flash and pulse tweens take that component as their link (they die
// with it), and are found again by the material (killing the material's tweens stops them).

#include <functional>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RUzevivur {

class EffectHelper {
public:
    static constexpr const char* FlashTweenId = "EffectHelperTweenFlash";
    static constexpr const char* PulseTweenId = "EffectHelperTweenPulse";
    static constexpr const char* FlashColor = "_FlashColor";
    static constexpr const char* FlashAmount = "_FlashAmount";
    static constexpr const char* Spacing = "_Size";
    static constexpr const char* TintColor = "_TintColor";
    static constexpr const char* Vibrancy = "_Vibrancy";

    /// Kills the material's tweens, sets "_FlashColor" to `color` and "_FlashAmount" to `from`,
    /// and tweens the amount to `to` (Unset: the default ease). `link` owns the material.
    static engine::Tween Flash(engine::Material& material, engine::Color color, float from, float to,
                               float duration, engine::Ease ease = engine::Ease::Unset,
                               std::function<void()> onComplete = {}, const engine::Object* link = nullptr);
    /// Kills the material's tweens, sets the colour and an amount of 0, and tweens the amount to
    /// `intensity` and back (two yoyo loops of `duration` each).
    static engine::Tween Pulse(engine::Material& material, engine::Color color, float intensity,
                               float duration, engine::Ease ease = engine::Ease::Linear,
                               std::function<void()> onComplete = {}, const engine::Object* link = nullptr);
    /// Sets "_FlashColor" and "_FlashAmount" at once.
    static void SetMaterialColor(engine::Material& material, engine::Color color, float intensity = 1);
    /// Nothing without an image; else sets it to `flashColor` and tweens it back to `baseColor`
    /// under "EffectHelperTweenFlash" + its instance id.
    static void FlashImageColor(engine::Image* img, engine::Color flashColor, engine::Color baseColor,
                                float duration);
    /// Nothing without an image; else sets it to `baseColor` and tweens it to `pulseColor` and back
    /// (two yoyo loops of `duration`) under "EffectHelperTweenPulse" + its instance id.
    static void PulseImageColor(engine::Image* img, engine::Color pulseColor, engine::Color baseColor,
                                float duration);
    /// The same on a text's colour.
    static void PulseTextColor(engine::Text* txt, engine::Color pulseColor, engine::Color baseColor,
                               float duration);
};

}  // namespace RUzevivur
