/*
 * Builds a fight by hand: the constructor prepares the settings, tables, view and text displayer
 * that its fighters share, then Enemy, Merc and Pet each make a fighter, give it a place and an
 * identity, and spawn it. Make calls injectBase for the wiring common to all kinds before adding
 * what one kind needs. Act then runs an action against a fixed list of targets. The text
 * container, the game stats and the acting fighter are static, so they reach beyond one arena.
 */
#include "Arena.h"

#include "engine/core/Resources.h"
#include "library/GameStats.h"
#include "state/GameStatsDefault.h"
#include "state/StageDataBehaviour.h"
#include "library/ZBAnimation.h"
#include "ui/TextPop.h"

ENGINE_REGISTER(combattest::RecordingView)

namespace combattest {

using namespace Combat;

Arena::Arena(bool withStages) {
    if (engine::SceneObject* o = engine::Instantiate(CombatSettings::TemplatePath))
        settings = o->GetComponent<CombatSettings>();
    view = engine::SceneObject::Create("ActionView")->AddComponent<RecordingView>();
    targets = engine::SceneObject::Create("TargetController")->AddComponent<TargetController>();
    container.BindFactory<RUzevivur::TextPop>().FromTemplate(RUzevivur::TextPop::TemplatePath);
    TextDisplayer::Container = engine::SceneObject::Create("TextsContainer");
    texts->Init(container.Resolve<std::shared_ptr<RUzevivur::TextPop::Factory>>(), settings);
    table->Init();
    pets->Initialize();
    if (withStages)
        if (engine::SceneObject* root = engine::Instantiate("Map/Stages"))
            stages->StoreBehaviourData(root->GetComponentsInChildren<Map::StageDataBehaviour>(true));
    // Stats that are already set are kept, so a later arena runs on the ones it finds.
    if (!RUzevivur::GameStats::State()) RUzevivur::GameStats::SetState(GameStatsDefault::Default());
}

// Cleared so that the static pointer does not carry a fighter of this arena into the next one.
Arena::~Arena() { FighterAction::SetFighterActing(nullptr); }

// Hands the new figure back through `anim`, which Make passes on to FighterNpc::Init.
void Arena::injectBase(Fighter& f, RUzevivur::ZBAnimation*& anim) {
    anim = engine::SceneObject::Create(f.Owner().Name() + " Figure")->AddComponent<RUzevivur::ZBAnimation>();
    auto status = std::make_shared<FighterStatus>();
    status->Init(view);
    auto action = std::make_shared<FighterAction>();
    action->Init(table, nullptr, settings, view, targets, nullptr, nullptr);
    f.Fighter::Init(settings, view, status, action, texts);
    f.SetAnim(anim);
}

FighterEnemy* Arena::Enemy(NpcId id, int level, bool boss, bool storyBoss, int slot) {
    FighterEnemy* e = Make<FighterEnemy>("Enemy" + std::to_string(slot));
    e->SetFighter(CombatSettings::EnemyPos(3, slot));
    e->SetEnemy(id, level, boss, storyBoss);
    e->Spawn();
    return e;
}

FighterMerc* Arena::Merc(NpcId id, int level, int paternLimitation) {
    FighterMerc* m = Make<FighterMerc>("Merc");
    m->SetMerc(id, level, paternLimitation);
    m->SetFighter(CombatSettings::AllyPos(3, 0));
    m->Spawn();
    return m;
}

FighterPet* Arena::Pet(NpcId id, int level) {
    FighterPet* p = Make<FighterPet>("Pet");
    p->SetPet(id, level);
    // Place 2 of three; Merc takes place 0, so both allies can stand in one fight.
    p->SetFighter(CombatSettings::AllyPos(3, 2));
    p->Spawn();
    return p;
}

void Arena::Act(Fighter& actor, ActionId id, std::vector<Fighter*> targets) {
    // The list is copied into the callback, which stays installed after Do: until the next Act it
    // yields these same fighters, so they must still exist whenever it is called.
    actor.ActionManager().TargetsFor = [targets](Fighter&, const ActionDataStru&, std::vector<Fighter*>& out) {
        out = targets;
    };
    actor.ActionManager().Do(id);
}

}  // namespace combattest
