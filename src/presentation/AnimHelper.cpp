#include "presentation/AnimHelper.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "presentation/AnimId.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(AnimationRandTime)

namespace RUzevivur {

const std::string& AnimHelper::TrySuffix(const ZBAnimation& anim, const std::string& id, const std::string& suffix) {
    // Asked for every action a fighter plays: the names tried are put together in one reused
    // buffer, and the answer is the name the figure's animation already holds.
    static std::string tried;
    tried.assign(id).append("_").append(suffix);
    if (const engine::Animation* a = anim.GetAnimation(tried)) return a->Name();
    tried.assign(id).append(AnimId::Default);
    if (const engine::Animation* a = anim.GetAnimation(tried)) return a->Name();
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
