#pragma once
// TrainingMagic: the magic drill. The hero conjures a ball of light that follows the pointer;
// patterns of targets pop up around the middle of the screen, one pattern per wave, and the player
// steers the ball through every target of the wave before the ball's life runs out. A wave ends
// when its last target is hit (the ball is renewed, the next wave comes) or in a miss (the field
// is cleared and the waves start again).

#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/di/Injection.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Couple.h"
#include "library/Pool.h"
#include "training/TargetChaser.h"
#include "training/TargetGravity.h"
#include "training/TargetMagic.h"
#include "training/TargetMagicFill.h"
#include "training/TargetRing.h"
#include "training/TrainingManager.h"
#include "training/WaveSystemWait.h"
#include "training/WispcraftBall.h"

namespace Hero {
class HeroMagic;
}

namespace Training {

using RUzevivur::Couple;

class TrainingMagic : public TrainingManager {
    ENGINE_TYPE(TrainingMagic, TrainingManager)
public:
    enum class WaveType {
        StillCircle = 0, StillCross = 1, StillLine = 2, StillLineDouble = 3, StillLineTriple = 4, GravityCurve = 5,
        GravityRifleHor = 6, GravityRifleVer = 7, GravitySimple = 8, StarCircle = 9, StarLineDouble = 10,
        RingCircle = 11, RingCross = 12, RingLine = 13, RingLineFlat = 14, RingLineDouble = 15, RingLineTriple = 16,
        RingRandom = 17, Mashup1 = 18, Mashup2 = 19, Mashup3 = 20, Mashup4 = 21
    };
    ENGINE_ENUM_NAMES_IN_CLASS(WaveType, StillCircle, StillCross, StillLine, StillLineDouble, StillLineTriple,
                               GravityCurve, GravityRifleHor, GravityRifleVer, GravitySimple, StarCircle,
                               StarLineDouble, RingCircle, RingCross, RingLine, RingLineFlat, RingLineDouble,
                               RingLineTriple, RingRandom, Mashup1, Mashup2, Mashup3, Mashup4)

    static constexpr float SpawnIntervalDiv = 10;
    static constexpr float WaitingTime = 0.4f;
    /// The "random" sentinel of line and target angles.
    static constexpr float AngleRandom = -999;
    static constexpr float ParalaxRatio = 0.1f;

    std::vector<engine::AnimationCurve> applesCurves;
    engine::Ref<RUzevivur::ZBBehaviour> targetContainer;
    static void Reflect(engine::TypeBuilder<TrainingMagic>& t);

    void Init(engine::Ref<Hero::HeroMagic> heroMagic, RUzevivur::Pool<TargetMagic>* stillPool,
              RUzevivur::Pool<TargetMagicFill>* fillPool, RUzevivur::Pool<TargetStar>* starPool,
              RUzevivur::Pool<TargetGravity>* gravityPool, RUzevivur::Pool<TargetRing>* ringPool,
              RUzevivur::Pool<Bumper>* bumperPool, RUzevivur::Pool<TargetChaser>* chaserPool,
              std::shared_ptr<TargetMagic::Factory> stillFact, std::shared_ptr<TargetMagicFill::FactoryMagicFill> fillFact,
              std::shared_ptr<TargetStar::FactoryStar> starFact, std::shared_ptr<TargetGravity::FactoryGravity> gravityFact,
              std::shared_ptr<TargetRing::FactoryRing> ringFact, std::shared_ptr<Bumper::Factory> bumperFact,
              std::shared_ptr<TargetChaser::FactoryChaser> chaserFact);

    /// The running drill; empty once its scene is gone.
    static TrainingMagic* Instance() { return instance_.Get(); }

    void Miss() override;
    void start() override;
    void stop() override;
    void updateNoMistake() override;

    // The patterns, each laying out one wave's targets (public so that their layouts can be checked).
    void circle(TargetType type, Couple nbLimit, float radius, engine::Vector2 origin);
    void cross(TargetType type, float spacingCoef);
    void line(TargetType type, Couple nbLimit, float lineAngle, engine::Vector2 origin, bool star, float targetAngle,
              float intervalCoef);
    void lineDouble(TargetType type);
    void lineTriple(TargetType type);
    void gravityCurve(bool widthStar);
    void gravityVerticalRifle(int nbAdd, bool widthStar);
    void gravitySimple(Couple nbLimit, bool widthStar);
    void gravityHorizontalRifle(int nbAdd, bool widthStar);
    void random(TargetType type, Couple nbLimit);
    void mashup();

    TargetBase* createTarget(TargetType type, engine::Vector3 pos, float delay, float angle);
    void forgetTarget(TargetBase* target);
    void forgetAllTarget();

    WaveSystemWait<WaveType, TargetBase>* Wave() const { return wave_.get(); }
    Hero::HeroMagic* HeroFigure() const { return heroMagic.Get(); }
    WispcraftBall* Ball() const;
    RUzevivur::Pool<TargetMagic>* StillPool() const { return stillPool; }
    RUzevivur::Pool<TargetRing>* RingPool() const { return ringPool; }
    RUzevivur::Pool<TargetStar>* StarPool() const { return starPool; }
    RUzevivur::Pool<TargetGravity>* GravityPool() const { return gravityPool; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void addWaveData();
    void onTargetGetScored(TargetBase* target, bool star, float starScale);
    void onTargetMiss();
    void onBallDie();
    void subscribe(bool on);
    int countFrom(Couple nbLimit, float ratio) const;
    engine::Vector2 extents() const;

    static inline engine::Ref<TrainingMagic> instance_;
    std::unique_ptr<WaveSystemWait<WaveType, TargetBase>> wave_;
    /// The wave's members a miss makes disappear, copied into a list kept between misses (room
    /// for as many as the wave's own list has).
    std::vector<engine::Ref<TargetBase>> disappearing_;
    engine::Ref<Hero::HeroMagic> heroMagic;
    // Filled as the drill starts to the most targets of their kind the busiest waves hold at once,
    // the dying ones still fading included (designer values, read off the busiest run); the fill,
    // bumper and chaser targets come in no wave of the table and are made when asked for.
    static constexpr size_t StillPeak = 14, RingPeak = 14, GravityPeak = 8, StarPeak = 6;
    RUzevivur::Pool<TargetMagic>* stillPool = nullptr;
    RUzevivur::Pool<TargetMagicFill>* fillPool = nullptr;
    RUzevivur::Pool<TargetStar>* starPool = nullptr;
    RUzevivur::Pool<TargetGravity>* gravityPool = nullptr;
    RUzevivur::Pool<TargetRing>* ringPool = nullptr;
    RUzevivur::Pool<Bumper>* bumperPool = nullptr;
    RUzevivur::Pool<TargetChaser>* chaserPool = nullptr;
    bool subscribed_ = false;
};

}  // namespace Training
