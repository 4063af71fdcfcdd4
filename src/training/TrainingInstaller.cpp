#include "training/TrainingInstaller.h"

#include "library/Pool.h"
#include "state/Days.h"
#include "training/TrainingSettings.h"
#include "state/MissionState.h"
#include "library/Projectile.h"
#include "training/HeroMelee.h"
#include "training/MissionManager.h"
#include "training/ProgressManager.h"
#include "training/TrainerMelee.h"
#include "training/TrainingMelee.h"
#include "training/HeroDefense.h"
#include "training/TrainingDefense.h"
#include "training/HeroMagic.h"
#include "training/TrainingMagic.h"

ENGINE_REGISTER(Training::TrainingInstaller)

namespace Training {

namespace {
/// A pooled kind of the magic drill: its factory, made from its template, and its pool.
template <typename T, typename F>
void bindPooled(engine::DiContainer& c, const char* path) {
    c.BindFactory<T, F>().FromTemplate(path);
    c.Bind<RUzevivur::Pool<T>>().AsTransient();
}

/// The magic drill's target kinds and bumpers.
void bindMagicPools(engine::DiContainer& c) {
    bindPooled<TargetMagic, TargetMagic::Factory>(c, TargetMagic::Template);
    bindPooled<TargetStar, TargetStar::FactoryStar>(c, TargetStar::Template);
    bindPooled<TargetRing, TargetRing::FactoryRing>(c, TargetRing::Template);
    bindPooled<TargetGravity, TargetGravity::FactoryGravity>(c, TargetGravity::Template);
    bindPooled<TargetChaser, TargetChaser::FactoryChaser>(c, TargetChaser::Template);
    bindPooled<TargetMagicFill, TargetMagicFill::FactoryMagicFill>(c, TargetMagicFill::Template);
    bindPooled<Bumper, Bumper::Factory>(c, Bumper::Template);
}
}  // namespace

void TrainingInstaller::InstallBindings(engine::DiContainer& c) {
    c.Bind<ProgressManager>().AsSingle();
    c.Bind<MissionManager>().AsSingle();
    BindDrill<TrainingMelee>(c, MainStats::Melee, MeleePath);
    c.Bind<Hero::HeroMelee>().FromNewComponentOnNewObject().AsSingle();
    BindDrill<TrainingDefense>(c, MainStats::Defense, DefensePath);
    c.Bind<Hero::HeroDefense>().FromNewComponentOnNewObject().AsSingle();
    BindDrill<TrainingMagic>(c, MainStats::Magic, MagicPath);
    c.Bind<Hero::HeroMagic>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<WispcraftBall>().FromTemplate(WispcraftBall::Template).AsSingle();
    bindMagicPools(c);
    c.Bind<TrainerMelee>().FromNewComponentOnNewObject().AsTransient();
    c.BindFactory<RUzevivur::Projectile>().WithId(ProjectileId).FromTemplate(ProjectilePath);
    c.Bind<RUzevivur::Pool<RUzevivur::Projectile>>().AsTransient();
    // Rows whose kinds come with the other four drills and their elements:
    //   TrainingRange, TrainingAgility, TrainingMagic (BindDrill, "Training/" + name)
    //   HeroAgility, HeroMagic, TrainerAgility, TrainerMagic (single, new component on a new object)
    //   FollowMouse "crosshair" ("Training/Elements/Crosshair"), HeroBow, WispcraftBall
    //   the factories of Arrow, TargetCoin, TargetDummy, TargetGround, TargetExtent, TargetRotate,
    //   TargetRoll, TargetMagic, TargetRing, TargetStar, TargetGravity, TargetMagicFill, TargetChaser,
    //   Bumper, and their transient pools.
}

}  // namespace Training
