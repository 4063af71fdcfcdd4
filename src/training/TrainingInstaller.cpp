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
#include "training/HeroAgility.h"
#include "training/TrainerAgility.h"
#include "training/TrainingAgility.h"
#include "ui/Prompt.h"

ENGINE_REGISTER(Training::TrainingInstaller)

namespace Training {

void TrainingInstaller::InstallBindings(engine::DiContainer& c) {
    c.Bind<ProgressManager>().AsSingle();
    c.Bind<MissionManager>().AsSingle();
    BindDrill<TrainingMelee>(c, MainStats::Melee, MeleePath);
    c.Bind<Hero::HeroMelee>().FromNewComponentOnNewObject().AsSingle();
    BindDrill<TrainingDefense>(c, MainStats::Defense, DefensePath);
    c.Bind<Hero::HeroDefense>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<TrainerMelee>().FromNewComponentOnNewObject().AsTransient();
    BindDrill<TrainingAgility>(c, MainStats::Agility, AgilityPath);
    c.Bind<Hero::HeroAgility>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<TrainerAgility>().FromNewComponentOnNewObject().AsSingle();
    // The agility drill keeps the counter prompt under itself: the scene's own, made again with it.
    c.Bind<RUzevivur::Prompt>().FromTemplate(RUzevivur::Prompt::TemplatePath).AsSingle();
    c.BindFactory<RUzevivur::Projectile>().WithId(ProjectileId).FromTemplate(ProjectilePath);
    c.Bind<RUzevivur::Pool<RUzevivur::Projectile>>().AsTransient();
    // Rows whose kinds come with the other four drills and their elements:
    //   TrainingRange, TrainingMagic (BindDrill, "Training/" + name)
    //   HeroMagic, TrainerMagic (single, new component on a new object)
    //   FollowMouse "crosshair" ("Training/Elements/Crosshair"), HeroBow, WispcraftBall
    //   the factories of Arrow, TargetCoin, TargetDummy, TargetGround, TargetExtent, TargetRotate,
    //   TargetRoll, TargetMagic, TargetRing, TargetStar, TargetGravity, TargetMagicFill, TargetChaser,
    //   Bumper, and their transient pools.
}

}  // namespace Training
