/*
 * Runs the hero's side of a cast as a state machine whose state is spread over the playing
 * animation, the hook's InWater flag and the struggling flag. On dry ground Update goes from idle
 * to load to cast; with the hook in the water it turns held input into reelSpeed and line tension,
 * then hands that speed to the hook. Control comes back through callbacks: the ends of animations,
 * events inside them, the hook leaving the water and the line breaking. The rod level has to be
 * set before Start, which builds the line from rodData and does not begin play without a rod.
 */
#include "fishing/HeroFishing.h"

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "fishing/Catch.h"
#include "fishing/FishingFx.h"
#include "fishing/FishingHook.h"
#include "fishing/Line.h"
#include "presentation/HeroBase.h"
#include "library/ZBInput.h"
#include "library/ZBTime.h"
#include "presentation/AnimHelper.h"
#include "presentation/LineDrawer.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Fishing::HeroFishing)
ENGINE_INJECT(Fishing::HeroFishing)

namespace Fishing {

using RUzevivur::ZBAnimation;

// Makes the hook here rather than in Start, so that others can reach it through Hook() and
// subscribe to its events before the hero starts. It stays inactive until it is used.
void HeroFishing::Init(engine::Ref<Hero::HeroBase> heroBase) {
    hero = heroBase;
    if (Hero::HeroBase* h = hero.Get()) {
        h->Display().Set(&GetTransform(), {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        h->debugID = "HeroFishing";
    }
    if (engine::SceneObject* o = engine::Instantiate(FishingHook::TemplatePath)) {
        hook_ = o->GetComponent<FishingHook>();
        o->SetActive(false);
    }
    Display().Set(nullptr, {FishingData::HeroPos.x, FishingData::HeroPos.y, 0}, {Scale, Scale, Scale}, 0, true);
}

// Null when the hero's model is absent, so callers test the result before playing anything.
ZBAnimation* HeroFishing::Anim() const {
    Hero::HeroBase* h = hero.Get();
    return h ? h->Anim() : nullptr;
}

// A level of 0 or less means no rod: rodData keeps its earlier values, and the checks on rodLevel
// keep them from being used.
void HeroFishing::SetRodLevel(int value) {
    rodLevel = value;
    if (value > 0) rodData = FishingData::GetRodData(value);
}

void HeroFishing::BitePrompt() {
    if (fx_) fx_->BitePrompt();
}

void HeroFishing::BiteFail() {
    if (fx_) fx_->BiteFail();
}

// The struggle does not begin here but when the "fishingBite" animation ends. Until then
// struggling stays false, while the tension is already back at zero for the new fish.
void HeroFishing::BiteSuccess(Catch* catchOn, int reflexLevel) {
    currCatch = catchOn;
    if (line_) line_->tension = 0;
    if (fx_) fx_->BiteSuccess(reflexLevel);
    if (ZBAnimation* anim = Anim()) {
        engine::Ref<HeroFishing> self(this);
        anim->Play("fishingBite", false, [self] {
            if (HeroFishing* h = self.Get()) h->startStruggle();
        });
    }
}

bool HeroFishing::InputDown() const {
    return engine::Input::GetMouseButtonDown(0) || RUzevivur::ZBInput::GetDown(InputIds::Fishing, true);
}

bool HeroFishing::InputHold() const {
    return engine::Input::GetMouseButton(0) || RUzevivur::ZBInput::GetHold(InputIds::Fishing, true);
}

// The order matters: the effects need the line, and the hook needs the effects. The line receives
// rodData at construction, so SetRodLevel must have run by now.
void HeroFishing::Start() {
    ZBBehaviour::Start();
    ZBAnimation* anim = Anim();
    engine::Ref<ZBAnimation> animRef(anim);
    line_ = std::make_shared<Line>(animRef, rodData);
    if (RUzevivur::LineDrawer* d = line_->Drawer()) d->SetActivated(rodLevel > 0);
    fx_ = FishingFx::Create(animRef, line_, hook_);
    if (FishingHook* h = hook_.Get()) {
        h->Set(animRef, fx_, rodLevel);
        h->ExitedWater.Add(this, &HeroFishing::onHookExitWater);
    }
    line_->Broke.Add(this, &HeroFishing::onLineBreak);

    if (!anim) return;
    anim->SetFromResources(Owner().Name(), Layer, SkeletonPath, &GetTransform(), false);
    engine::Ref<HeroFishing> self(this);
    anim->AddEventAction("fishingCatchOut", [self] {
        if (HeroFishing* h = self.Get()) h->onCatchOut();
    });
    anim->AddEventAction("fishingGrabCatch", [self] {
        if (HeroFishing* h = self.Get()) h->onGrabCatch();
    });
    anim->Fade(0, 1, 0.5f);
    Hero::HeroBase* h = hero.Get();
    const std::string melee = h && h->Skin() ? h->Skin()->CurrMeleePart() : std::string();
    anim->Play(RUzevivur::AnimHelper::TrySuffix(*anim, "idleFight", melee), true, {}, 0.75f);

    // started_ stays false on this path, which makes Update return at once; the idle animation set
    // above keeps playing.
    if (rodLevel <= 0) return;  // no rod: the hero just stands there
    started_ = true;
    engine::Transform& t = GetTransform();
    const engine::Vector3 origin = Display().PosOrigin();
    // The hero starts 3 units left of and 1 above the resting place and walks there in one second.
    // Casting becomes possible only when idleOff runs at the end, because Update starts a load
    // from the "fishingIdleOff" animation.
    t.SetLocalPosition(origin + engine::Vector3{-3, 1, 0});
    engine::Tweens::LocalMove(t, origin, 1).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (HeroFishing* hf = self.Get()) hf->idleOff();
    });
    anim->Play("walk", true, {}, 1.35f);
    const std::string rod = "Rod" + std::to_string(rodLevel);
    for (const std::string& slot : AnimationArmature::VizeArmature::FishingSkinSlots) anim->SetAttachementSafe(slot, rod);
}

// With the hook in the water the method returns early, so loading and casting cannot be reached
// until InWater is false again.
void HeroFishing::Update() {
    if (!started_ || rodLevel <= 0) return;
    ZBAnimation* anim = Anim();
    FishingHook* hook = hook_.Get();
    if (!anim || !hook || !line_ || !fx_) return;
    Catch* fish = currCatch.Get();

    // While the hook object is inactive the line ends at the hook bone of the hero's own skeleton
    // instead.
    line_->Draw(hook->Owner().ActiveInHierarchy() ? hook->LineContact() : anim->GetBonePos("FishingHook"));
    fx_->Update(fish);

    if (hook->InWater) {
        if (struggling) {
            manageReel("fishingReelStruggle", "fishingStruggle");
            if (Catch* c = currCatch.Get()) c->CheckHasForced(hook->X());
        } else {
            manageReel("fishingReel", "fishingIdleOn");
        }
        // Runs after manageReel, which has just switched back to "fishingStruggle" if the input
        // was released, so the tension starts to fall in the same frame.
        if (!InputDown() && anim->IsPlaying("fishingStruggle")) line_->DecreaseTension();
        hook->ManageMoveInWater(struggling, currCatch.Get(), reelSpeed);
        return;
    }

    // Compares only the start of the name, so any animation whose name begins with
    // "fishingIdleOff" allows a load.
    if (InputDown() && anim->CurrAnimID().rfind("fishingIdleOff", 0) == 0) {
        fx_->Load();
        anim->Play("fishingLoad", false);
    }
    // A release before RatioLoadMin does not cancel the load: it runs on to that point and then
    // casts at about the shortest distance. A full load casts even if the input is still held.
    if (anim->IsPlaying("fishingLoad") &&
        ((anim->Progress() >= FishingData::RatioLoadMin && !InputHold()) || anim->Progress() >= 1)) {
        cast();
    }
    // Keeps the landed fish on the hook tip bone as the animation lifts it out.
    if (fish && anim->IsPlaying("fishingOutCatch")) fish->GetTransform().SetPosition(anim->GetBonePos("FishingHookTip"));
}

void HeroFishing::cast() {
    ZBAnimation* anim = Anim();
    FishingHook* hook = hook_.Get();
    if (!anim || !hook) return;
    // Rescales the load so that RatioLoadMin gives 0 and a full load gives 1, the range CastX
    // expects.
    const float ratio = engine::math::InverseLerp(FishingData::RatioLoadMin, 1, anim->Progress());
    const float x = CastX(ratio, rodData);
    const engine::Vector3 tip = anim->GetBonePos("FishingRodTip");
    hook->Cast(x, ratio, {tip.x, tip.y});
    engine::Ref<HeroFishing> self(this);
    // The animation number is the depth's index plus one, so a landing point in depth 0 plays
    // "fishingCast1".
    anim->Play("fishingCast" + std::to_string(static_cast<int>(FishingHelper::GetDepth(x)) + 1), false, [self] {
        if (HeroFishing* h = self.Get()) h->idleOn();
    });
}

// A ratio of 0 lands 0.05 past the closest depth, and a ratio of 1 lands 1.25 past the position of
// the rod's deepest one (1.2 + 0.05). The clamp keeps other ratios within these ends.
float HeroFishing::CastX(float ratio, const RodDataStru& rod) {
    const float close = FishingData::DepthPos(Depth::Close);
    return close + engine::math::Clamp01(ratio) * (FishingData::DepthPos(rod.MaxDepth) + 1.2f - close) + 0.05f;
}

// animId is the reeling animation and callbackAnim the resting one it returns to. Update passes a
// different pair for a struggle and for an empty hook.
void HeroFishing::manageReel(const std::string& animId, const std::string& callbackAnim) {
    ZBAnimation* anim = Anim();
    if (!anim) return;
    if (!InputHold()) {
        if (anim->IsPlaying(animId)) anim->Play(callbackAnim, true);
        reelSpeed = 0;
        return;
    }
    // Reeling may start only from the resting animation or go on from itself, so holding the input
    // cannot cut short another one, such as the bite.
    if (!anim->IsPlaying(callbackAnim) && !anim->IsPlaying(animId)) return;
    // In a struggle the pull follows the progress of the current animation through the curve, so
    // it varies within a turn of the reel; an empty hook comes in at a constant speed.
    reelSpeed = struggling ? ReelPowerByTime.Evaluate(anim->Progress()) * rodData.ReelPower : rodData.ReelSpeedEmpty;
    anim->Play(animId, true);
    Catch* fish = currCatch.Get();
    if (struggling && fish) {
        // Only a forcing fish strains the line, in proportion to its speed. Reeling while it does
        // not force adds 0.
        const float s = fish->Forcing ? fish->CurrSpeed * FishingData::TensionIncreaseCoef : 0;
        line_->IncreaseTension(s * RUzevivur::ZBTime::SmoothScaled());
    }
}

void HeroFishing::startStruggle() {
    struggling = true;
    if (Catch* c = currCatch.Get()) c->StartStruggle();
    if (ZBAnimation* anim = Anim()) anim->Play("fishingStruggle", true);
}

// catchLost is tested first, so it decides the animation even if withCatch is also true. Clearing
// tension, struggling and reelSpeed here lets the next cast start afresh.
void HeroFishing::onHookExitWater(bool withCatch, bool catchLost) {
    if (ZBAnimation* anim = Anim()) {
        const char* out = catchLost ? "fishingOutLose" : withCatch ? "fishingOutCatch" : "fishingOut";
        engine::Ref<HeroFishing> self(this);
        anim->Play(out, false, [self] {
            if (HeroFishing* h = self.Get()) h->idleOff();
        });
    }
    if (line_) line_->tension = 0;
    if (Catch* c = currCatch.Get()) c->Stop();
    struggling = false;
    reelSpeed = 0;
}

void HeroFishing::onCatchOut() {
    if (Catch* c = currCatch.Get()) c->Appear();
}

void HeroFishing::onGrabCatch() {
    if (Catch* c = currCatch.Get()) c->Disappear();
}

// A break counts as a lost catch, hence withCatch false and catchLost true.
void HeroFishing::onLineBreak() {
    if (FishingHook* h = hook_.Get()) h->ExitWater(false, true, currCatch.Get());
}

void HeroFishing::idleOn() {
    if (ZBAnimation* anim = Anim()) anim->Play("fishingIdleOn", true);
}

void HeroFishing::idleOff() {
    if (ZBAnimation* anim = Anim()) anim->Play("fishingIdleOff", true);
}

// Both events hold handlers bound to this object, so they are removed before the base class tears
// it down.
void HeroFishing::OnDestroy() {
    if (FishingHook* h = hook_.Get()) h->ExitedWater.Remove(this, &HeroFishing::onHookExitWater);
    if (line_) line_->Broke.Remove(this, &HeroFishing::onLineBreak);
    ZBBehaviour::OnDestroy();
}

}  // namespace Fishing
