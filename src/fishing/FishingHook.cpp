/*
 * Moves the hook through one cast: Cast tweens it through the air, land puts it in the water,
 * ManageMoveInWater shifts it by the difference between fish and reel speed, and ExitWater ends
 * the cast. InWater gates the last two, so they do nothing before landing or after an exit.
 * Smaller x is nearer the bank: the hook leaves with a catch or empty at the near limits, and with
 * the catch lost beyond LoseX. FishingFx supplies the effects, and its CanMoveHookY decides when
 * the bobbing may set the height.
 */
#include "fishing/FishingHook.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PerlinNoise.h"
#include "engine/tween/Tweens.h"
#include "fishing/Catch.h"
#include "state/FishingData.h"
#include "fishing/FishingFx.h"
#include "library/GameStats.h"
#include "library/ZBTime.h"
#include "services/KartridgeAPI.h"
#include "state/Trophy.h"
#include "ui/MuseumNotif.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Fishing::FishingHook)

namespace Fishing {

void FishingHook::Reflect(engine::TypeBuilder<FishingHook>& t) {
    t.Field("castDuration", &FishingHook::castDuration)
        .Field("castHeight", &FishingHook::castHeight)
        .Field("hookFloat", &FishingHook::hookFloat)
        .Field("floatSprites", &FishingHook::floatSprites)
        .Field("hookTip", &FishingHook::hookTip)
        .Field("lineContact", &FishingHook::lineContact)
        .Field("trailParticle", &FishingHook::trailParticle)
        .Field("trailParticle2", &FishingHook::trailParticle2);
}

void FishingHook::Awake() {
    ZBBehaviour::Awake();
    sceneStart_ = engine::Time::TimeSinceStart();
    InWater = false;
    // The component is enabled only in flight, from Cast until land. ManageMoveInWater is an
    // explicit call and checks InWater instead.
    SetEnabled(false);
    trails(false);
    GetTransform().SetLocalScale(Scale);
}

void FishingHook::SetX(float x) {
    engine::Vector3 p = GetTransform().Position();
    p.x = x;
    GetTransform().SetPosition(p);
}

void FishingHook::SetY(float y) {
    engine::Vector3 p = GetTransform().Position();
    p.y = y;
    GetTransform().SetPosition(p);
}

engine::Vector3 FishingHook::LineContact() const {
    if (engine::SceneObject* o = lineContact.Get()) return o->GetTransform().Position();
    return GetTransform().Position();
}

float FishingHook::FloatY(float x, bool struggling) const {
    // Time counts from Awake, which keeps the noise coordinate small. Moving by one unit shifts
    // the noise as much as waiting one second, so the float bobs both at rest and while being
    // pulled.
    const float t = static_cast<float>(engine::Time::TimeSinceStart() - sceneStart_);
    const float n = engine::PerlinNoise::Sample(0.8f * x + 0.8f * t, 0);
    return FishingData::GroundY + 0.5f * (struggling ? BobStruggling : BobWaiting) * n;
}

void FishingHook::trails(bool play) {
    for (engine::ParticleSystem* p : {trailParticle.Get(), trailParticle2.Get()}) {
        if (!p) continue;
        if (play) p->Play();
        else p->Stop();
    }
}

void FishingHook::Set(engine::Ref<RUzevivur::ZBAnimation> heroAnim, std::weak_ptr<FishingFx> fx, int rodLevel) {
    heroAnim_ = heroAnim;
    fx_ = std::move(fx);
    // Levels count from 1: level 1 takes floatSprites[0]. Level 0 or one past the list keeps the
    // present sprite.
    if (rodLevel > 0 && static_cast<size_t>(rodLevel) <= floatSprites.size()) {
        if (engine::SpriteRenderer* f = hookFloat.Get()) f->SetSprite(floatSprites[static_cast<size_t>(rodLevel - 1)]);
    }
}

void FishingHook::Cast(float x, float ratio, engine::Vector2 pos) {
    SetEnabled(true);
    if (engine::SpriteRenderer* tip = hookTip.Get()) tip->SetEnabled(true);
    engine::Transform& t = GetTransform();
    // The flight back from the previous cast may still be moving this transform, so its tweens end
    // before the new start position is set.
    engine::Tweens::KillTarget(t);
    t.SetPosition({pos.x, pos.y, 0});
    Owner().SetActive(true);

    const float duration = castDuration.ByRatio(ratio, true);
    engine::Tweens::MoveX(t, x, duration).SetEase(engine::Ease::Linear);
    engine::Ref<FishingHook> self(this);
    // The rise takes 40% of the duration and the fall 60%, together as long as the sideways move,
    // so the hook reaches x and the water at the same moment.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::MoveY(t, castHeight.ByRatio(ratio, true), 0.4f * duration).SetEase(engine::Ease::OutCubic))
        .Append(engine::Tweens::MoveY(t, FloatY(x, false), 0.6f * duration).SetEase(engine::Ease::InCubic))
        .SetLink(&Owner())
        .OnComplete([self] {
            if (FishingHook* h = self.Get()) h->land();
        });
    if (auto fx = fx_.lock()) fx->Cast(FishingHelper::GetDepth(x), duration);
}

void FishingHook::land() {
    trails(true);
    EnteredWater.Invoke();
    // The noise has moved on since Cast chose the landing height, so it is sampled again. This
    // must precede HookIn, whose bounce takes the current height as the one to return to.
    SetY(FloatY(X(), false));
    if (auto fx = fx_.lock()) fx->HookIn();
    InWater = true;
    if (engine::SpriteRenderer* tip = hookTip.Get()) tip->SetEnabled(false);
    SetEnabled(false);
}

void FishingHook::ManageMoveInWater(bool struggling, Catch* currCatch, float reelSpeed) {
    if (!InWater) return;  // already out this frame (a broken line)
    auto fx = fx_.lock();
    // Only the fish on the line makes waves; an empty hook ripples at the smallest scale.
    if (fx) fx->RippleAndTrail(reelSpeed, struggling ? currCatch : nullptr);

    engine::Transform& t = GetTransform();
    engine::Vector3 e = t.EulerAngles();
    // Each call turns the hook by 5% of the angle still missing. At reel speed 3 the goal is 30
    // degrees, so the first step from 0 is 1.5.
    e.z += engine::math::DeltaAngle(e.z, reelSpeed * 10) * 0.05f;
    t.SetEulerAngles(e);

    RUzevivur::ZBAnimation* anim = heroAnim_.Get();
    // During the bite animation the hook holds its x and no exit is tested, but it still bobs.
    if (!(anim && anim->IsPlaying("fishingBite"))) {
        const float x = X();
        // A hooked fish is landed at CatchX, while an empty hook is out as soon as it reaches the
        // Close depth.
        if (struggling && x <= FishingData::CatchX) {
            ExitWater(true, false, currCatch);
            return;
        }
        if (!struggling && x <= FishingData::DepthPos(Depth::Close)) {
            ExitWater(false, false, currCatch);
            return;
        }
        const float fishSpeed = struggling && currCatch ? currCatch->CurrSpeed : 0;
        // A fish at 1 against a reel at 3 gives -2, toward the bank; a fish faster than the reel
        // drags the hook out.
        SetX(x + (fishSpeed - reelSpeed) * RUzevivur::ZBTime::SmoothScaled());
        if (X() > FishingData::LoseX) {
            ExitWater(false, true, currCatch);
            return;
        }
    }
    if (fx && fx->CanMoveHookY) {
        const float y = Y();
        const float target = FloatY(X(), struggling);
        // The height changes by at most HookYSpeed per call, so a jump in the target, as when
        // struggling begins, is spread over several calls.
        SetY(y + std::clamp(target - y, -HookYSpeed, HookYSpeed));
    }
}

void FishingHook::ExitWater(bool withCatch, bool catchLost, Catch* currCatch) {
    if (!InWater) return;  // one exit per cast
    trails(false);
    ExitedWater.Invoke(withCatch, catchLost);
    auto fx = fx_.lock();
    if (fx) fx->HookOut(withCatch, catchLost, currCatch);
    InWater = false;
    // Without a catch the hook must stay active here, because HookOut has just started its flight
    // back and hides it at the end.
    if (!withCatch) return;
    Owner().SetActive(false);
    // The landing show, once the hero holds the fish up. Tied to the hook and to a handle on the
    // catch, so that leaving the scene meanwhile reaches nothing.
    engine::Ref<Catch> landed(currCatch);
    std::weak_ptr<FishingFx> weakFx = fx_;
    // The id is copied now because by the time the delay ends the Catch may be gone or set to
    // another fish.
    const std::optional<CatchId> caught = currCatch ? std::optional<CatchId>(currCatch->Id()) : std::nullopt;
    engine::Tweens::DelayedCall(&Owner(), LandingDelay, [landed, weakFx, caught] {
        // A fish that took an aquarium place is announced; the fish trophies follow.
        if (caught) {
            // With an AquariumSlot of 3, a count of 3 is still announced and a count of 4 is not.
            if (RUzevivur::GameStats::Get(FishingHelper::CaughtKey(*caught)) <= FishingData::GetCatch(*caught).AquariumSlot)
                if (MuseumNotif* notif = MuseumNotif::Instance()) notif->Pop(*caught);
            Trophy::SubmitFish();
            if (KartridgeAPI* kartridge = KartridgeAPI::Instance()) kartridge->SubmitFish();
        }
        if (auto f = weakFx.lock()) f->ExhibFish(landed.Get());
    });
}

}  // namespace Fishing
