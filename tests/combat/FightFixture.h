#pragma once
// A whole fight in a test: the game fixture with the run's installers in the project container,
// the battle runner on the stage, and a stand-in for the hero's fighter (a Vize figure that
// attacks the selected enemy; a test may make its next turns free, as a quick attack is). Shared by
// the fight tests and the battle benchmark.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ids/ActionId.h"
#include "combat/BattleRunner.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterState.h"
#include "engine/core/Ref.h"

namespace Map {
class StageDataStru;
}
namespace Combat {
class FighterHero;
}
namespace RUzevivur {
class ZBAnimation;
}

namespace combattest {

/// Until the hero's own fighter is part of the fight: a hero that hits the selected enemy.
class StandInHero : public Combat::Fighter {
    ENGINE_TYPE(StandInHero, Combat::Fighter)
public:
    void Init(engine::Ref<RUzevivur::ZBAnimation> anim);
    bool IsHero() const override { return true; }
    void SetFighter(engine::Vector3 pos) override;
    /// The power of its blows.
    float power = 20;
    /// Outcomes of its next turns (true: the turn is free); a counted turn after them.
    std::deque<bool> freeTurns;
    /// The action of its turns.
    Combat::ActionId action = Combat::ActionId::AtkMelee;

protected:
    Combat::TurnInfo executeTurn() override;
};

class FightTest : public gametest::GameTest {
public:
    /// `frameTime`: the harness's fixed frame time (0 keeps its own).
    explicit FightTest(float frameTime = 0);

    /// Starts the fight on a stage of the table (or a stage file); false when it could not.
    bool Begin(const std::string& stage, int endlessLevel = 1);
    /// Starts the fight on a stage record fought as an endless stage.
    bool BeginEndless(std::shared_ptr<Map::StageDataStru> stage, int endlessLevel = 3);
    /// Steps frames until `done` holds or `seconds` of game time passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    /// Until the wave's turns begin (its dialogs clicked through by the runner).
    bool UntilWaveStarts(float seconds = 20);
    /// Stops the turn loop's pacing: the test calls handleTurn itself.
    void HoldTurns();

    Combat::CombatManager& M() { return *runner->Manager(); }
    Combat::CombatUI& Screen() { return *runner->Screen(); }
    engine::DiContainer& Project() { return C(); }
    StandInHero* Hero() const { return dynamic_cast<StandInHero*>(runner->Manager()->Hero()); }
    /// The hero's own fighter, when the fight has it (heroRows left empty).
    Combat::FighterHero* RealHero() const;
    Combat::FighterEnemy* Enemy(int i) const;
    /// The names of the fighters that tried a turn, in order, since the last call.
    std::vector<std::string> TakeTurns();
    /// A hero with every training open and high stats, so that each skill can be queued.
    void StrongHero();
    /// Hires the mercenary and equips the pet (both owned) before Begin.
    void WithMercAndPet(NpcId merc, NpcId pet);

    /// The hero's rows of the fight's bindings (the stand-in).
    static void BindHero(engine::DiContainer& c);
    /// The hero rows Begin binds: the stand-in's; empty for the hero's own fighter and controller.
    std::function<void(engine::DiContainer&)> heroRows = &BindHero;
    void watch();

    Combat::BattleRunner* runner = nullptr;
    std::vector<std::string> turns;
    std::vector<int> wavesStarted;
};

}  // namespace combattest
