#pragma once
// TrainingDefense: the defense drill. Apples, shurikens and stars fly in from a circle around the
// hero, at random or in spirals; the shield the player turns with the mouse blocks them. A blocked
// projectile scores, one that reaches the hero is a miss, except a star, which is to be let
// through (blocking it breaks the star combo). ProjectileDefenseSpawner launches the projectiles.

#include <memory>

#include "engine/core/Enum.h"
#include "engine/di/Injection.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Pool.h"
#include "library/Projectile.h"
#include "training/ProjectileData.h"
#include "training/ProjectileSpawner.h"
#include "training/TrainingManager.h"
#include "training/WaveSystem.h"

namespace RUzevivur {
class Timer;
}
namespace Hero {
class HeroDefense;
}

namespace Training {

class ProjectileDefenseSpawner : public ProjectileSpawner {
public:
    static constexpr float ProjDefenseScale = 1;
    static constexpr float NormalSpeed = 8;
    static constexpr float FastSpeed = 11;

    RUzevivur::Projectile* Spawn(const ProjDataStru& projData, engine::Vector3 target, float angle, bool inSequence);
    static float SpeedOf(ProjId id) { return id == ProjId::Knife || id == ProjId::Shuriken ? FastSpeed : NormalSpeed; }
};

class TrainingDefense : public TrainingManager {
    ENGINE_TYPE(TrainingDefense, TrainingManager)
public:
    enum class WaveType {
        Random = 0, RandomRifle = 1, Fast90 = 2, Fast180 = 3, Spirale = 4, SpiraleBroken = 5, SpiralLarge = 6,
        SpiralSmall = 7, SpiralFast = 8
    };
    ENGINE_ENUM_NAMES_IN_CLASS(WaveType, Random, RandomRifle, Fast90, Fast180, Spirale, SpiraleBroken, SpiralLarge,
                               SpiralSmall, SpiralFast)

    static constexpr float ProjRadius = 9;
    /// Within this distance of the back button the cursor shows during a run.
    static constexpr float BackButtonReach = 3;

    engine::AnimationCurve intervalCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    engine::Ref<RUzevivur::Timer> timer;
    static void Reflect(engine::TypeBuilder<TrainingDefense>& t);

    void Init(engine::Ref<Hero::HeroDefense> heroDefense, RUzevivur::Pool<RUzevivur::Projectile>* projPool,
              engine::Id<"ProjectileTraining", std::shared_ptr<RUzevivur::Projectile::Factory>> projFactory);

    static bool HasJustMissed() { return hasJustMissed_; }

    void Miss() override;
    void OnProjHitHero(RUzevivur::Projectile& p) override;
    void OnProjDestroyed(RUzevivur::Projectile& p) override;
    void pauseForTuto() override;
    void Score(bool star, engine::Vector3 starPos, float starScale) override;
    void start() override;
    void stop() override;

    void spawnRandom(bool withStar);
    void spawnSpirale(bool withStar);
    void onWaveCreated();

    WaveSystem<WaveType>* Wave() const { return wave_.get(); }
    Hero::HeroDefense* HeroFigure() const { return heroDefense.Get(); }
    RUzevivur::Pool<RUzevivur::Projectile>* ProjPool() const { return projPool; }
    float AngleCurr() const { return angleCurr; }
    float AngleInterval() const { return angleInterval; }
    /// The last projectile launched (tests read its angle and speed).
    RUzevivur::Projectile* LastSpawned() const { return lastSpawned_.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void addWaveData();
    void setCursor(bool visible);

    static inline bool hasJustMissed_ = false;
    ProjectileDefenseSpawner projSpawner;
    std::unique_ptr<WaveSystem<WaveType>> wave_;
    float angleCurr = 0;
    float angleInterval = 0;
    bool justSpawnedStar = false;
    bool subscribed_ = false;
    engine::Ref<Hero::HeroDefense> heroDefense;
    engine::Ref<RUzevivur::Projectile> lastSpawned_;
    RUzevivur::Pool<RUzevivur::Projectile>* projPool = nullptr;
    std::shared_ptr<RUzevivur::Projectile::Factory> projFactory;
};

}  // namespace Training
