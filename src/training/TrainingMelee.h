#pragma once
// TrainingMelee: the melee drill. Apples, magic apples and shurikens fly at the hero from the
// left, from above and from the right, and now and then a trainer leaps in to strike from one of
// those sides. A swing toward the threat while it is within reach cuts it (a star when it crosses
// one of the three rhythm marks); a projectile that reaches the hero, or a trainer's blow that is
// not parried, is a miss. ProjectileMeleeSpawner launches the projectiles; RhythmSlot is a mark.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/di/Injection.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Couple.h"
#include "library/Pool.h"
#include "library/Projectile.h"
#include "training/ProjectileData.h"
#include "training/ProjectileSpawner.h"
#include "training/TrainerMelee.h"
#include "training/TrainingManager.h"
#include "training/WaveSystem.h"

namespace engine {
class SpriteRenderer;
}
namespace RUzevivur {
class Timer;
}
namespace Hero {
class HeroMelee;
}

namespace Training {

class TrainingMelee;

struct ElipseDataStru {
    engine::Vector2 offSetFromTarget;
    engine::Vector2 force;
    engine::Vector2 counterForce;
};

class ProjectileMeleeSpawner : public ProjectileSpawner {
public:
    static constexpr float ProjMeleeScale = 1.6f;
    static const std::map<int, ElipseDataStru>& ElipseData();

    RUzevivur::Projectile* Spawn(int waveType, const ProjDataStru& projData, float speed, engine::Vector3 target,
                                 float angle, bool inSequence);
};

class RhythmSlot : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(RhythmSlot, RUzevivur::ZBBehaviour)
public:
    void DisplayStar();
    void show();
    void hide();
    engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Color colorOrigin_;
};

class TrainingMelee : public TrainingManager {
    ENGINE_TYPE(TrainingMelee, TrainingManager)
public:
    enum class WaveType { Apple = 0, Shuriken = 1, AppleMagic = 2, Trainer = 3 };
    ENGINE_ENUM_NAMES_IN_CLASS(WaveType, Apple, Shuriken, AppleMagic, Trainer)

    static constexpr float MaxSpeedMod = 1.4f;
    static constexpr float StarDistance = 2.65f;
    static constexpr float ProjSpawnRadius = 16;
    static constexpr int TrainerParryRequired = 7;
    static constexpr std::array<float, 3> angles{180, 90, 0};
    static const std::map<ProjId, ProjMeleeDataStru>& data();

    engine::AnimationCurve intervalCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    /// The template of a rhythm mark.
    std::string slotTemplate = "Training/Elements/RhythmSlot";
    engine::Ref<RUzevivur::Timer> timer;
    static void Reflect(engine::TypeBuilder<TrainingMelee>& t);

    void Init(engine::Ref<TrainerMelee> trainer1, engine::Ref<TrainerMelee> trainer2, engine::Ref<TrainerMelee> trainer3,
              engine::Ref<TrainerMelee> trainer4, engine::Ref<Hero::HeroMelee> heroMelee,
              RUzevivur::Pool<RUzevivur::Projectile>* projPool, RUzevivur::Pool<RUzevivur::Projectile>* halfApplePool,
              engine::Id<"ProjectileTraining", std::shared_ptr<RUzevivur::Projectile::Factory>> projFactory);

    /// 1 + combo / 500, clamped to 1..1.4.
    float ComboSpeedMod() const;
    const RUzevivur::Couple& TrainerAtkSpeed() const { return trainerAtkSpeed; }

    void Miss() override;
    void OnProjHitHero(RUzevivur::Projectile& p) override;
    void OnProjOutOfScreen(RUzevivur::Projectile& p) override;
    void pauseForTuto() override;
    void start() override;
    void stop() override;

    void spawn();
    void spawnTrainer();
    void onTrainerHit();
    void onTrainerBack() {}

    WaveSystem<WaveType>* Wave() const { return wave_.get(); }
    Hero::HeroMelee* HeroFigure() const { return heroMelee.Get(); }
    TrainerMelee* GetTrainer(int i) const { return trainers[static_cast<size_t>(i)].Get(); }
    RhythmSlot* Slot(int i) const { return slots[static_cast<size_t>(i)].Get(); }
    RUzevivur::Pool<RUzevivur::Projectile>* ProjPool() const { return projPool; }
    int AngleIndex() const { return angleIndex; }
    int TrainerParryChain() const { return trainerParryChain; }
    /// The slot a swing in this direction covers, or -1; and the one a flight angle is cut from.
    static int SlotOfFlightAngle(float angleZ);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void addWaveData();
    void displayHitFx(RUzevivur::Projectile& p, bool heroGetHit, bool star);
    void showStar(RUzevivur::Projectile& proj, int limitIndex);
    void checkHits();

    RUzevivur::Couple trainerAtkSpeed{0.9f, 1.2f};
    ProjectileMeleeSpawner projSpawner;
    std::unique_ptr<WaveSystem<WaveType>> wave_;
    std::array<engine::Ref<RhythmSlot>, 3> slots;
    int angleIndex = 0;
    int trainerAtkDirection = 0;
    int trainerParryChain = 0;
    engine::Ref<Hero::HeroMelee> heroMelee;
    RUzevivur::Pool<RUzevivur::Projectile>* projPool = nullptr;
    RUzevivur::Pool<RUzevivur::Projectile>* halfApplePool = nullptr;
    std::shared_ptr<RUzevivur::Projectile::Factory> projFactory;
    std::array<engine::Ref<TrainerMelee>, 4> trainers;
};

}  // namespace Training
