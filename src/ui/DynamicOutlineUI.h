#pragma once
// DynamicOutlineUI: scales the shadow and outline distances of a text by a ratio between two
// designer limits, and fades the effects' colours.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ShortId.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class DynamicOutlineUI : public ZBBehaviour {
    ENGINE_TYPE(DynamicOutlineUI, ZBBehaviour)
public:
    Couple outlineLimit;
    Couple shadowLimit;
    bool affectDistanceX = false;
    bool affectDistanceY = false;

    static void Reflect(engine::TypeBuilder<DynamicOutlineUI>& t);

    /// Distances at the ratio between the limits (the ratio clamped to 0..1); the best-fit
    /// outline keeps its distance.
    void SetOutline(float ratio);
    /// Fades the effect colours' alpha to `to` (game time, default ease).
    void Fade(float to = 0, float duration = 1);

    engine::Shadow* ShadowEffect() const { return shadow_.Get(); }
    engine::Outline* OutlineEffect() const { return outline_.Get(); }
    engine::BestFitOutline* OutlineBestFit() const { return outlineBestFit_.Get(); }
    engine::Vector2 ShadowSizeBase() const { return shadowSizeBase_; }
    engine::Vector2 OutlineSizeBase() const { return outlineSizeBase_; }

protected:
    void Awake() override;

private:
    engine::ShortId TweenId() const { return {"DynamicOutlineUI", InstanceId()}; }

    engine::Ref<engine::Shadow> shadow_;
    engine::Ref<engine::Outline> outline_;
    engine::Ref<engine::BestFitOutline> outlineBestFit_;
    engine::Vector2 shadowSizeBase_{};
    engine::Vector2 outlineSizeBase_{};
};

}  // namespace RUzevivur
