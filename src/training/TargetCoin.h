#pragma once
// TargetCoin: a coin thrown up from the bottom of the screen and juggled with arrows. Every hit is
// a star and throws it up again, away from the side it was hit on; it never expires, and falling
// out below the screen is no miss.

#include "training/TargetRange.h"

namespace Training {

class TargetCoin : public TargetRange {
    ENGINE_TYPE(TargetCoin, TargetRange)
public:
    class Factory : public engine::Factory<TargetCoin> {};
public:
    static constexpr const char* Template = "Training/Elements/TargetCoin";
    static constexpr float Height = 0.45f;
    static constexpr float BounceXCoef = 6;

    IPoolable* Reset() override;
    /// A hit keeps the coin live: it scores, bounces and may be hit again.
    void GetHit(engine::Vector3 pos, engine::Collider2D* coll) override;
    engine::Vector3 GetStarPos() override;
    void bounce(float forceX, float forceCoefY, int rotateDirection, bool withScale);

    int NbHit() const { return nbHit_; }
    float RotateSpeed() const { return rotateSpeed_; }

protected:
    void Awake() override;
    void Update() override;
    void displayHitFx(engine::Vector3 pos) override;
    void displaySpawn() override {}
    void displayWarning() override {}
    void spawn() override;

private:
    int nbHit_ = 0;
    float rotateSpeed_ = 0;
    float scalingSpeed_ = 0;
    float scaleOrigin_ = 1;
};

}  // namespace Training
