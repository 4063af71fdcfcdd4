#pragma once
// CombatManager: the one fight controller of the combat scene. Set turns the stage chosen on the
// map (or the next endless stage) into a fight: the allies (hired mercenary, hero, equipped pet),
// a pool of three enemies reused by every wave, their places and panels, the stage title. Then it
// builds the waves one after another, plays the dialogs that belong before a wave, runs the turn
// loop (one pending turn at a time, paced by the ends of actions), reacts to deaths, and closes
// the fight once with its rewards. Every step runs on a delayed call with a fixed id, so the end
// of the fight or the scene's teardown cancels whatever is still due.

#include <memory>
#include <string>
#include <vector>

#include "combat/FighterState.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/di/DiContainer.h"
#include "library/ZBBehaviour.h"
#include "state/StageDataStru.h"
#include "ids/StageState.h"

class Days;
class Dialog;
class DialogState;
class EndlessGenerator;
class EndlessState;
class Tutorial;
namespace Map {
class StageData;
class StagesState;
}  // namespace Map
namespace Merc {
class MercState;
}
namespace Pet {
class PetState;
}
namespace resources {
class XpPet;
}

namespace Combat {

class ActionView;
class CombatLoot;
class CombatSettings;
class CombatUI;
class Fighter;
class FighterEnemy;
class FighterMerc;
class FighterPet;
class HeroController;
class TargetController;

class CombatManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(CombatManager, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* DelayedCallIntro = "CombatManagerDelayedCallIntro";
    static constexpr const char* DelayedCallSpawn = "CombatManagerDelayedCallSpawn";
    static constexpr const char* DelayedCallStartWave = "CombatManagerDelayedCallStartWave";
    static constexpr const char* DelayedCallCreateWave = "CombatManagerDelayedCallCreateWave";
    static constexpr const char* DelayedCallHandleTurn = "CombatManagerDelayedCallhandleTurn";
    static constexpr const char* DelayedCallEndCombat = "CombatManagerDelayedCallEndCombat";
    static constexpr const char* DelayedCallChest = "CombatManagerDelayedCallChest";
    /// How often a wave due during the hero's "attackOmnivize" asks again (seconds).
    static constexpr float CreateWaveRetry = 0.2f;
    /// Seconds between the last enemy's death and a won fight's end; also the chest's delay.
    static constexpr float EndDelay = 1;
    /// Seconds from a won fight's end to a boss's or a beaten mercenary's last words (the chest
    /// waits for them to close).
    static constexpr float EndDialogDelay = 0.5f;
    static constexpr int PoolSize = 3;

    using AllyList = std::vector<engine::Ref<Fighter>>;
    using EnemyList = std::vector<engine::Ref<FighterEnemy>>;

    /// Makes the pool's enemies (the scene binds a factory of FighterEnemy to it).
    class EnemyFactory : public engine::Factory<FighterEnemy> {};

    CombatManager();
    ~CombatManager() override;

    /// Injection: the fighters and the states the fight reads and changes. `hero` is the hero's
    /// fighter; the target controller and the action view are moved under this object.
    void Init(engine::Ref<Fighter> hero, engine::Ref<FighterPet> pet, engine::Ref<FighterMerc> merc,
              std::shared_ptr<Merc::MercState> mercState, std::shared_ptr<Pet::PetState> petState,
              std::shared_ptr<resources::XpPet> xpPet, std::shared_ptr<EnemyFactory> enemyFactory,
              engine::Ref<CombatSettings> settings, std::shared_ptr<::Tutorial> tutorial, engine::Ref<::Dialog> dialog,
              engine::Ref<TargetController> targetControler, engine::Ref<ActionView> actionFx,
              std::shared_ptr<Map::StageData> stagesData, std::shared_ptr<::Days> days,
              std::shared_ptr<Map::StagesState> stagesState, std::shared_ptr<::EndlessGenerator> endlessGenerator,
              std::shared_ptr<::EndlessState> endlessState, std::shared_ptr<::DialogState> dialogState);
    /// Called once by the scene when it starts: sets the whole fight up and schedules its start.
    void Set(engine::Transform* fightersContainer, CombatUI* ui, CombatLoot* loot);

    // ---- the fight's state (read by the screen, the fighters, the actions) ----
    /// The running fight is an endless stage (the town reads it after the fight).
    static bool IsEndless() { return isEndless_; }
    static void SetIsEndless(bool endless);
    /// The stage being fought; none before Set.
    Map::StageDataStru* CurrStageData() const { return currStageData_.get(); }
    /// The living allies in acting order (mercenary, hero, pet); a gone object reads empty.
    const AllyList& Allies() const { return allies_; }
    /// The living enemies of the wave, in wave order (the list the target controller follows).
    const EnemyList& Enemies() const { return *enemies_; }
    const EnemyList& EnemiesPool() const { return enemiesPool_; }
    int WaveNum() const { return waveNum; }
    bool WaveRunning() const { return waveRunning; }
    int AllyTurnIndex() const { return allyTurnIndex; }
    int EnemyTurnIndex() const { return enemyTurnIndex; }
    bool FirstTurnOccured() const { return firstTurnOccured; }
    bool CombatEnded() const { return combatEnded; }
    int StageLevel() const { return stageLevel; }
    Map::StageState StateInitial() const { return stateInitial; }
    Fighter* Hero() const;

    // ---- target queries (a fighter is living while not dead) ----
    std::vector<Fighter*> EnemiesAsFighter() const;
    /// Any living fighter of both sides, uniformly; none when nobody lives.
    Fighter* RandFighter() const;
    /// A living ally by weight: hero 11, mercenary 8, pet 3; none when none lives.
    Fighter* RandAlly() const;
    /// A living enemy of the wave, uniformly; none when none lives.
    Fighter* RandEnemy() const;
    /// The living ally with the least health (the first on a tie); none when none lives.
    Fighter* LowestAlly() const;
    Fighter* LowestEnemy() const;

    // ---- the hero's real-time buttons, forwarded to the hero's controller ----
    void OnAttackBlock(bool atk);
    void OnAttackBow();
    void OnAttackDoge();

    // ---- the turn loop ----
    /// Schedules the next turn after `delay`, replacing a pending one.
    void callNextTurn(float delay);
    void handleTurn();
    /// Ends the loop: listeners off, controllers stopped, pending turn and wave creation killed.
    void stop();
    /// Closes the fight once: progress, result, tutorial, contract, dialogs, day, chest.
    void endCombat(bool victory);

    // ---- events (the battle log and the screen listen) ----
    /// A wave's enemies are set up (the wave's index).
    engine::Event<int> WaveCreated;
    /// A wave's turns begin (after its dialogs).
    engine::Event<int> WaveStarted;
    /// A fighter tried its turn, with the outcome.
    engine::Event<Fighter&, TurnInfo> TurnTaken;
    /// The fight's end ran (true: won).
    engine::Event<bool> Ended;
    /// The battle chest of a first victory falls (once a fight).
    engine::Event<> ChestFalling;

    /// Whether the stage's last enemy has its own intro and end dialogs (story boss, or Trainer
    /// and KoboldBoss).
    bool hasIntroOutro();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// The hero's controller, when the hero is the hero's own fighter.
    HeroController* heroControler() const;
    void spawnAllies();
    void createWave();
    void spawnEnemies();
    void startWave();
    void onFighterEndAction(Fighter& fighter);
    void onAllyDie(Fighter& fighter);
    void onEnemyDie(Fighter& fighter);
    void onBack();
    void onPickpocket(Fighter& fighter);
    void onDialogBossEndComplete();
    void onDialogMercUnlockedComplete();
    void chestFall();
    void removeListeners();
    void subscribeCreateWave(FighterEnemy& lastEnemy);
    void unsubscribeCreateWave();

    engine::Ref<Fighter> hero_;
    engine::Ref<FighterPet> pet_;
    engine::Ref<FighterMerc> merc_;
    std::shared_ptr<Merc::MercState> mercState_;
    std::shared_ptr<Pet::PetState> petState_;
    std::shared_ptr<resources::XpPet> xpPet_;
    std::shared_ptr<EnemyFactory> enemyFactory_;
    engine::Ref<CombatSettings> settings_;
    std::shared_ptr<::Tutorial> tutorial_;
    engine::Ref<::Dialog> dialog_;
    engine::Ref<TargetController> targetControler_;
    engine::Ref<ActionView> actionFx_;
    std::shared_ptr<Map::StageData> stagesData_;
    std::shared_ptr<::Days> days_;
    std::shared_ptr<Map::StagesState> stagesState_;
    std::shared_ptr<::EndlessGenerator> endlessGenerator_;
    std::shared_ptr<::EndlessState> endlessState_;
    std::shared_ptr<::DialogState> dialogState_;
    engine::Ref<CombatUI> ui_;
    engine::Ref<CombatLoot> loot_;

    std::shared_ptr<Map::StageDataStru> currStageData_;
    int stageLevel = 0;
    Map::StageState stateInitial = Map::StageState::Locked;
    AllyList allies_;
    EnemyList enemiesPool_;
    std::shared_ptr<EnemyList> enemies_ = std::make_shared<EnemyList>();
    int waveNum = 0;
    bool waveRunning = false;
    int allyTurnIndex = 0;
    int enemyTurnIndex = 0;
    bool firstTurnOccured = false;
    bool bossIntroSaid = false;
    bool npcIntroSaid = false;
    bool combatEnded = false;
    bool chestFallen = false;
    int currSortingOrder = 0;

    engine::EventToken createWaveToken_;
    engine::Ref<FighterEnemy> createWaveOn_;
    engine::EventToken backToken_;
    engine::EventToken pickpocketToken_;
    bool startWaveListening_ = false;
    bool bossEndListening_ = false;
    bool mercUnlockedListening_ = false;
    bool chestListening_ = false;

    static inline engine::RunVar<bool> isEndless_{false};
};

}  // namespace Combat
