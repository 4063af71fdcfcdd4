#pragma once
// HeroTraining: the base of a drill's hero figure. It hangs the hero's model under the drill,
// plays the fighting idle of the weapon in hand, reacts to hits, switches the drill's equipment
// on and off (exactly once each way) and hides or parks the figure when the drill ends.
// Trainer: the base of the trainer figure: it loads the trainer's skeleton, sets the mixes the
// drills need and idles.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

class TrainingSettings;
namespace RUzevivur {
class ZBAnimation;
}
namespace AnimationArmature {
class VizeSkin;
}

namespace Hero {

class HeroBase;

class HeroTraining : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroTraining, RUzevivur::ZBBehaviour)
public:
    /// Where a parked figure waits, out of view.
    static constexpr engine::Vector3 ParkedPos{-20, 20, 0};

    void Init(engine::Ref<HeroBase> hero, engine::Ref<TrainingSettings> settings);

    virtual void GetHit(bool rotate, bool readAnimation);
    virtual void idle();
    virtual void setSkin() {}
    virtual void setSkinBackToNormal() {}
    virtual void SetActive(bool active, bool onlyHideFix);

    HeroBase* GetHero() const { return hero.Get(); }
    RUzevivur::ZBAnimation* Anim() const;
    AnimationArmature::VizeSkin* Skin() const;
    /// The spot of hit effects: 2.34 scaled units above the figure's position.
    engine::Vector3 Center() const;
    std::string idleAnimId() const;
    bool Activated() const { return activated; }

protected:
    /// Puts the hero's best owned sword in hand (a hero without one keeps the weapon it holds);
    /// releaseSword gives the usual weapon back.
    void holdBestSword();
    void releaseSword();

    engine::Ref<HeroBase> hero;
    engine::Ref<TrainingSettings> settings;
    bool activated = false;

private:
    bool swordSet_ = false;
};

}  // namespace Hero

namespace Training {

class Trainer : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(Trainer, RUzevivur::ZBBehaviour)
public:
    void Init(engine::Ref<RUzevivur::ZBAnimation> anim);
    virtual void Idle();
    RUzevivur::ZBAnimation* Anim() const { return anim.Get(); }

protected:
    void Start() override;
    engine::Ref<RUzevivur::ZBAnimation> anim;
};

}  // namespace Training
