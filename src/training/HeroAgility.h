#pragma once
// HeroAgility: the hero of the agility drill. The direction keys (or the on-screen pad) dodge:
// Up jumps over a low blow ("dodgeDown"), Down ducks under a high one ("dodgeUp"), the key away
// from the trainer steps back from anything but a straight thrust ("dodgeFront"); the key toward
// the trainer does nothing. After a counter prompt it strikes the trainer and steps back.

#include <string>

#include "engine/core/Ref.h"
#include "training/HeroTraining.h"

namespace Hero {

class HeroAgility : public HeroTraining {
    ENGINE_TYPE(HeroAgility, HeroTraining)
public:
    static constexpr float OffsetAttackX = 2.4f;
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";

    /// The trainer is on the hero's left.
    bool switched = false;
    /// The speed of the dodges.
    float timeScale = 1.3f;
    bool Dodging = false;

    /// How far (0 to 1) the current animation has run.
    float AnimProgress() const;
    /// The current animation's name without its "dodge" prefix: "Front", "Down" or "Up" in a dodge.
    std::string DodgeDirection() const;

    void Attack();
    void Switch(bool switched);
    void OnDogeUp();
    void OnDogeDown();
    void OnDogeLeft();
    void OnDogeRight();

    /// A hit cuts any dodge under way: it no longer counts.
    void GetHit(bool rotate, bool readAnimation) override;
    void setSkin() override;
    void setSkinBackToNormal() override;

protected:
    void Start() override;
    void Update() override;

private:
    void dodge(const std::string& name);
    /// Runs `f` only while the current animation may be cut.
    template <typename F>
    void whenCuttable(F f);

    bool returning_ = false;
};

}  // namespace Hero
