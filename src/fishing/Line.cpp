/*
 * Keeps the tension between zero and the rod's limit, raises Broke when the limit is reached and
 * draws the line with a shake that grows with the strain. The owner feeds IncreaseTension and
 * DecreaseTension and calls Draw each frame.
 */
#include "fishing/Line.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "library/ZBTime.h"
#include "presentation/LineDrawer.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"

namespace Fishing {

Line::Line(engine::Ref<RUzevivur::ZBAnimation> heroAnim, RodDataStru rodData)
    : heroAnim_(heroAnim), rodData_(rodData) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        RUzevivur::LineDrawer* drawer = camera->Owner().GetComponent<RUzevivur::LineDrawer>();
        if (!drawer) drawer = camera->Owner().AddComponent<RUzevivur::LineDrawer>();
        drawer->SetHideWhenGamePaused(true);
        drawer_ = drawer;
    }
}

// With a limit of 10, the creak sounds at 6 and the line breaks at 10. Tension is zeroed before
// Broke, so handlers see a slack line.
void Line::IncreaseTension(float value) {
    tension += value;
    if (tension >= rodData_.TensionMax) {
        tension = 0;
        Broke.Invoke();
    }
    if (!hasCreaked && tension >= WarningRatio * rodData_.TensionMax) {
        Sfx::Play(Sfx::Fishing::RopeWarning);
        hasCreaked = true;
    }
}

void Line::DecreaseTension() {
    // The loss scales with the limit, so a full line takes equally long to slacken on any rod.
    tension = std::max(0.f, tension - rodData_.TensionMax * FishingData::TensionDecreaseRatio * RUzevivur::ZBTime::DeltaTime());
    if (RUzevivur::LineDrawer* d = drawer_.Get()) d->SetColor({0, 0, 0, 0.5f});
    if (hasCreaked && tension < WarningRearm) hasCreaked = false;
}

void Line::Draw(engine::Vector3 hookPos) {
    RUzevivur::LineDrawer* d = drawer_.Get();
    RUzevivur::ZBAnimation* anim = heroAnim_.Get();
    if (!d || !anim || anim->IsPlaying("walk")) return;
    const float r = TensionRatio();
    engine::Vector3 shake{};
    // At a ratio of 0.8 each axis shakes by up to 0.04 at the rod tip and two thirds of that at
    // the hook.
    if (r > ShakeRatio) {
        shake = engine::Vector3{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), 0} * (0.05f * r);
    }
    d->SetPoints(hookPos + shake * (1 / 1.5f), anim->GetBonePos("FishingRodTip") + shake);
}

}  // namespace Fishing
