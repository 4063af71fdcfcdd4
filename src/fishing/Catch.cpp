/*
 * Drives a fish's pull as a chain of random periods. Set prepares the figure and draws the first
 * period at once, StartStruggle starts the timer, and the timer's OnIncrease then calls
 * computeSpeed for each further period. computeSpeed only picks NextSpeed and a step size;
 * FixedUpdate moves CurrSpeed toward it while stepOn_ is true. Stop clears that flag, so a stopped
 * fish needs another Set before its speed changes again.
 */
#include "fishing/Catch.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/Timer.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Fishing::Catch)
ENGINE_INJECT(Fishing::Catch)

namespace Fishing {

namespace {
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void Catch::Init(engine::Ref<RUzevivur::Timer> timer, engine::Ref<RUzevivur::ZBAnimation> anim) {
    timer_ = timer;
    anim_ = anim;
    if (RUzevivur::Timer* t = timer_.Get()) t->Set(&GetTransform(), 2, -1, 0);
}

void Catch::Awake() {
    ZBBehaviour::Awake();
    scaleOrigin_ = GetTransform().LocalScale();
}

void Catch::Start() {
    ZBBehaviour::Start();
    // The flag keeps the handler from being added twice, which would draw two periods on each
    // loop. OnDestroy removes it again.
    if (RUzevivur::Timer* t = timer_.Get(); t && !subscribed_) {
        t->OnIncrease.Add(this, &Catch::computeSpeed);
        subscribed_ = true;
    }
}

void Catch::Set(CatchId id, CatchDataStru data, float speedMalus) {
    id_ = id;
    data_ = data;
    speedMalus_ = speedMalus;
    forcingChance_.Reset();
    forcingChance_.IncreaseChance(FirstPeriodBonus);

    engine::Transform& t = GetTransform();
    // Disappear leaves the scale at 0.05, so a reused fish must get back the scale saved in Awake.
    t.SetLocalScale(scaleOrigin_);
    t.SetEulerAngles({0, 0, 90});

    if (RUzevivur::ZBAnimation* anim = anim_.Get()) {
        const std::string name(engine::Str(id));
        anim->SetFromResources("Fish " + name, "agent top", "Animation/Fish/" + name + "/" + name + "_SkeletonData",
                               &t);
        anim->SetAlpha(0);
        anim->GetTransform().SetLocalEulerAngles({0, 0, 0});
        anim->GetTransform().SetLocalScale(FigureScale);
    }
    stepOn_ = true;
    computeSpeed();
}

void Catch::StartStruggle() {
    if (RUzevivur::Timer* t = timer_.Get()) t->start();
}

void Catch::computeSpeed() {
    Forcing = forcingChance_.Try();
    float interval;
    if (Forcing) {
        ++timeForced_;
        interval = engine::Random::Range(0.65f, 0.9f);
        NextSpeed = Power();
    } else {
        interval = engine::Random::Range(1.1f, 2.3f);
        NextSpeed = engine::Random::Range(-Power(), Power()) * 0.2f * speedMalus_;
    }
    if (RUzevivur::Timer* t = timer_.Get()) t->SetInterval(interval);
    // The step covers the gap in 24 * interval fixed steps, 40% of the period at 60 steps a
    // second. From 0 to 5 over 0.75 s it is 5 * 2.5 / 45, about 0.28, so the target is reached
    // after 18 steps.
    speedVariationRate_ = std::fabs(NextSpeed - CurrSpeed) * 2.5f / (interval * 60);
}

void Catch::FixedUpdate() {
    RUzevivur::Timer* t = timer_.Get();
    if (!stepOn_ || !t || t->Interval() == 0 || speedVariationRate_ <= 0) return;
    CurrSpeed = MoveTowards(CurrSpeed, NextSpeed, speedVariationRate_);
}

void Catch::CheckHasForced(float hookPos) {
    // A run already under way is left alone, and so is a fish that has forced twice or more.
    if (Forcing || timeForced_ > 1 || hookPos >= FishingData::DepthPos(Depth::Close)) return;
    forcingChance_.IncreaseChance(BoltBonus);
    computeSpeed();
}

void Catch::Stop() {
    if (RUzevivur::Timer* t = timer_.Get()) t->Stop();
    stepOn_ = false;
    Forcing = false;
    CurrSpeed = NextSpeed = 0;
    speedMalus_ = 1;
    timeForced_ = 0;
}

void Catch::Appear() {
    RUzevivur::ZBAnimation* anim = anim_.Get();
    if (anim) {
        anim->SetAlpha(1);
        anim->Play("swim", false);
        anim->Queue("idle", true);
    }
    engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles({0, 0, -90});
    engine::Tweens::PunchRotation(t, {0, 0, 40}, 1.35f, 10, 1);
}

void Catch::Disappear() {
    Stop();
    // The callback holds its own handle on the figure instead of this object, so it can run after
    // the Catch is gone.
    engine::Ref<RUzevivur::ZBAnimation> anim = anim_;
    engine::Tweens::Scale(GetTransform(), 0.05f, 0.3f).OnComplete([anim] {
        if (RUzevivur::ZBAnimation* a = anim.Get()) a->SetAlpha(0);
    });
}

void Catch::OnDestroy() {
    if (RUzevivur::Timer* t = timer_.Get()) {
        t->Stop();
        t->OnIncrease.Remove(this, &Catch::computeSpeed);
    }
    ZBBehaviour::OnDestroy();
}

}  // namespace Fishing
