#include "presentation/AnimHelper.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "presentation/AnimId.h"
#include "presentation/ZBAnimation.h"

ENGINE_REGISTER(AnimationRandTime)

namespace RUzevivur {

std::string AnimHelper::TrySuffix(const ZBAnimation& anim, const std::string& id, const std::string& suffix) {
    if (const std::string variant = id + "_" + suffix; anim.HasAnim(variant)) return variant;
    if (const std::string fallback = id + AnimId::Default; anim.HasAnim(fallback)) return fallback;
    return id;
}

}  // namespace RUzevivur

void AnimationRandTime::Start() {
    ZBBehaviour::Start();
    auto* figure = Owner().GetComponent<engine::WorldSkeleton>();
    engine::AnimationState* state = figure ? figure->GetAnimationState() : nullptr;
    auto entry = state ? state->GetCurrent(0) : nullptr;
    if (!entry) return;
    entry->SetTrackTime(entry->Duration() * engine::Random::CosmeticRange(0.f, 1.f));
}
