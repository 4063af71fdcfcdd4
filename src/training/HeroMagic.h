#pragma once
// HeroMagic: the hero of the magic drill. It owns the ball, conjures it at the pointer when a wave
// begins and the ball is not alive, holds its best staff while the drill runs, and flourishes its
// cast when the player swings the pointer up or down.

#include "engine/core/Ref.h"
#include "training/HeroTraining.h"

namespace Training {
class WispcraftBall;
}

namespace Hero {

class HeroMagic : public HeroTraining {
    ENGINE_TYPE(HeroMagic, HeroTraining)
public:
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";
    /// The vertical pointer swing (axis units) that plays the cast flourish.
    static constexpr float SwingMin = 0.5f;

    void Init(engine::Ref<Training::WispcraftBall> ball);
    Training::WispcraftBall* Ball() const { return ball.Get(); }

    void TryCast();
    void idle() override;
    void setSkin() override;
    void setSkinBackToNormal() override;
    /// The flourish for a vertical swing of `axis`: "trainCastUp", "trainCastDown" or none.
    static const char* CastFor(float axis);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<Training::WispcraftBall> ball;
    bool weaponSet_ = false;
};

}  // namespace Hero
