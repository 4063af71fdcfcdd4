#pragma once
// ZBBlur: the blurred backdrop behind menus and popups. It drives the frame blur on its own
// object: a fade in brings the blur to its designed strength, a fade out takes it to nothing and
// then switches the object off. Both fades run in real time (popups often pause the game).

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/FrameBlur.h"
#include "engine/tween/Tween.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ZBBlur : public ZBBehaviour {
    ENGINE_TYPE(ZBBlur, ZBBehaviour)
public:
    static constexpr float DefaultDuration = 0.3f;
    float duration = DefaultDuration;

    static void Reflect(engine::TypeBuilder<ZBBlur>& t) { t.Field("duration", &ZBBlur::duration); }

    /// Whether the blur draws.
    bool Enabled() const;
    /// Switches the object and the blur on or off.
    void SetEnabled(bool enabled);
    /// -1: the default duration.
    void FadeIn(float fadeDuration = -1);
    void FadeOut(float fadeDuration = -1);

    engine::FrameBlur* Blur() const { return blur_.Get(); }
    /// 0 (nothing) to 1 (the designed strength).
    float Amount() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize();
    std::string TweenId() const { return "ZBBlurTweenFade" + std::to_string(InstanceId()); }

    engine::Ref<engine::FrameBlur> blur_;
    bool initialized_ = false;
};

}  // namespace RUzevivur
