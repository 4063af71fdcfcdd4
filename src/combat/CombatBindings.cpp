#include "combat/CombatBindings.h"

#include "combat/ActionData.h"
#include "combat/ActionDataHero.h"
#include "combat/ActionView.h"
#include "combat/CombatManager.h"
#include "combat/CombatSettings.h"
#include "combat/FighterAction.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "combat/FighterStatus.h"
#include "combat/FighterTaming.h"
#include "combat/HeroController.h"
#include "combat/TargetController.h"
#include "combat/TextDisplayer.h"
#include "data/XpPet.h"
#include "engine/di/DiContainer.h"
#include "hero/HeroStats.h"
#include "hero/ItemState.h"
#include "hero/SkillStats.h"
#include "map/EndlessGenerator.h"
#include "map/EndlessState.h"
#include "map/StageData.h"
#include "map/StagesState.h"
#include "story/Days.h"
#include "story/Dialog.h"
#include "story/DialogState.h"
#include "story/Tutorial.h"
#include "town/MercState.h"
#include "town/PetData.h"
#include "town/PetState.h"
#include "library/StatusIcon.h"
#include "presentation/ZBAnimation.h"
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
