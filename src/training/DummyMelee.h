#pragma once
// DummyMelee: a pop-up practice dummy of the melee drill. It rises beside the hero and sinks back;
// now and then it is a trainer dummy, tinted red, never twice in a row. A swing while it stands
// in reach hits it on the head (a star) or the body. The drill's waves, as designed, place none.

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/ShortId.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {
class ZBAnimation;
}

namespace Training {

class DummyMelee : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(DummyMelee, RUzevivur::ZBBehaviour)
public:
    static constexpr float TrainerChance = 0.12f;
    static bool LastWasTrainer() { return lastWasTrainer_; }
    static void SetLastWasTrainer(bool v) { lastWasTrainer_ = v; }

    const RUzevivur::Couple LimitHitY{-8.2f, -5.78f};
    const RUzevivur::Couple LimitStarY{-8.2f, -7.2f};
    const RUzevivur::Couple Pos{-10, -6};

    void Set(engine::Transform* parent, bool left);
    void Spawn(float difficulty);
    bool TryHit();
    /// Its world height lies in the star band.
    bool StarHit() const;
    bool Left() const { return left_; }
    bool IsTrainer() const { return isTrainer_; }

protected:
    void Awake() override;

private:
    engine::ShortId TweenId() const { return {"DummyMeleeTween", InstanceId()}; }

    static inline engine::RunVar<bool> lastWasTrainer_{false};
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    bool hasBeenHit_ = false;
    bool left_ = false;
    bool isTrainer_ = false;
};

}  // namespace Training
