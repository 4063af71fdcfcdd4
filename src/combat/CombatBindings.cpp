#include "combat/CombatBindings.h"

#include "combat/ActionData.h"
#include "combat/ActionDataHero.h"
#include "combat/ActionView.h"
#include "combat/CombatManager.h"
#include "state/CombatSettings.h"
#include "combat/FighterAction.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "combat/FighterStatus.h"
#include "combat/FighterTaming.h"
#include "combat/HeroController.h"
#include "combat/TargetController.h"
#include "ui/TextDisplayer.h"
#include "state/XpPet.h"
#include "engine/di/DiContainer.h"
#include "state/HeroStats.h"
#include "state/ItemState.h"
#include "state/SkillStats.h"
#include "state/EndlessGenerator.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StagesState.h"
#include "state/Days.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "state/MercState.h"
#include "state/PetData.h"
#include "state/PetState.h"
#include "library/StatusIcon.h"
#include "library/ZBAnimation.h"
#include "ui/TextPop.h"

namespace Combat {

void BindFight(engine::DiContainer& c) {
    // The action view is the caller's row: the scene binds its visuals, the battle runner its log.
    // The combat scene's installer adds the pet catching, the status managers, the text pool and
    // the status icon rows; the hero's rows are BindHero's.
    c.Bind<CombatManager>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<TargetController>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<FighterPet>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<FighterMerc>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<FighterTaming>().AsTransient();
    c.Bind<FighterAction>().AsTransient();
    c.Bind<FighterStatus>().AsTransient();
    c.BindFactory<FighterEnemy, CombatManager::EnemyFactory>().FromNewComponentOnNewObject();
    c.Bind<TextDisplayer>().AsSingle();
    c.BindFactory<RUzevivur::TextPop>().FromTemplate(RUzevivur::TextPop::TemplatePath);
    c.BindFactory<RUzevivur::StatusIcon>().FromTemplate("Combat/UI/StatusIcon");
    // The marker of the selected enemy.
    c.Bind<TargetSelect>().FromTemplate(TargetSelect::TemplatePath).AsTransient();
    // Each NPC fighter's own figure.
    c.Bind<RUzevivur::ZBAnimation>().FromNewComponentOnNewObject().AsTransient();
}

void BindHero(engine::DiContainer& c) {
    c.Bind<HeroController>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<FighterHero>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<Fighter>().To<FighterHero>().FromNewComponentOnNewObject().AsSingle();  // the same hero
}

}  // namespace Combat
