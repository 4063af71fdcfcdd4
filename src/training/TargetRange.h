#pragma once
// TargetRange: a range target placed and scaled in the depth field seen in perspective: a far
// target is smaller, stands higher and keeps closer to the middle than a near one.
// TargetGround: the plain target on a stand, the base of the range's moving targets; a hit near
// its centre is a star.

#include "engine/core/ShortId.h"
#include "engine/di/DiContainer.h"
#include "library/Couple.h"
#include "training/TargetBase.h"

namespace Training {

class TargetRange : public TargetBase {
    ENGINE_TYPE(TargetRange, TargetBase)
public:
    RUzevivur::Couple XSpawnArea() const { return xSpawnArea_; }
    RUzevivur::Couple YSpawnArea() const { return ySpawnArea_; }
    /// Also makes the target's depth the first time (a pool's fill resets each new target, so a
    /// spawn only gives the depth its limits).
    IPoolable* Reset() override;

protected:
    void setScale() override;
    void setPosition() override;

    RUzevivur::Couple xSpawnArea_;
    RUzevivur::Couple ySpawnArea_;

private:
    /// A depth over the figure, or over the sprites without one, unless the one made still fits.
    void makeDepth();

    const RUzevivur::Depth* madeDepth_ = nullptr;  // the depth makeDepth made, reused at each spawn
    bool madeDepthOfFigure_ = false;
};

class TargetGround : public TargetRange {
    ENGINE_TYPE(TargetGround, TargetRange)
public:
    class Factory : public engine::Factory<TargetGround> {};
public:
    static constexpr const char* Template = "Training/Elements/TargetGround";
    /// The world position of the target's sprite (its own position without one).
    engine::Vector3 Center() const;
    engine::Vector3 GetStarPos() override { return Center(); }
    /// The radius of its star circle at its scale.
    float StarRadius() const;

protected:
    void displayHitFx(engine::Vector3 pos) override;
    void displaySpawn() override;
    bool getStarHit(engine::Vector3 pos, engine::Collider2D* coll) override;
    /// Grows from a quarter of its scale to its scale (out-back).
    void growIn();
    /// growIn, while the child "SpritePivot" grows from half its size (out-bounce).
    void growInWithPivot();
};

/// A disc on a pole: it rises and sinks on its pole (Extent) or swings about its axis (Oscilate).
class TargetExtent : public TargetGround {
    ENGINE_TYPE(TargetExtent, TargetGround)
public:
    class Factory : public engine::Factory<TargetExtent> {};
public:
    static constexpr const char* Template = "Training/Elements/TargetExtent";
    static constexpr float ExtentDuration = 1;
    static constexpr float OscilationDuration = 2;
    static constexpr float ExtentOscilateMin = 0.4f;
    static constexpr float ExtentMoveMin = 0.6f;

    RUzevivur::Couple OscilationMinMax{60, 85};
    RUzevivur::Couple TargetPosY{2.3f, 6.43f};
    RUzevivur::Couple BarScaleLimit{0.05f, 1.2f};
    engine::AnimationCurve* easeExtent = nullptr;  // the template's; linear without one
    engine::AnimationCurve* easeOscilate = nullptr;

    TargetExtent* SetMove(TargetType type, float randAngleValue, float difficulty);
    void setExtent(float ratio);
    IPoolable* Reset() override;

protected:
    void Awake() override;
    void displaySpawn() override;
    void killMoveTween() override;

private:
    engine::ShortId moveId() const { return {"TargetExtentMove", InstanceId()}; }
    engine::Transform* bar_ = nullptr;  // children: live as long as the target
    engine::Transform* disc_ = nullptr;
    engine::Transform* axis_ = nullptr;
};

/// A target on wheels that crosses its lane, reaching the far end as its warning runs out.
class TargetRoll : public TargetGround {
    ENGINE_TYPE(TargetRoll, TargetGround)
public:
    class Factory : public engine::Factory<TargetRoll> {};
public:
    static constexpr const char* Template = "Training/Elements/TargetRoll";
    static constexpr float WheelTurn = -1200;

    int Direction() const { return direction_; }

protected:
    void Awake() override;
    void displaySpawn() override { growIn(); }
    void killMoveTween() override;
    void setPosition() override;

private:
    engine::ShortId moveId() const { return {"TargetRollMove", InstanceId()}; }
    engine::Transform* wheel1_ = nullptr;  // children "Wheel1" and "Wheel2"
    engine::Transform* wheel2_ = nullptr;
    int direction_ = 1;
};

/// A disc turning on an arm (Rotate), the arm swinging as well (RotateOscilate).
class TargetRotate : public TargetGround {
    ENGINE_TYPE(TargetRotate, TargetGround)
public:
    class Factory : public engine::Factory<TargetRotate> {};
public:
    static constexpr const char* Template = "Training/Elements/TargetRotate";

    RUzevivur::Couple RotateDuration{3.4f, 2};
    engine::AnimationCurve* easeOscilate = nullptr;  // the template's; linear without one

    TargetRotate* SetMove(TargetType type, float difficulty);
    IPoolable* Reset() override;
    /// Seconds per turn of the last SetMove.
    float TurnDuration() const { return turnDuration_; }

protected:
    void Awake() override;
    void displaySpawn() override { growInWithPivot(); }
    void killMoveTween() override;

private:
    engine::ShortId moveId() const { return {"TargetRotateMove", InstanceId()}; }
    engine::Transform* axis1_ = nullptr;  // children "Axis1" (swing) and "Axis2" (turn)
    engine::Transform* axis2_ = nullptr;
    float turnDuration_ = 0;
};

}  // namespace Training
