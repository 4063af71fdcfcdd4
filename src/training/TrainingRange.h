#pragma once
// TrainingRange: the range drill. Targets pop up at depth in a field seen in perspective, stand,
// roll, rise on poles or spin; the player shoots them with the bow. A hit scores (a centre hit or
// a pierce is a star, anything else ends the star combo); a target left alone expires, which is a
// miss and clears the whole wave. Coins thrown up between waves can be juggled.

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/di/Injection.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Maths.h"
#include "library/Pool.h"
#include "training/TargetCoin.h"
#include "training/TargetDummy.h"
#include "training/TargetRange.h"
#include "training/TrainingManager.h"
#include "training/WaveSystemWait.h"

namespace RUzevivur {
class FollowMouse;
}
namespace Hero {
class HeroBow;
}

namespace Training {

class TrainingRange : public TrainingManager {
    ENGINE_TYPE(TrainingRange, TrainingManager)
public:
    enum class WaveType { Ground = 0, Dummy = 1, Extent = 2, Roll = 3, Oscilate = 4, Rotate = 5, RotateOscilate = 6 };
    ENGINE_ENUM_NAMES_IN_CLASS(WaveType, Ground, Dummy, Extent, Roll, Oscilate, Rotate, RotateOscilate)

    static constexpr float WaveWaitingTime = 0.4f;
    static constexpr float CoinInterlude = 5;
    static constexpr float BurstStep = 0.12f;
    static constexpr float ParalaxRatio = 0.1f;

    engine::AnimationCurve sizeByDepth = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::SceneObject> limitBotR, limitBotL, limitTopL, limitTopR;
    engine::Ref<RUzevivur::ZBBehaviour> arrowContainer;
    engine::Ref<RUzevivur::ZBBehaviour> targetContainer;
    static void Reflect(engine::TypeBuilder<TrainingRange>& t);

    void Init(engine::Ref<Hero::HeroBow> heroBow, engine::Id<"crosshair", engine::Ref<RUzevivur::FollowMouse>> crosshair,
              RUzevivur::Pool<TargetGround>* groundPool, RUzevivur::Pool<TargetCoin>* coinPool,
              RUzevivur::Pool<TargetDummy>* dummyPool, RUzevivur::Pool<TargetExtent>* extentPool,
              RUzevivur::Pool<TargetRotate>* rotatePool, RUzevivur::Pool<TargetRoll>* rollPool,
              std::shared_ptr<TargetGround::Factory> groundFact, std::shared_ptr<TargetCoin::Factory> coinFact,
              std::shared_ptr<TargetDummy::Factory> dummyFact, std::shared_ptr<TargetExtent::Factory> extentFact,
              std::shared_ptr<TargetRotate::Factory> rotateFact, std::shared_ptr<TargetRoll::Factory> rollFact);

    void createWave(int nbMin, int nbMaxInBurst);
    TargetBase* createTarget(TargetType type, float delay);
    void forgetTarget(TargetBase& target);
    void forgetAllTarget();
    void OnTargetGetScored(TargetBase* target, bool star, float starScale);

    void Miss() override;
    void Score(bool star, engine::Vector3 starPos, float starScale) override;
    void start() override;
    void stop() override;

    WaveSystemWait<WaveType, TargetBase>* Wave() const { return wave_.get(); }
    Hero::HeroBow* Bow() const { return heroBow_.Get(); }
    RUzevivur::FollowMouse* Crosshair() const { return crosshair_.Get(); }
    RUzevivur::ComplexRandom& CoinChance() { return coinChance; }
    RUzevivur::Pool<TargetCoin>* CoinPool() const { return coinPool; }
    /// Every target every pool has made, coins first (tests walk them).
    std::vector<TargetBase*> AllTargets() const;
    /// The same into `out`, in the room it has (a caller that asks every frame).
    void AllTargets(std::vector<TargetBase*>& out) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void addWaveData();
    void setCursor(bool visible);
    /// The bow, the crosshair and the field's backdrop, shown only during a run.
    void setShown(bool shown);
    template <typename F>
    void forEachTarget(F&& f) const;

    RUzevivur::ComplexRandom coinChance{20, 10, 100};
    std::unique_ptr<WaveSystemWait<WaveType, TargetBase>> wave_;
    /// The wave's members a miss makes disappear, copied into a list kept between misses.
    std::vector<engine::Ref<TargetBase>> disappearing_;
    engine::Ref<Hero::HeroBow> heroBow_;
    engine::Ref<RUzevivur::FollowMouse> crosshair_;
    // Pools are services of the scene's container: they outlive the drill. Each is filled as the
    // drill starts to the most targets of its kind the busiest waves hold at once, the dying ones
    // still fading included (designer values, read off the busiest run), so that no wave makes one.
    static constexpr size_t CoinPeak = 4, DummyPeak = 14, GroundPeak = 20, ExtentPeak = 5, RotatePeak = 20, RollPeak = 8;
    RUzevivur::Pool<TargetCoin>* coinPool = nullptr;
    RUzevivur::Pool<TargetDummy>* dummyPool = nullptr;
    RUzevivur::Pool<TargetGround>* groundPool = nullptr;
    RUzevivur::Pool<TargetExtent>* extentPool = nullptr;
    RUzevivur::Pool<TargetRotate>* rotatePool = nullptr;
    RUzevivur::Pool<TargetRoll>* rollPool = nullptr;
};

}  // namespace Training
