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
#include "library/FollowMouse.h"
#include "training/Arrow.h"
#include "training/HeroBow.h"
#include "training/TargetCoin.h"
#include "training/TargetDummy.h"
#include "training/TargetMagic.h"
#include "training/TargetRange.h"
#include "training/TrainingRange.h"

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
    c.BindFactory<RUzevivur::Projectile>().WithId(ProjectileId).FromTemplate(ProjectilePath);
    c.Bind<RUzevivur::Pool<RUzevivur::Projectile>>().AsTransient();
    BindDrill<TrainingRange>(c, MainStats::Range, RangePath);
    c.Bind<Hero::HeroBow>().FromTemplate(Hero::HeroBow::Template).AsSingle();
    c.Bind<RUzevivur::FollowMouse>().WithId(CrosshairId).FromTemplate(CrosshairPath).AsSingle();
    BindPooled<Arrow>(c);
    // The targets, one row per kind.
    BindPooled<TargetGround>(c);
    BindPooled<TargetExtent>(c);
    BindPooled<TargetRoll>(c);
    BindPooled<TargetRotate>(c);
    BindPooled<TargetDummy>(c);
    BindPooled<TargetCoin>(c);
    BindPooled<TargetMagic>(c);
    BindPooled<TargetStar, TargetStar::FactoryStar>(c);
    // Rows whose kinds come with the other drills and their elements:
    //   TrainingAgility, TrainingMagic (BindDrill, "Training/" + name)
    //   HeroAgility, HeroMagic, TrainerAgility, TrainerMagic (single, new component on a new object)
    //   WispcraftBall, Bumper, and the magic drill's remaining targets (BindPooled).
}

}  // namespace Training
