/*
 * Turns fishing events into sounds, particles, pop-up texts and tweens on the hook. One-shot calls
 * such as Cast, HookIn and HookOut follow the hook's flight, while Update and RippleAndTrail are
 * polled and keep the looping effects in step with the catch, the hero's animation and the line's
 * tension. The loop flags remember what is already playing, so that a loop starts and stops once
 * per change. CanMoveHookY is shared with FishingHook: it is false while the landing bounce owns
 * the hook's height. Targets are held by weak handles and tested before use.
 */
#include "fishing/FishingFx.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "fishing/Catch.h"
#include "fishing/FishingHook.h"
#include "fishing/Line.h"
#include "library/ZBExtAnimationCurve.h"
#include "library/ZBTime.h"
#include "presentation/LineDrawer.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "ui/TextPop.h"

namespace Fishing {


using RUzevivur::Particles;
using SfxF = Sfx::Fishing;

namespace {
constexpr const char* RodSlot = "FishingRod";
constexpr const char* Rewards = "Rewards";
}  // namespace

FishingFx::CastSounds FishingFx::CastSoundsFor(Depth depth) {
    // The share of the way to the last depth value (Max, which no rod reaches).
    const float r = static_cast<float>(static_cast<int>(depth)) / static_cast<float>(engine::EnumValues<Depth>().size() - 1);
    // A share of 0 gives 0.3, 0.5 and 0.9; a share of 1 would give about 0.97, 1 and 1.1, so
    // deeper casts sound louder and higher.
    return {r / 1.5f + 0.3f, 0.5f * r + 0.5f, r / 5 + 0.9f};
}

ParticleId FishingFx::BiteParticle(int reflexLevel) {
    if (reflexLevel == 2) return ParticleId::BiteGreat;
    if (reflexLevel == 3) return ParticleId::BiteAwesome;
    return ParticleId::None;
}

int FishingFx::RewardLevel(int rarity) {
    // Rarity 5 gives floor(1.92) = 1, 6 gives 2 and 8 gives 3. The clamp lifts rarities below 2.6
    // from 0 to 1 and holds high ones at 3.
    return std::clamp(static_cast<int>(std::floor(static_cast<float>(rarity) / 2.6f)), 1, 3);
}

float FishingFx::RippleScale(float power, float reelSpeed, float draw) {
    // Power 5, reel speed 2 and a draw of 0.5 give 1. Without a catch the product is 0 and the
    // lower bound applies.
    return std::clamp(power / 5 * reelSpeed * draw, RippleScaleMin, RippleScaleMax);
}

// The red starts at a ratio of 0.25, is half full at 0.5 and complete from 0.75 on.
float FishingFx::RodFill(float tensionRatio) { return engine::math::Clamp01(2 * tensionRatio - 0.5f); }

engine::Color FishingFx::LineColor(float tensionRatio) {
    // A slack line is black at half opacity; it turns opaque at a ratio of 1, after the red is
    // already full.
    return {RodFill(tensionRatio), 0, 0, engine::math::Clamp01(0.5f + 0.5f * tensionRatio)};
}

std::shared_ptr<FishingFx> FishingFx::Create(engine::Ref<RUzevivur::ZBAnimation> heroAnim, std::weak_ptr<Line> line,
                                             engine::Ref<FishingHook> hook) {
    // The constructor is private, so make_shared could not reach it. construct runs as a second
    // step because weak_from_this yields an empty handle until a shared_ptr owns the object.
    std::shared_ptr<FishingFx> fx(new FishingFx(heroAnim, std::move(line), hook));
    fx->construct();
    return fx;
}

FishingFx::FishingFx(engine::Ref<RUzevivur::ZBAnimation> heroAnim, std::weak_ptr<Line> line,
                     engine::Ref<FishingHook> hook)
    : heroAnim_(heroAnim), line_(std::move(line)), hook_(hook) {}

void FishingFx::construct() {
    if (RUzevivur::ZBAnimation* anim = heroAnim_.Get()) {
        // The handler stays with the hero's animation, so it holds a weak handle: a strong one
        // would keep this object alive, and a bare pointer could dangle.
        anim->AddEventAction("actionInit", [weak = weak_from_this()] {
            if (auto fx = weak.lock()) fx->onActioninit();
        });
    }
    // Played and stopped at once just to obtain the instance, which Update later restarts at the
    // hook for each forcing run.
    if (engine::ParticleSystem* skim = Particles::Play(ParticleId::WaterSkimLoop, {0, 0, 0})) {
        skim->Stop();
        particleSkim_ = skim;
    }
    rippleDelayCnt_ = 0;
    if (engine::World* world = engine::World::TryCurrent()) {
        for (RUzevivur::TextPop* pop : world->FindObjectsOfType<RUzevivur::TextPop>(true)) {
            // The first match is kept; if there is none, popText shows nothing and the other
            // effects carry on.
            if (pop->Owner().Name() == TextPopName) {
                textPop_ = pop;
                break;
            }
        }
    }
}

FishingFx::~FishingFx() {
    if (engine::ParticleSystem* skim = particleSkim_.Get()) skim->Stop();
}

engine::ParticleSystem* FishingFx::Skim() const { return particleSkim_.Get(); }
RUzevivur::TextPop* FishingFx::Pop() const { return textPop_.Get(); }

engine::Vector3 FishingFx::HookTipPos() const {
    RUzevivur::ZBAnimation* anim = heroAnim_.Get();
    if (!anim) return {};
    return anim->GetBonePos("FishingHook") - engine::Vector3{0, 0.5f, 0};
}

void FishingFx::popText(const std::string& term, engine::Color color) {
    RUzevivur::TextPop* pop = textPop_.Get();
    FishingHook* hook = hook_.Get();
    if (!pop || !hook) return;
    pop->Owner().SetActive(true);
    pop->SetTerm(term, hook->GetTransform().Position() + engine::Vector3{0, 1.2f, 0}, color, 40, false, 1)
        .PopLinear({0, 0.2f, 0}, 0.4f, 0.85f, engine::Ease::OutBack)
        .SetOutline2(engine::Color::White(), {2, 2});
}

// The drop is immediate and only the return is tweened, ending at the height read on entry. With
// no hook, done is not called, so a caller that waits for it must handle that case itself.
void FishingFx::bounce(float depth, float duration, engine::Ease ease, std::function<void()> done) {
    FishingHook* hook = hook_.Get();
    if (!hook) return;
    engine::Transform& t = hook->GetTransform();
    const float y = t.Position().y;
    engine::Vector3 p = t.Position();
    p.y = y - depth;
    t.SetPosition(p);
    auto tween = engine::Tweens::MoveY(t, y, duration).SetEase(ease);
    if (done) tween.OnComplete(std::move(done));
}

void FishingFx::BitePrompt() {
    Sfx::Play(SfxF::BitePrompt);
    FishingHook* hook = hook_.Get();
    if (!hook) return;
    Particles::Play(ParticleId::WaterSplashSmall, hook->WaterContact());
    engine::Tweens::ShakeRotation(hook->GetTransform(), 0.6f, engine::Vector3{0, 0, 30}, 70, 90, true);
    bounce(BiteDip, 0.6f, engine::Ease::OutBack);
}

void FishingFx::BiteFail() {
    popText("Interface/Fishing/Missed", ColorMiss);
    Sfx::Play(SfxF::BiteFail);
}

void FishingFx::BiteSuccess(int reflexLevel) {
    popText("Interface/Fishing/ReflexLevel" + std::to_string(reflexLevel), ColorSuccess);
    Sfx::Play(SfxF::BiteSuccess);
    Sfx::Play(Rewards + std::to_string(reflexLevel), 0.5f);
    FishingHook* hook = hook_.Get();
    if (!hook) return;
    Particles::Play(ParticleId::WaterSplashDrops, hook->WaterContact());
    ParticleId extra = BiteParticle(reflexLevel);
    // Levels other than 2 and 3 have no extra particle.
    if (extra != ParticleId::None) Particles::Play(extra, hook->GetTransform().Position(), 0, "particles4", true);
    bounce(0.2f, 0.6f, engine::Ease::OutBack);
}

void FishingFx::Load() { Sfx::Play(SfxF::Load); }

void FishingFx::Cast(Depth depth, float duration) {
    if (FishingHook* hook = hook_.Get()) {
        engine::Transform& t = hook->GetTransform();
        // Starting at 300 degrees and turning by -300 brings the hook upright just as the cast
        // ends.
        t.SetEulerAngles({0, 0, 300});
        engine::Tweens::Rotate(t, {0, 0, -300}, duration, engine::RotateMode::WorldAxisAdd);
    }
    Sfx::Stop(SfxF::Load);
    const CastSounds s = CastSoundsFor(depth);
    Sfx::Play(SfxF::ReelCast, s.reelCastVolume);
    Sfx::Play(SfxF::RodWhip, s.rodWhipVolume, s.rodWhipPitch);
}

void FishingFx::HookIn() {
    // Set before the bounce starts, or FishingHook's bobbing would write the height at the same
    // time as the tween.
    CanMoveHookY = false;
    Sfx::Stop(SfxF::ReelCast);
    Sfx::Play(SfxF::HookIn);
    FishingHook* hook = hook_.Get();
    if (!hook) {
        // bounce would never report back without a hook, so the flag is released here.
        CanMoveHookY = true;
        return;
    }
    Particles::Play(ParticleId::WaterSplash, hook->WaterContact());
    // A deeper landing plunges further: a depth of value 2 gives (2 + 1) / 10 = 0.3.
    const float drop = static_cast<float>(static_cast<int>(FishingHelper::GetDepth(hook->X())) + 1) / 10;
    bounce(drop, 1, engine::Ease::OutElastic, [weak = weak_from_this()] {
        if (auto fx = weak.lock()) fx->CanMoveHookY = true;
    });
}

void FishingFx::HookOut(bool withCatch, bool catchLost, Catch* currCatch) {
    (void)currCatch;
    FishingHook* hook = hook_.Get();
    // Only an empty or broken-off hook flies back to rest. With a landed catch, FishingHook hides
    // it right after this call.
    if (hook && (!withCatch || catchLost)) {
        engine::Transform& t = hook->GetTransform();
        // A bounce may still be running on this transform and would compete with the flight for
        // its height.
        engine::Tweens::KillTarget(t);
        t.SetEulerAngles({0, 0, 0});
        engine::Tweens::Rotate(t, {0, 0, 300}, 1, engine::RotateMode::WorldAxisAdd);
        const float d = catchLost ? 1.3f : 0.7f;
        const engine::Vector2 rest = FishingData::HookDefaultPos;
        engine::Tweens::MoveX(t, rest.x, d).SetEase(engine::Ease::OutSine);
        engine::Ref<FishingHook> ref = hook_;
        // The two height tweens split the time d that the sideways move takes, so the hook rises 2
        // above its rest height, falls and arrives on both axes together: 0.65 s each way after a
        // lost catch, 0.35 s otherwise.
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::MoveY(t, rest.y + 2, d / 2).SetEase(engine::Ease::OutCubic))
            .Append(engine::Tweens::MoveY(t, rest.y, d / 2).SetEase(engine::Ease::InCubic))
            .SetLink(&hook->Owner())
            .OnComplete([ref] {
                // The hook stays visible until the flight is over.
                if (FishingHook* h = ref.Get()) h->Owner().SetActive(false);
            });
    }
    if (engine::ParticleSystem* skim = particleSkim_.Get()) skim->Stop();
    if (hook) {
        if (withCatch) Particles::Play(ParticleId::WaterSplashHuge, hook->WaterContact(), 0.25f);
        else Particles::Play(ParticleId::WaterSplash, hook->WaterContact());
    }
    Sfx::Play(SfxF::HookOut);
    Sfx::StopLoop(SfxF::CatchForcing, 0.12f);
    // Cleared along with the loop, so that the next forcing run starts the sound again.
    forcingLoop_ = false;
    if (withCatch) Sfx::Play(SfxF::CatchOut);
    if (catchLost) {
        Sfx::Play(SfxF::RopeBreak);
        Sfx::Play(SfxF::BiteFail);
    }
}

void FishingFx::ExhibFish(Catch* currCatch) {
    if (!currCatch) return;
    const int n = RewardLevel(currCatch->Data().Rarity);
    // Level 1 maps to MushyRewards1 itself, and levels 2 and 3 to the next two values, so those
    // three must stay consecutive in ParticleId.
    const auto id = static_cast<ParticleId>(static_cast<int>(ParticleId::MushyRewards1) + n - 1);
    Particles::Play(id, currCatch->GetTransform().Position());
    Sfx::Play(Rewards + std::to_string(n));
    if (RUzevivur::ZBAnimation* anim = currCatch->Anim()) anim->PulseSkeleton(engine::Color::White(), 0.75f, 0.5f);
}

void FishingFx::onActioninit() {
    RUzevivur::ZBAnimation* anim = heroAnim_.Get();
    // The event matters only in the struggle animation; there the first half of the progress plays
    // the reel and the second half the rod's creak.
    if (!anim || !anim->IsPlaying("fishingReelStruggle")) return;
    Sfx::Play(anim->Progress() > 0.5f ? SfxF::RodCreak : SfxF::Reel);
}

void FishingFx::RippleAndTrail(float reelSpeed, Catch* currCatch) {
    rippleDelayCnt_ += RUzevivur::ZBTime::DeltaTime();
    if (rippleDelayCnt_ < RippleDelay) return;
    // While the line is not being reeled in, about 15% of the tries still make a ripple, so a
    // resting float is not quite still.
    if (reelSpeed > 0 || engine::Random::Value() > 0.85f) {
        FishingHook* hook = hook_.Get();
        const float power = currCatch ? currCatch->Power() : 0;
        const float s = RippleScale(power, reelSpeed, engine::Random::Value());
        if (hook) {
            if (engine::ParticleSystem* ripple = Particles::Play(ParticleId::WaterRipple, hook->WaterContact()))
                RUzevivur::ZBExtParticleSystem::SetScale(*ripple, engine::Vector3{s, s, 0.2f});
        }
    }
    // Reset whether or not a ripple came, so a failed draw also waits the full delay.
    rippleDelayCnt_ = 0;
}

void FishingFx::Update(Catch* currCatch) {
    FishingHook* hook = hook_.Get();
    engine::ParticleSystem* skim = particleSkim_.Get();
    if (currCatch && currCatch->Forcing) {
        if (skim) {
            // Restarted only once it has died out, since playing it every frame would keep
            // resetting the effect; its position is still updated each frame.
            if (!skim->IsAlive()) {
                skim->Owner().SetActive(true);
                skim->Play();
            }
            if (hook) skim->GetTransform().SetPosition(hook->WaterContact());
        }
        if (!forcingLoop_) Sfx::PlayLoop(SfxF::CatchForcing, 0.3f);
        forcingLoop_ = true;
    } else {
        if (forcingLoop_) Sfx::StopLoop(SfxF::CatchForcing, 0.25f);
        forcingLoop_ = false;
        if (skim && skim->IsPlaying()) skim->Stop();
    }

    RUzevivur::ZBAnimation* anim = heroAnim_.Get();
    // Everything below depends on the hero's animation; the forcing effects above do not.
    if (!anim) return;
    if (!anim->IsPlaying("fishingReelStruggle")) {
        Sfx::Stop(SfxF::RopeWarning);
        Sfx::Stop(SfxF::Reel);
    }
    const bool reeling = anim->IsPlaying("fishingReel");
    // reelLoop_ holds the previous frame's state, so only a change starts or stops the sound.
    if (reeling && !reelLoop_) Sfx::PlayLoop(SfxF::ReelContinuous, 0.3f);
    if (!reeling && reelLoop_) Sfx::StopLoop(SfxF::ReelContinuous, 0.1f);
    reelLoop_ = reeling;

    auto line = line_.lock();
    // If the line is gone the ratio counts as 0, which also clears any red left on the rod.
    const float r = line ? line->TensionRatio() : 0;
    anim->FillSlot(RodSlot, {1, 0, 0, 1}, RodFill(r));
    if (line) {
        if (RUzevivur::LineDrawer* d = line->Drawer()) d->SetColor(LineColor(r));
    }
}

}  // namespace Fishing
