/*
 * Builds a hero ready to fight out of container-held state and gives tests short ways to change
 * that state and read results. The constructor fills the state with defaults, then builds the
 * panel, the hero and its controller and wires them together. StartFight is a separate step, so a
 * test can first lock trainings, lower stats or put on a ring. The accessors return references to
 * the state objects the controller is given, so an edit through them needs no copying back.
 */
#include "HeroArena.h"

#include "combat/ActionDataHero.h"
#include "combat/BattleRunner.h"
#include "state/CombatSettings.h"
#include "combat/FighterAction.h"
#include "state/GameStatsDefault.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/XpHero.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentState.h"
#include "presentation/HeroBase.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillState.h"
#include "state/SkillStats.h"
#include "library/GameStats.h"
#include "library/Timer.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/TrainingState.h"
#include "ui/Prompt.h"

namespace combattest {

using namespace Combat;
using engine::SceneObject;

HeroArena::HeroArena() : GameTest(gametest::GameTestOptions{.screen = false}) {
    gametest::InstallRoot();
    RUzevivur::GameStats::SetState(GameStatsDefault::Default());
    State().Stats() = HeroState::DefaultStats();
    // Raised only after the defaults are assigned, since that assignment replaces the whole set of
    // stats.
    for (const char* stat : {"Melee", "Range", "Magic", "Defense", "Agility"}) State().Stats().At(stat) = 50000;
    Items().SetState(ItemState::DefaultState());
    Skills().SetState(SkillState::DefaultState());
    C().Resolve<EquipmentState*>()->SetState(EquipmentState::DefaultState());
    auto unlocked = Training::TrainingState::DefaultUnlocked();
    for (const char* stat : {"Melee", "Range", "Magic", "Defense", "Agility"}) unlocked.At(stat) = true;
    Trainings().SetUnlocked(unlocked);

    // The panel, as the combat screen lays it out.
    SceneObject* root = SceneObject::Create("Screen");
    root->AddComponent<engine::RectTransform>();
    ui = BattleRunner::MakeHeroPanel(*root);
    // The panel is built outside the container, so its whole tree is injected here, before it is
    // activated.
    C().InjectTree(ui->Owner());
    ui->Owner().SetActive(true);

    // The hero, as the combat scene's container makes it.
    hero = arena.Make<FighterHero>("FighterHero");
    controller = SceneObject::Create("HeroController")->AddComponent<HeroController>();
    auto heroBase = C().Resolve<engine::Ref<Hero::HeroBase>>();
    heroBase->Skin()->SetSlotState(Hero::HeroSkinDefault::Default());
    hero->Init(heroBase, engine::Ref<RUzevivur::Prompt>(Single<RUzevivur::Prompt>()), engine::Ref<HeroController>(controller),
               *C().Resolve<SkillStats*>(), *C().Resolve<RingStats*>());
    auto heroTable = C().Resolve<std::shared_ptr<ActionDataHero>>();
    // Refreshed once the stats above are in place and before the action manager receives the
    // table.
    heroTable->UpdateValue();
    hero->ActionManager().Init(arena.table, heroTable, arena.settings, arena.view, arena.targets,
                               C().Resolve<std::shared_ptr<SkillStats>>(), C().Resolve<std::shared_ptr<HeroStats>>());
    controller->Init(engine::Ref<FighterHero>(hero), Skills(), *C().Resolve<SkillStats*>(),
                     *C().Resolve<resources::XpHero*>(), Trainings(),
                     C().Resolve<std::shared_ptr<RUzevivur::Timer::Factory>>(), *C().Resolve<HeroStats*>(), Items());
    hero->SetHeroUI(ui);
}

// The controller needs its panel before it starts. The closing Step runs a frame, so callers see
// the fight already under way.
void HeroArena::StartFight() {
    hero->SetFighter(CombatSettings::AllyPos(3, 1));
    controller->Set(ui);
    controller->start();
    hero->Spawn();
    Step();
}

HeroState& HeroArena::State() { return *C().Resolve<HeroState*>(); }
ItemState& HeroArena::Items() { return *C().Resolve<ItemState*>(); }
SkillState& HeroArena::Skills() { return *C().Resolve<SkillState*>(); }
Training::TrainingState& HeroArena::Trainings() { return *C().Resolve<Training::TrainingState*>(); }
AnimationArmature::VizeSkin& HeroArena::Skin() { return *hero->HeroModel()->Skin(); }

void HeroArena::Hold(const std::string& part) {
    // The attachment name is the part plus a fixed suffix: "Spear" becomes "SpearIron".
    Skin().SetAttachment("Weapon", part + "Iron");
    Skin().ShowMainWeapons(hero->Anim());
}

void HeroArena::WearRing(RingEffect effect) { Skin().SetAttachment("Ring1", EquipmentHelper::GetRingFromEffect(effect)); }

void HeroArena::SkillLevel(SkillId id, int level) { Skills().Get(id).level = level; }

FighterEnemy* HeroArena::Foe(int slot, NpcId id) { return arena.Enemy(id, 20, false, false, slot); }

// The hero is the only target. The power is written after Act, so the hit uses the caller's value
// whatever starting the action did to it; tryHit is then called directly, with no frames stepped
// in between.
HitResult HeroArena::Strike(Fighter& foe, ActionId id, float power) {
    Arena::Act(foe, id, {hero});
    foe.ActionManager().CurrPower = power;
    return foe.ActionManager().tryHit();
}

// Measured against the current maximum, not the health at the start: 70 left of 100 gives 30, and
// healing lowers the result.
float HeroArena::Lost() const { return hero->HealthPool().Max() - hero->HealthPool().Curr(); }

// Pooled entries may be empty or inactive, so both are skipped, as are pop-ups that do not prevent
// overlap. The result follows pool order, which need not be the order of appearance.
std::vector<std::string> HeroArena::Words() {
    std::vector<std::string> out;
    for (auto& ref : arena.texts->TextPool().Items())
        if (RUzevivur::TextPop* t = ref.Get(); t && t->Owner().ActiveSelf() && t->PreventOverlap())
            out.push_back(t->GetText()->GetText());
    return out;
}

}  // namespace combattest
