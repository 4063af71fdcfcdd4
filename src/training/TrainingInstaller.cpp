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

ENGINE_REGISTER(Training::TrainingInstaller)

namespace Training {

void TrainingInstaller::InstallBindings(engine::DiContainer& c) {
    c.Bind<ProgressManager>().AsSingle();
    c.Bind<MissionManager>().AsSingle();
    BindDrill<TrainingMelee>(c, MainStats::Melee, MeleePath);
    c.Bind<Hero::HeroMelee>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<TrainerMelee>().FromNewComponentOnNewObject().AsTransient();
    c.BindFactory<RUzevivur::Projectile>().WithId(ProjectileId).FromTemplate(ProjectilePath);
    c.Bind<RUzevivur::Pool<RUzevivur::Projectile>>().AsTransient();
    // Rows whose kinds come with the other four drills and their elements:
    //   TrainingRange, TrainingDefense, TrainingAgility, TrainingMagic (BindDrill, "Training/" + name)
    //   HeroAgility, HeroMagic, TrainerAgility, TrainerMagic (single, new component on a new object)
    //   FollowMouse "crosshair" ("Training/Elements/Crosshair"), HeroBow, HeroDefense, WispcraftBall
    //   the factories of Arrow, TargetCoin, TargetDummy, TargetGround, TargetExtent, TargetRotate,
    //   TargetRoll, TargetMagic, TargetRing, TargetStar, TargetGravity, TargetMagicFill, TargetChaser,
    //   Bumper, and their transient pools.
}

}  // namespace Training
