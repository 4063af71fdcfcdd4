/*
 * Tells the container how to make what the training scene asks for. Drills are bound as
 * TrainingManager under their stat's name, so that one base type can stand for five managers.
 * Heroes are single, while pools are made anew for each request, so a drill that clears its pool
 * leaves the others' elements alone.
 */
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
#include "training/HeroMagic.h"
#include "training/TrainingMagic.h"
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
    // Built as a bare component on a new object; the drill that receives the hero has to place and
    // scale it, as TrainingDefense::Init does.
    c.Bind<Hero::HeroMelee>().FromNewComponentOnNewObject().AsSingle();
    BindDrill<TrainingDefense>(c, MainStats::Defense, DefensePath);
    c.Bind<Hero::HeroDefense>().FromNewComponentOnNewObject().AsSingle();
    BindDrill<TrainingMagic>(c, MainStats::Magic, MagicPath);
    c.Bind<Hero::HeroMagic>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<WispcraftBall>().FromTemplate(WispcraftBall::Template).AsSingle();
    // Transient, unlike the agility trainer below: each request makes another trainer.
    c.Bind<TrainerMelee>().FromNewComponentOnNewObject().AsTransient();
    BindDrill<TrainingAgility>(c, MainStats::Agility, AgilityPath);
    c.Bind<Hero::HeroAgility>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<TrainerAgility>().FromNewComponentOnNewObject().AsSingle();
    // The agility drill keeps the counter prompt under itself: the scene's own, made again with it.
    c.Bind<RUzevivur::Prompt>().FromTemplate(RUzevivur::Prompt::TemplatePath).AsSingle();
    // Bound under an id, so whoever injects this factory must name the same id, as
    // TrainingDefense::Init does. BindPooled gives no id, which is why factory and pool have
    // separate rows here.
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
    // These rows name their own factory type in place of the default T::Factory.
    // TrainingMagic::Init asks for the same types, so a change here has to be made there too.
    BindPooled<TargetStar, TargetStar::FactoryStar>(c);
    BindPooled<TargetRing, TargetRing::FactoryRing>(c);
    BindPooled<TargetGravity, TargetGravity::FactoryGravity>(c);
    BindPooled<TargetChaser, TargetChaser::FactoryChaser>(c);
    BindPooled<TargetMagicFill, TargetMagicFill::FactoryMagicFill>(c);
    BindPooled<Bumper>(c);
}

}  // namespace Training
