/*
 * Sets up a fight and drives it frame by frame for a test. The constructor puts new game states in
 * the container and then makes the runner; StrongHero and WithMercAndPet change those states, so
 * tests call them before Begin or BeginEndless. These two hand heroRows to the runner and, only
 * when the fight started, call watch, whose handlers fill turns and wavesStarted. UntilWaveStarts
 * and TakeTurns read those lists, while HoldTurns lets a test drive the turns itself.
 */
#include "FightFixture.h"

#include "engine/di/Injection.h"

#include "combat/FighterAction.h"
#include "combat/FighterHero.h"
#include "combat/FighterStatus.h"
#include "state/GameStatsDefault.h"
#include "engine/core/SceneObject.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"
#include "state/TownState.h"
#include "state/TrainingState.h"
#include "engine/di/Contexts.h"
#include "engine/tween/Tweens.h"
#include "library/GameStats.h"
#include "presentation/ResourcePath.h"
#include "library/ZBAnimation.h"
#include "state/MercState.h"
#include "state/PetState.h"

ENGINE_REGISTER(combattest::StandInHero)
ENGINE_INJECT(combattest::StandInHero)

namespace combattest {

using namespace Combat;

void StandInHero::Init(engine::Ref<RUzevivur::ZBAnimation> anim) { SetAnim(anim.Get()); }

void StandInHero::SetFighter(engine::Vector3 pos) {
    Fighter::SetFighter(pos);
    Owner().SetName("Hero");
    initState();
    SetRace(::Race::Vize);
    if (RUzevivur::ZBAnimation* a = Anim()) {
        a->SetFromResources("Hero", "fighters", ResourcePath::VizeAnim);
        a->Display().Set(&GetTransform(), engine::Vector3{}, engine::Vector3{}, RUzevivur::ZBDisplay::KeepAngle, true);
        a->Direction = 1;
    }
    addComAnimEvent();
    HealthPool().Set(200);
}

// Takes one entry off freeTurns per turn; with the queue empty the turn counts. With {true} the
// first turn returns CountAsTurn false, so the hero acts again, and the second turn is counted.
TurnInfo StandInHero::executeTurn() {
    const bool free = !freeTurns.empty() && freeTurns.front();
    if (!freeTurns.empty()) freeTurns.pop_front();
    ActionManager().Do(action);
    // Set after Do, so that the blow has this power and not one that Do left for the action.
    ActionManager().CurrPower = power;
    return {!free, false};
}

FightTest::FightTest(float frameTime)
    : gametest::GameTest(gametest::GameTestOptions{.screen = false, .frameTime = frameTime}) {
    gametest::InstallRoot();
    BattleRunner::NewGameStates(C());
    runner = engine::SceneObject::Create("Battle")->AddComponent<BattleRunner>();
}

void FightTest::StrongHero() {
    for (const char* stat : {"Melee", "Range", "Magic", "Defense", "Agility"})
        C().Resolve<HeroState*>()->Stats().At(stat) = 50000;
    auto unlocked = Training::TrainingState::DefaultUnlocked();
    for (const char* stat : {"Melee", "Range", "Magic", "Defense", "Agility"}) unlocked.At(stat) = true;
    C().Resolve<Training::TrainingState*>()->SetUnlocked(unlocked);
}

void FightTest::WithMercAndPet(NpcId merc, NpcId pet) {
    auto& mercs = *C().Resolve<Merc::MercState*>();
    mercs.Get(merc).SetUnlocked(true);
    mercs.Hire(merc);
    auto& pets = *C().Resolve<Pet::PetState*>();
    pets.Get(pet).SetOwned(true);
    pets.SetEquipped(pet);
}

void FightTest::BindHero(engine::DiContainer& c) {
    c.Bind<Fighter>().To<StandInHero>().FromNewComponentOnNewObject().AsSingle();
}

// Called after the start succeeded, so events raised during the start itself are not in the lists.
void FightTest::watch() {
    M().TurnTaken.Add(runner, [this](Fighter& f, TurnInfo) { turns.push_back(f.ToString()); });
    M().WaveStarted.Add(runner, [this](int wave) { wavesStarted.push_back(wave); });
}

bool FightTest::Begin(const std::string& stage, int endlessLevel) {
    if (!runner->Begin(C(), stage, {}, heroRows, endlessLevel)) return false;
    watch();
    return true;
}

bool FightTest::BeginEndless(std::shared_ptr<Map::StageDataStru> stage, int endlessLevel) {
    if (!runner->BeginEndless(C(), std::move(stage), {}, heroRows, endlessLevel)) return false;
    watch();
    return true;
}

// The budget is a number of steps, 60 to a second with the fraction dropped: 0.25 s gives 15. The
// look at done after the loop catches a condition that the final step made true.
bool FightTest::RunUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

bool FightTest::UntilWaveStarts(float seconds) {
    // Only a wave that starts after this call ends the wait; one already in the list does not.
    const size_t before = wavesStarted.size();
    return RunUntil([&] { return wavesStarted.size() > before; }, seconds);
}

// Removes the call pending now; a later callNextTurn schedules a new one, so a test may have to
// hold again.
void FightTest::HoldTurns() { engine::Tweens::Kill(CombatManager::DelayedCallHandleTurn); }

FighterHero* FightTest::RealHero() const { return dynamic_cast<FighterHero*>(runner->Manager()->Hero()); }

FighterEnemy* FightTest::Enemy(int i) const {
    const auto& list = runner->Manager()->Enemies();
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

std::vector<std::string> FightTest::TakeTurns() {
    std::vector<std::string> out;
    out.swap(turns);
    return out;
}

}  // namespace combattest
