#pragma once
// ZBBlur: the blurred backdrop behind menus and popups, a frame blur on its own object. At its
// first use it takes its own copy of the blur's material and records "_TintColor", "_Size" and
// "_Vibrancy" as the designed look (the blur's fields when the material has none, vibrancy 1).
// A fade in tweens the three back to that look; a fade out takes them to transparent black, 0
// and 0, then switches the object off. Both fades run in real time (popups often pause the game).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/FrameBlur.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ZBBlur : public ZBBehaviour {
    ENGINE_TYPE(ZBBlur, ZBBehaviour)
public:
    static constexpr float DefaultDuration = 0.3f;
    float duration = DefaultDuration;

    static void Reflect(engine::TypeBuilder<ZBBlur>& t);

    /// Whether the blur draws.
    bool Enabled() const;
    /// Switches the object and the blur on or off.
    void SetEnabled(bool enabled);
    /// -1: the `duration` field.
    void FadeIn(float fadeDuration = -1);
    void FadeOut(float fadeDuration = -1);

    engine::FrameBlur* Blur() const { return blur_.Get(); }
    /// How much of the designed look shows: the vibrancy over its designed value (0 to 1).
    float Amount() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize();
    void FadeTo(engine::Color tint, float size, float vibrancy, float fadeDuration, bool disableAtEnd);

    engine::Ref<engine::FrameBlur> blur_;
    engine::Color tintOrigin{};
    float spacingOrigin = 0;
    float vibrancyOrigin = 1;
    bool initialized_ = false;
};

}  // namespace RUzevivur
