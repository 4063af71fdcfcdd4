#pragma once
// HeroFishing: the hero on the bank. It shows the hero with the owned rod, turns the "Fishing"
// input into loading and casting, reels the hook in (faster or slower along the reeling
// animation when a fish is on), feeds the line's tension while a forcing fish is reeled against
// and plays the fishing animations in answer to the hook and the bite. It owns the hook, the
// line and the effects.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "state/FishingData.h"
#include "library/ZBBehaviour.h"

namespace Hero {
class HeroBase;
}
namespace RUzevivur {
class ZBAnimation;
}

namespace Fishing {

class Catch;
class FishingFx;
class FishingHook;
class Line;

class HeroFishing : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroFishing, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";
    static constexpr const char* Layer = "fighters";
    static constexpr float Scale = 0.45f;

    /// Injection: the hero's model; the hook is made here, inactive.
    void Init(engine::Ref<Hero::HeroBase> heroBase);

    void SetRodLevel(int value);
    int RodLevel() const { return rodLevel; }
    const RodDataStru& RodData() const { return rodData; }
    void BitePrompt();
    void BiteFail();
    void BiteSuccess(Catch* currCatch, int reflexLevel);

    engine::AnimationCurve ReelPowerByTime = engine::AnimationCurve::Constant(0, 1, 1);
    FishingHook* Hook() const { return hook_.Get(); }
    FishingFx* Fx() const { return fx_.get(); }
    Line* GetLine() const { return line_.get(); }
    Catch* CurrCatch() const { return currCatch.Get(); }
    RUzevivur::ZBAnimation* Anim() const;
    Hero::HeroBase* Hero() const { return hero.Get(); }
    float ReelSpeed() const { return reelSpeed; }
    bool Struggling() const { return struggling; }

    /// Where a cast lands: from just past the closest depth at a quarter of the load to 1.2
    /// beyond the rod's deepest depth at its end.
    static float CastX(float ratio, const RodDataStru& rod);

    bool InputDown() const;
    bool InputHold() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void startStruggle();
    void idleOn();
    void idleOff();
    void onCatchOut();
    void onGrabCatch();
    void onHookExitWater(bool withCatch, bool catchLost);
    void onLineBreak();
    void manageReel(const std::string& animId, const std::string& callbackAnim);
    void cast();

    engine::Ref<Hero::HeroBase> hero;
    int rodLevel = 0;
    RodDataStru rodData;
    std::shared_ptr<Line> line_;
    std::shared_ptr<FishingFx> fx_;
    engine::Ref<FishingHook> hook_;
    float reelSpeed = 0;
    bool struggling = false;
    bool started_ = false;
    engine::Ref<Catch> currCatch;
};

}  // namespace Fishing
