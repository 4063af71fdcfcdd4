/*
 * Drives a fight from set-up to its last blow as a chain of delayed calls and events. Set, which
 * needs Init first, chooses the stage, fills the allies and the enemy pool and schedules
 * createWave; that fills enemies_ from the pool and leads to startWave, which waits for dialogs
 * and starts the turns. handleTurn lets one fighter act, and the end of the action, or a skipped
 * turn, schedules the next. Deaths shrink allies_ and enemies_ until a side is empty, which brings
 * the next wave or endCombat. Delayed calls carry ids so that they can be killed.
 */
#include "combat/CombatManager.h"

#include "engine/di/Injection.h"

#include <algorithm>

#include "combat/ActionView.h"
#include "combat/CombatDraw.h"
#include "combat/CombatLoot.h"
#include "state/CombatSettings.h"
#include "combat/CombatUI.h"
#include "combat/FighterAction.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "combat/FighterStatus.h"
#include "combat/FighterTaming.h"
#include "combat/FighterUI.h"
#include "combat/HeroController.h"
#include "combat/TargetController.h"
#include "ui/TextDisplayer.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "state/XpPet.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentData.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "state/EndlessFight.h"
#include "state/EndlessGenerator.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "ids/StageId.h"
#include "state/StagesState.h"
#include "state/Trophy.h"
#include "presentation/AnimId.h"
#include "presentation/Music.h"
#include "presentation/SoundsReady.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "services/SteamAPI.h"
#include "state/Days.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "scenes/TutorialExtra.h"
#include "library/ProjectService.h"
#include "scenes/MercHelper.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "ui/ButtonNavigate.h"

ENGINE_REGISTER(Combat::CombatManager)
ENGINE_INJECT(Combat::CombatManager)

namespace Combat {

using engine::Tweens;
using engine::Vector3;
using RUzevivur::GameStats;

namespace {
// A material of its own for each of the figure's slots, as a blow's pulse gives it (at rest it
// draws the same), so that no blow copies materials.
void prepareSlots(Fighter& fighter) {
    if (RUzevivur::ZBAnimation* a = fighter.Anim()) a->FillAllSlots(engine::Color::White(), 0);
}

// The pictures of everything the fighter wears, hidden pieces too (the bow, the thrown weapon,
// the shield held in front), loaded while the fight starts rather than at the blow that first
// shows one: its skin is written to its figure, whose slots then hold every piece.
void prepareSprites(Fighter& fighter) {
    RUzevivur::ZBAnimation* a = fighter.Anim();
    engine::ISkeletonComponent* figure = nullptr;
    // The skeleton animation is preferred and the graph is the fallback; a fighter with neither
    // has nothing to prepare.
    if (a) figure = a->SkelAnim() ? static_cast<engine::ISkeletonComponent*>(a->SkelAnim()) : a->SkelGraph();
    if (!figure) return;
    if (RUzevivur::Animation::ZBSkin* skin = fighter.Skin()) skin->Apply(a, false);
    figure->PrepareSprites();
}

// Floating texts made when the fight starts, per fighter on the field: a fight with five
// fighters and a status on each keeps up to three on screen at once, so two each leave room for
// the busier moments; more are made when needed.
constexpr size_t TextsPerFighter = 2;

// What a fight would otherwise make at its first blows, made while it starts: the sound recipes,
// the hero's combo tables, the allies' slot materials and pictures and the floating texts.
void prepareFight(const std::vector<engine::Ref<Fighter>>& allies, size_t enemySlots) {
    RUzevivur::ReadAllSoundRecipes();
    EquipmentData::SetList();  // read by the hero's armour at every blow
    AnimId::OmnivizeAnimOrder();
    AnimId::OmnivizeDmgMod();
    for (const auto& ally : allies)
        if (Fighter* f = ally.Get()) {
            prepareSlots(*f);
            prepareSprites(*f);
        }
    for (const auto& ally : allies)
        if (Fighter* f = ally.Get()) {
            // Counted from the pool's slots, not from the enemies of one wave: three allies and
            // three slots would ask for 2 x 6 = 12 texts.
            f->TextDisplayer().Prepare(TextsPerFighter * (allies.size() + enemySlots));
            break;  // one displayer serves every fighter
        }
}
}  // namespace

CombatManager::CombatManager() = default;
CombatManager::~CombatManager() = default;

// The flag has copies in EndlessFight and FighterEnemy, so it must be changed through here to keep
// the three equal.
void CombatManager::SetIsEndless(bool endless) {
    isEndless_ = endless;
    ::EndlessFight::SetRunning(endless);  // for the town, after the fight
    FighterEnemy::IsEndless = endless;
}

void CombatManager::Init(engine::Ref<Fighter> hero, engine::Ref<FighterPet> pet, engine::Ref<FighterMerc> merc,
                         std::shared_ptr<Merc::MercState> mercState, std::shared_ptr<Pet::PetState> petState,
                         std::shared_ptr<resources::XpPet> xpPet, std::shared_ptr<EnemyFactory> enemyFactory,
                         engine::Ref<CombatSettings> settings, std::shared_ptr<::Tutorial> tutorial,
                         engine::Ref<::Dialog> dialog, engine::Ref<TargetController> targetControler,
                         engine::Ref<ActionView> actionFx, std::shared_ptr<Map::StageData> stagesData,
                         std::shared_ptr<::Days> days, std::shared_ptr<Map::StagesState> stagesState,
                         std::shared_ptr<::EndlessGenerator> endlessGenerator,
                         std::shared_ptr<::EndlessState> endlessState, std::shared_ptr<::DialogState> dialogState) {
    hero_ = hero;
    pet_ = pet;
    merc_ = merc;
    mercState_ = std::move(mercState);
    petState_ = std::move(petState);
    xpPet_ = std::move(xpPet);
    enemyFactory_ = std::move(enemyFactory);
    settings_ = settings;
    tutorial_ = std::move(tutorial);
    dialog_ = dialog;
    targetControler_ = targetControler;
    actionFx_ = actionFx;
    stagesData_ = std::move(stagesData);
    days_ = std::move(days);
    stagesState_ = std::move(stagesState);
    endlessGenerator_ = std::move(endlessGenerator);
    endlessState_ = std::move(endlessState);
    dialogState_ = std::move(dialogState);
    // Puts the target controller and the action view under the manager's own object; either may be
    // absent.
    for (engine::Component* c : {static_cast<engine::Component*>(targetControler_.Get()),
                                 static_cast<engine::Component*>(actionFx_.Get())})
        if (c) c->Owner().SetParent(&Owner(), true);
}

Fighter* CombatManager::Hero() const { return hero_.Get(); }

// Null when there is no hero or the hero is not a FighterHero, so callers test the result.
HeroController* CombatManager::heroControler() const {
    auto* hero = dynamic_cast<FighterHero*>(hero_.Get());
    return hero ? hero->Controller() : nullptr;
}

// ---- set-up ----

void CombatManager::Set(engine::Transform* fightersContainer, CombatUI* ui, CombatLoot* loot) {
    ui_ = ui;
    loot_ = loot;
    // Being in town is what makes a fight endless. Without a stages state the location also falls
    // back to Town, so the fight is then endless too.
    const std::string location = stagesState_ ? stagesState_->Location() : std::string(Map::StageId::Town);
    SetIsEndless(location == Map::StageId::Town);

    if (IsEndless()) {
        currStageData_ = endlessGenerator_ ? endlessGenerator_->GetNext() : nullptr;
        stageLevel = endlessGenerator_ ? endlessGenerator_->GetEnemyLevel() : 1;
    } else if (Map::StageDataStru* stage = stagesData_ ? stagesData_->Get(location) : nullptr) {
        // The fight works on its own copy of the stage. stagesState_ needs no test on the next
        // line: without it the location would be Town and the endless branch would have been
        // taken.
        currStageData_ = std::make_shared<Map::StageDataStru>(*stage);
        stageLevel = stagesState_->GetEnemyLevel(stage->Id());
    }
    // Leaves before anything is subscribed or scheduled, so no wave will start.
    if (!currStageData_) {
        engine::Log::Error("CombatManager:: no stage to fight at '" + location + "'");
        return;
    }
    // Kept from before the fight because a victory completes the stage: endCombat compares with
    // this value to tell a first win from a replay.
    stateInitial = stagesState_ ? stagesState_->GetState(currStageData_->Id()) : Map::StageState::Locked;

    Music::PlayBattle(currStageData_->StoryBoss(), currStageData_->LastEnemyInCenter());
    // The acting fighter is shared state outside this object, so it is cleared before the new
    // fight starts.
    FighterAction::SetFighterActing(nullptr);
    auto* heroFighter = dynamic_cast<FighterHero*>(hero_.Get());
    if (heroFighter) heroFighter->SetHeroUI(ui ? ui->HeroUI() : nullptr);

    // The order of insertion matters: mercenary, hero, pet. It is the order in which allies take
    // their turns, and it picks their position, panel and sorting order below.
    allies_.clear();
    currSortingOrder = 0;
    const NpcId hired = mercState_ ? mercState_->Hired() : NpcId::None;
    if (hired != NpcId::None && merc_) {
        // The mercenary is two levels above the better of this stage and the highest completed
        // one: with a stage level of 5 and a completed stage at 9, it gets 11.
        int level = stageLevel;
        if (stagesState_)
            level = std::max(level, stagesState_->GetEnemyLevel(stagesState_->GetHighestStage(Map::StageState::Complete)));
        merc_->SetMerc(hired, level + 2, Merc::MercHelper::RelationLevel(mercState_->Get(hired).NbContractDone()));
        allies_.emplace_back(merc_.Get());
    } else if (FighterMerc* m = merc_.Get()) {
        // Left out of the fight, switched off: it stays the scene's one mercenary, as its binding says.
        m->Owner().SetActive(false);
    }
    if (hero_) allies_.push_back(hero_);
    const NpcId equipped = petState_ ? petState_->Equipped() : NpcId::None;
    if (equipped != NpcId::None && pet_) {
        pet_->SetPet(equipped, xpPet_ ? xpPet_->Level() : 1);
        allies_.emplace_back(pet_.Get());
    } else if (FighterPet* p = pet_.Get()) {
        p->Owner().SetActive(false);
    }

    // Positions depend on both the number of allies and the slot, so the list must be complete
    // before this loop.
    const int nb = static_cast<int>(allies_.size());
    for (int num = 0; num < nb; ++num) {
        Fighter* f = allies_[static_cast<size_t>(num)].Get();
        FighterUI* panel = ui ? ui->AllyUI(num) : nullptr;
        f->SetFighterUI(panel);
        // With no position listed for this count and slot, the fighter stays where it is.
        f->SetFighter(CombatSettings::FindAllyPos(nb, num).value_or(f->GetTransform().LocalPosition()));
        f->Display().Set(fightersContainer, f->GetTransform().LocalPosition(), f->GetTransform().LocalScale(),
                         RUzevivur::ZBDisplay::KeepAngle, true);
        f->ActionManager().SetCombatManager(this);
        f->ActionManager().OnEndAction.Add(this, &CombatManager::onFighterEndAction);
        f->OnDie.Add(this, &CombatManager::onAllyDie);
        // Steps of 5 give the allies the orders 5, 10 and 15.
        currSortingOrder += 5;
        if (RUzevivur::ZBAnimation* a = f->Anim()) a->SetSortOrderOrigin(currSortingOrder);
        if (panel)
            if (auto pos = CombatSettings::FindAllyUIPos(nb, num)) panel->Display().SetPos(*pos, true);
    }

    if (heroFighter)
        pickpocketToken_ = heroFighter->Pickpocket.Add(this, [this](Fighter& robbed) { onPickpocket(robbed); });

    // Starting from -1 gives the enemies 4, 9, 14 and so on, each one below the ally of the same
    // index, so the two sides interleave without sharing an order.
    currSortingOrder = -1;
    // The pool is made once and reused by every wave; enemies_ holds the ones still fighting in
    // the current wave.
    enemiesPool_.clear();
    for (int i = 0; i < PoolSize; ++i) {
        engine::Ref<FighterEnemy> made = enemyFactory_ ? enemyFactory_->Create() : engine::Ref<FighterEnemy>{};
        FighterEnemy* e = made.Get();
        if (!e) {
            // The fight goes on with the enemies already made, since createWave limits each wave
            // to the pool's size.
            engine::Log::Error("CombatManager:: the enemy factory made no enemy");
            break;
        }
        enemiesPool_.push_back(made);
        // Only a placeholder position; createWave moves the enemies it uses to their places.
        e->SetFighter(Vector3{});
        e->Display().Set(fightersContainer, Vector3{}, e->GetTransform().LocalScale(), RUzevivur::ZBDisplay::KeepAngle,
                         true);
        e->SetFighterUI(ui ? ui->EnemyUI(i) : nullptr);
        e->ActionManager().SetCombatManager(this);
        e->ActionManager().OnEndAction.Add(this, &CombatManager::onFighterEndAction);
        e->OnDie.Add(this, &CombatManager::onEnemyDie);
        currSortingOrder += 5;
        if (RUzevivur::ZBAnimation* a = e->Anim()) a->SetSortOrderOrigin(currSortingOrder);
    }

    // An action may reach every fighter of the fight.
    const size_t fighters = allies_.size() + enemiesPool_.size();
    for (const auto& r : allies_)
        if (Fighter* f = r.Get()) f->ActionManager().ReserveTargets(fighters);
    for (const auto& r : enemiesPool_)
        if (FighterEnemy* e = r.Get()) e->ActionManager().ReserveTargets(fighters);

    // While this is false, the end of an action schedules no turn. startWave sets it.
    waveRunning = false;
    waveNum = 0;
    if (HeroController* controller = heroControler()) {
        controller->Set(ui ? ui->HeroUI() : nullptr);
        controller->start();
    }
    // Targeting stays off until startWave hands the controller the wave's enemies.
    if (TargetController* t = targetControler_.Get()) t->stop();

    if (CombatLoot* l = loot_.Get()) {
        // Must be set before PrepareDrops, which returns at once without a stage.
        l->CurrStageData = currStageData_;
        l->PrepareDrops();
    }
    if (ui)
        if (Combat::WaveView* w = ui->WaveView()) w->Set(currStageData_->NbWaves());
    if (ui)
        if (RUzevivur::UI::ButtonNavigate* back = ui->ButtonBack())
            backToken_ = back->Clicked.Add(this, [this](RUzevivur::UI::ZBButton*) { onBack(); });

    // Stage indexes start at 0 but are shown from 1, so index 0 reads as stage 1.
    std::string title;
    if (IsEndless())
        title = engine::Localization::Get("Interface/PopUp/Endless/Stage") + " " +
                std::to_string((endlessState_ ? endlessState_->StageIndex() : 0) + 1);
    else
        title = currStageData_->TitleLocalized();

    // With the fallback values the allies spawn at 0.3 s, and the intro and the first wave come at
    // 0.5 s.
    const float startDelay = settings_ ? settings_->CombatStartDelay() : 0.5f;
    const float spawnDelay = settings_ ? settings_->SpawnDelay() : 0.3f;
    Tweens::DelayedCall(this, 0.5f, [this, title] {
        if (CombatUI* u = ui_.Get()) u->DisplayIntro(title);
    }).SetId(DelayedCallIntro);
    Tweens::DelayedCall(this, startDelay, [this] { createWave(); }).SetId(DelayedCallCreateWave);
    // spawnEnemies is scheduled under the same id, so killing that id covers both kinds of spawn.
    Tweens::DelayedCall(this, spawnDelay, [this] { spawnAllies(); }).SetId(DelayedCallSpawn);
    // Runs once the allies and the pool are complete, because it walks the first and counts the
    // second.
    prepareFight(allies_, enemiesPool_.size());
    // Every fighter's statuses and their row of icons made ready: a status shown for the first
    // time in the fight makes nothing.
    for (const auto& ally : allies_)
        if (Fighter* f = ally.Get()) f->Status().Manager().Prepare();
    for (const auto& enemy : enemiesPool_)
        if (FighterEnemy* e = enemy.Get()) e->Status().Manager().Prepare();
}

void CombatManager::spawnAllies() {
    for (const auto& ally : allies_)
        if (Fighter* f = ally.Get()) f->Spawn();
}

// Decides both the boss's opening dialog in startWave and its closing one in endCombat, so the two
// stay paired. It holds for a story boss or when the last wave's centre enemy is in the list.
bool CombatManager::hasIntroOutro() {
    if (!currStageData_) return false;
    if (currStageData_->StoryBoss()) return true;
    const NpcId last = currStageData_->LastEnemyInCenter();
    return std::find(NpcFighterData::HasIntroOutro.begin(), NpcFighterData::HasIntroOutro.end(), last) !=
           NpcFighterData::HasIntroOutro.end();
}

// ---- waves ----

void CombatManager::createWave() {
    // Runs for the first wave from Set's delayed call and for later ones when the last enemy of
    // the wave before has disappeared.
    if (TargetController* t = targetControler_.Get()) t->stop();
    if (Fighter* h = hero_.Get())
        if (RUzevivur::ZBAnimation* a = h->Anim(); a && a->IsPlayingType("attackOmnivize")) {
            // The hero's attack is still playing, so the wave is tried again later. The retry uses
            // the usual id, which lets stop() cancel it.
            Tweens::DelayedCall(this, CreateWaveRetry, [this] { createWave(); }).SetId(DelayedCallCreateWave);
            return;
        }
    // Past the retry, the subscription to the old enemy is dropped, so its disappearance cannot
    // make a second wave.
    unsubscribeCreateWave();
    if (!currStageData_) return;

    const std::vector<NpcId> ids = currStageData_->GetEnemies(waveNum);
    // A wave larger than the pool is cut short: five ids with four pooled enemies give four
    // fighters.
    const int n = std::min(static_cast<int>(ids.size()), static_cast<int>(enemiesPool_.size()));
    // The list is refilled in place, not replaced, because the target controller is given this
    // same list in startWave.
    enemies_->clear();
    for (int i = 0; i < n; ++i) enemies_->push_back(enemiesPool_[static_cast<size_t>(i)]);

    const bool lastWave = currStageData_->NbWaves() == waveNum + 1;
    for (int i = 0; i < n; ++i) {
        FighterEnemy* e = (*enemies_)[static_cast<size_t>(i)].Get();
        if (!e) continue;
        // Bosses appear only in the last wave of a boss stage. In a trio each enemy is one; a lone
        // enemy is one; otherwise it is index 1, the middle of three.
        const bool isBoss = currStageData_->Boss() && lastWave && (currStageData_->BossTrio() || n == 1 || i == 1);
        if (auto pos = CombatSettings::FindEnemyPos(n, i)) e->Display().SetPos(*pos, true);
        if (FighterUI* panel = e->UI())
            if (auto pos = CombatSettings::FindEnemyUIPos(n, i)) panel->Display().SetPos(*pos, true);
        // Enemies gain a level per wave: at stage level 7 the third wave, waveNum 2, has level 9.
        e->SetEnemy(ids[static_cast<size_t>(i)], stageLevel + waveNum, isBoss, isBoss && currStageData_->StoryBoss());
        prepareSlots(*e);  // its figure was made anew
        prepareSprites(*e);
    }
    WaveCreated.Invoke(waveNum);

    const float spawnDelay = settings_ ? settings_->SpawnDelay() : 0.3f;
    const float spawnDuration = settings_ ? settings_->SpawnDuration() : 0.6f;
    // Enemies appear after the spawn delay and the wave starts once the spawn duration has also
    // passed: 0.3 + 0.6 = 0.9 s with the fallback values.
    Tweens::DelayedCall(this, spawnDelay, [this] { spawnEnemies(); }).SetId(DelayedCallSpawn);
    Tweens::DelayedCall(this, spawnDelay + spawnDuration, [this] { startWave(); }).SetId(DelayedCallStartWave);

    // Only the first enemy is looked at. If this dialog is still running when startWave comes, the
    // turns wait for it.
    if (n > 0 && NpcHelper::IsMerc(ids[0]) && !IsEndless())
        if (::Dialog* d = dialog_.Get()) d->Begin(engine::Str(ids[0]), "EncounterBegin", 1, nullptr, 0.5f, true, true);
}

void CombatManager::spawnEnemies() {
    for (const auto& ref : *enemies_)
        if (FighterEnemy* e = ref.Get(); e && e->State().Activated) e->Spawn();
}

// May run several times for one wave: while a dialog is running it subscribes itself to
// Dialog::Completed and returns, and it starts the turns on the first call that finds none
// running. The two "said" flags keep a repeated call from beginning the same lines again.
void CombatManager::startWave() {
    waveRunning = true;
    ::Dialog* d = dialog_.Get();
    if (!IsEndless() && currStageData_) {
        if (TutorialExtra* extra = RUzevivur::ProjectService<TutorialExtra>()) extra->CheckCombat(currStageData_->CombatNum());
        if (!bossIntroSaid && currStageData_->BossTrio() && currStageData_->DialogId() == "Trio") {
            if (d)
                for (NpcId boss : {NpcId::GoblinBoss, NpcId::VizePirateBoss, NpcId::OrcBoss})
                    d->Begin(engine::Str(boss), "Trio", 0.5f, nullptr, 0.5f, true, true);
            // Also keeps the single-boss intro below from following the trio's.
            bossIntroSaid = true;
        }
        // The boss speaks in its own wave, the last: index 2 of a three-wave stage.
        if (hasIntroOutro() && !bossIntroSaid && waveNum == currStageData_->NbWaves() - 1) {
            if (d) d->Begin(engine::Str(currStageData_->LastEnemyInCenter()), "Begin", 0.5f, nullptr, 0.5f, true, true);
            bossIntroSaid = true;
        } else {
            // The speaker is the first enemy of the first wave, whatever the current wave, and
            // speaks once per fight. Lines are looked up first, so an enemy without any begins no
            // dialog.
            const std::vector<NpcId>& first = currStageData_->GetEnemies(0);
            const std::string npc = first.empty() ? std::string() : std::string(engine::Str(first[0]));
            if (!npcIntroSaid && !npc.empty() && !::Dialog::GetLines(npc, currStageData_->DialogId(), false).empty()) {
                if (d) d->Begin(npc, currStageData_->DialogId(), 0.5f, nullptr, 0.5f, false, true);
                npcIntroSaid = true;
            }
        }
    }
    // The old subscription goes before a new one may be added, so one completed dialog calls this
    // once.
    if (startWaveListening_) {
        ::Dialog::Completed.Remove(this, &CombatManager::startWave);
        startWaveListening_ = false;
    }
    if (::Dialog::Running()) {
        ::Dialog::Completed.Add(this, &CombatManager::startWave);
        startWaveListening_ = true;
        return;
    }
    // Each wave opens a fresh round, with the allies first.
    allyTurnIndex = 0;
    enemyTurnIndex = 0;
    // The controller starts only now, after the dialogs, so no target is chosen while they run.
    if (TargetController* t = targetControler_.Get()) t->start(enemies_);
    WaveStarted.Invoke(waveNum);
    callNextTurn(settings_ ? settings_->FirstWaveTurnDelay() : 0.8f);
}

// Waiting for the last enemy to disappear, rather than for a timer, matters because the next wave
// may reuse its pool slot.
void CombatManager::subscribeCreateWave(FighterEnemy& lastEnemy) {
    unsubscribeCreateWave();
    createWaveOn_ = &lastEnemy;
    createWaveToken_ = lastEnemy.Disappeared.Add(this, [this] { createWave(); });
}

// The enemy is remembered along with the token, since the token must be removed from that enemy's
// own event. Clearing both makes repeated calls harmless.
void CombatManager::unsubscribeCreateWave() {
    if (FighterEnemy* e = createWaveOn_.Get()) e->Disappeared.Remove(createWaveToken_);
    createWaveOn_ = nullptr;
    createWaveToken_ = {};
}

// ---- turns ----

void CombatManager::callNextTurn(float delay) {
    // At most one turn is pending: when two actions end close together, the second request
    // replaces the first instead of adding a turn.
    Tweens::Kill(DelayedCallHandleTurn);
    Tweens::DelayedCall(this, delay, [this] { handleTurn(); }).SetId(DelayedCallHandleTurn);
}

// Gives one fighter its turn: every ally in order, then every enemy, then a new round. CountAsTurn
// moves the index on; without it the same place in the order is tried again at the next call.
// SkippedTurn means that no action will end and call back, so the next turn is scheduled here.
void CombatManager::handleTurn() {
    // onBack reads this to tell a fight that really began from one left beforehand.
    firstTurnOccured = true;
    // With one side empty the turns stop here; a new wave or endCombat takes over.
    if (allies_.empty() || enemies_->empty()) return;
    // The hero's queued bow shots and a spear's special go first; their end calls the next turn.
    HeroController* controller = heroControler();
    if (controller && controller->CheckTotalPriority()) return;

    Fighter* actor = nullptr;
    TurnInfo info;
    const int nbAllies = static_cast<int>(allies_.size());
    if (allyTurnIndex < nbAllies) {
        actor = allies_[static_cast<size_t>(allyTurnIndex)].Get();
        // An ally whose object is gone counts as a skipped turn, so the round moves past it
        // instead of stalling.
        if (actor) info = actor->TryExecuteTurn();
        else info = {true, true};
        if (info.CountAsTurn) {
            if (controller && actor && actor == hero_.Get()) controller->CountTurn();
            ++allyTurnIndex;
        }
    } else {
        // Done before each enemy's turn, not once per round.
        if (controller) controller->ResetProcs();
        while (enemyTurnIndex > 0 && enemyTurnIndex >= static_cast<int>(enemies_->size())) --enemyTurnIndex;
        // The loop above pulls the index back after deaths: at index 2 with only two enemies left
        // it becomes 1, so this access stays in range.
        actor = (*enemies_)[static_cast<size_t>(enemyTurnIndex)].Get();
        if (actor) info = actor->TryExecuteTurn();
        else info = {true, true};
        if (info.CountAsTurn) ++enemyTurnIndex;
        // The last enemy has had its turn, so the next call starts again from the first ally.
        if (enemyTurnIndex >= static_cast<int>(enemies_->size())) {
            allyTurnIndex = 0;
            enemyTurnIndex = 0;
        }
    }
    if (actor) TurnTaken.Invoke(*actor, info);
    if (info.SkippedTurn) callNextTurn(settings_ ? settings_->TurnIntervalDelay() : 0.4f);
}

void CombatManager::onFighterEndAction(Fighter&) {
    // Actions that end between two waves must not schedule a turn; startWave makes the first call
    // itself.
    if (waveRunning) callNextTurn(settings_ ? settings_->TurnIntervalDelay() : 0.4f);
}

// Defeat needs the whole side down: the fight goes on without the hero while a mercenary or pet
// remains.
void CombatManager::onAllyDie(Fighter& fighter) {
    allies_.erase(std::remove_if(allies_.begin(), allies_.end(),
                                 [&](const engine::Ref<Fighter>& r) { return !r.Get() || r.Get() == &fighter; }),
                  allies_.end());
    if (!allies_.empty()) return;
    Tweens::Kill(DelayedCallCreateWave);
    if (ActionView* fx = actionFx_.Get()) fx->DecisiveDeath(false);
    endCombat(false);
    Music::PlayBattleEnd(false, stateInitial);
}

void CombatManager::onEnemyDie(Fighter& fighter) {
    auto* enemy = dynamic_cast<FighterEnemy*>(&fighter);
    if (!enemy) return;
    // The enemy leaves the current wave but stays in enemiesPool_, where the next wave can reuse
    // it and removeListeners can still reach it.
    enemies_->erase(std::remove_if(enemies_->begin(), enemies_->end(),
                                   [&](const engine::Ref<FighterEnemy>& r) { return !r.Get() || r.Get() == enemy; }),
                    enemies_->end());
    if (enemy->Id() == NpcId::Zaze)
        if (Fighter* h = hero_.Get())
            if (auto* skin = dynamic_cast<AnimationArmature::VizeSkin*>(h->Skin()); skin && skin->FullBasic()) {
                GameStats::Set(GameStatsId::BeatZazeNaked, 1);
                SteamAPI::SubmitMisc();
            }
    // Comes after the removal, so the dead enemy is no longer in the list when the target
    // switches.
    if (TargetController* t = targetControler_.Get()) t->SwitchTargetDead(*enemy);
    // A captured enemy or a mercenary gives neither loot nor pet experience.
    const bool captured = enemy->Taming() && enemy->Taming()->Captured();
    if (!captured && !enemy->IsMerc()) {
        if (CombatLoot* l = loot_.Get()) l->LootEnemy(*enemy);
        // An unequipped pet was switched off in Set, so the active test keeps it from gaining
        // experience.
        FighterPet* pet = pet_.Get();
        if (xpPet_ && pet && pet->Owner().ActiveSelf() && !pet->State().Dead)
            xpPet_->Increase(enemy->Level(), stagesData_ ? stagesData_->TotalNbWave() : 1);
    }
    if (!enemies_->empty()) return;

    if (TargetController* t = targetControler_.Get()) t->stop();
    const int nbWaves = currStageData_ ? currStageData_->NbWaves() : 0;
    // waveNum starts at 0, so with three waves the fight is won at index 2.
    bool won = waveNum >= nbWaves - 1;
    // If the last wave is a mercenary already unlocked, it is not fought: with four waves the
    // victory comes after index 2. The stage is known to exist here, since without one nbWaves is
    // 0 and won is already true.
    if (!won && waveNum == nbWaves - 2 && mercState_) {
        const std::vector<NpcId>& last = currStageData_->GetEnemies(nbWaves - 1);
        if (!last.empty() && NpcHelper::IsMerc(last[0]) && mercState_->Get(last[0]).Unlocked()) won = true;
    }
    if (won) {
        if (ActionView* fx = actionFx_.Get()) fx->DecisiveDeath(true);
        for (const auto& ally : allies_)
            if (Fighter* f = ally.Get()) f->Status().Stop();
        // waveRunning stays set during this delay, but a turn that falls due finds no enemies and
        // ends in handleTurn.
        Tweens::DelayedCall(this, EndDelay, [this] { endCombat(true); }).SetId(DelayedCallEndCombat);
        Music::PlayBattleEnd(true, stateInitial);
        return;
    }
    // Cleared before the next wave is awaited, so that an action still ending starts no turn.
    waveRunning = false;
    ++waveNum;
    if (CombatUI* u = ui_.Get())
        if (Combat::WaveView* w = u->WaveView()) w->SetCurrWave(waveNum);
    // createWave will read the waveNum just raised, so the subscription comes after it.
    subscribeCreateWave(*enemy);
    if (waveNum == 2 && tutorial_) tutorial_->CheckProgress(::Tutorial::StepBoss, "");
}

// Ends the turns and the reactions to events, but leaves a pending victory or chest call alone;
// OnDestroy kills those.
void CombatManager::stop() {
    removeListeners();
    if (HeroController* controller = heroControler()) controller->stop();
    if (TargetController* t = targetControler_.Get()) t->stop();
    Tweens::Kill(DelayedCallHandleTurn);
    Tweens::Kill(DelayedCallCreateWave);
}

// ---- target queries ----

namespace {
bool living(const Fighter* f) { return f && !f->State().Dead; }

// n must be at least 1, as n - 1 would wrap at 0. A draw of 0.5 among 3 gives index 1; a draw of 1
// gives 3, which is capped to 2.
size_t drawIndex(size_t n) { return std::min(n - 1, static_cast<size_t>(CombatDraw::Rand() * static_cast<float>(n))); }

// Compares health points, not the share of the maximum. On a tie the earlier fighter is kept, and
// with nobody living the result is null.
template <typename List>
Fighter* lowest(const List& list) {
    Fighter* best = nullptr;
    for (const auto& r : list)
        if (Fighter* f = r.Get(); living(f) && (!best || f->HealthPool().Curr() < best->HealthPool().Curr())) best = f;
    return best;
}
}  // namespace

// Skips only references that are gone; unlike the draws below, it does not test for death.
std::vector<Fighter*> CombatManager::EnemiesAsFighter() const {
    std::vector<Fighter*> out;
    for (const auto& r : *enemies_)
        if (FighterEnemy* e = r.Get()) out.push_back(e);
    return out;
}

// Every living fighter of both sides has the same chance. With nobody living it returns null and
// uses up no draw.
Fighter* CombatManager::RandFighter() const {
    std::vector<Fighter*> all;
    for (const auto& r : allies_)
        if (living(r.Get())) all.push_back(r.Get());
    for (const auto& r : *enemies_)
        if (living(r.Get())) all.push_back(r.Get());
    return all.empty() ? nullptr : all[drawIndex(all.size())];
}

// Both draws walk the fighters twice rather than listing the living ones: they run at every turn.
Fighter* CombatManager::RandAlly() const {
    // The hero is picked most often: with hero, mercenary and pet alive the weights 11, 8 and 3
    // make 22, so the hero has one chance in two. The dead add no weight, which raises the others'
    // chances.
    auto weight = [](Fighter& f) { return f.IsHero() ? 11 : dynamic_cast<FighterMerc*>(&f) ? 8 : 3; };
    int total = 0;
    Fighter* last = nullptr;
    for (const auto& r : allies_)
        if (Fighter* f = r.Get(); living(f)) {
            total += weight(*f);
            last = f;
        }
    if (!last) return nullptr;
    // The draw walks the weights in list order: 0.6 of 22 is 13.2, the mercenary's 8 leaves 5.2,
    // and that is under the hero's 11, so the hero is picked.
    float pick = CombatDraw::Rand() * static_cast<float>(total);
    for (const auto& r : allies_)
        if (Fighter* f = r.Get(); living(f)) {
            const int w = weight(*f);
            if (pick < static_cast<float>(w)) return f;
            pick -= static_cast<float>(w);
        }
    // Reached when the draw is 1: the pick equals the total and is under no weight, so the last
    // living ally is taken.
    return last;
}

Fighter* CombatManager::RandEnemy() const {
    size_t alive = 0;
    for (const auto& r : *enemies_) alive += living(r.Get());
    if (alive == 0) return nullptr;
    // k counts living enemies only: the test for life comes first in the loop's condition, so a
    // dead one does not lower it.
    size_t k = drawIndex(alive);
    for (const auto& r : *enemies_)
        if (living(r.Get()) && k-- == 0) return r.Get();
    return nullptr;
}

Fighter* CombatManager::LowestAlly() const { return lowest(allies_); }
Fighter* CombatManager::LowestEnemy() const { return lowest(*enemies_); }

// ---- real-time buttons ----
void CombatManager::OnAttackBlock(bool atk) {
    if (HeroController* controller = heroControler()) controller->OnAttackBlock(atk);
}
void CombatManager::OnAttackBow() {
    if (HeroController* controller = heroControler()) controller->OnAttackBow();
}
void CombatManager::OnAttackDoge() {
    if (HeroController* controller = heroControler()) controller->OnAtackDoge();
}

// ---- the back button, the pickpocket, every frame ----

void CombatManager::onBack() {
    // Leaving after the first turn counts as a combat for the mercenary; leaving before does not.
    // endCombat counts its own and removes this handler through stop(), so no fight is counted
    // twice.
    if (firstTurnOccured && mercState_) mercState_->CountCombat();
}

void CombatManager::onPickpocket(Fighter& fighter) {
    if (CombatLoot* l = loot_.Get()) l->LootPickpocket(&fighter, hero_.Get());
}

void CombatManager::Update() {
    // In the tutorial's third wave, waveNum 2, a critical is forced each frame that the first
    // enemy's health is under the limit.
    if (::Tutorial::Running() && waveNum == 2 && !enemies_->empty())
        if (FighterEnemy* first = enemies_->front().Get(); first && first->HealthPool().Curr() < ::Tutorial::BossLowLifeMin)
            ::Tutorial::SetForceCritic(true);
#ifdef VIZE_DEBUG_BUILD
    if (RUzevivur::ZBDebug::IsPressing()) {
        if (engine::Input::GetKeyDown(engine::KeyCode::V))
            if (Fighter* acting = FighterAction::FighterActing()) engine::Log::Info("Fighter Acting = " + acting->ToString());
        // The loop walks a copy of the list because each death erases its enemy from enemies_
        // through onEnemyDie.
        if (engine::Input::GetKeyDown(engine::KeyCode::K))
            // A blow of all their health, so the panels and the texts show the deaths as any blow's.
            for (const auto& r : std::vector<engine::Ref<FighterEnemy>>(*enemies_))
                if (FighterEnemy* e = r.Get(); e && e->State().Activated && !e->State().Dead)
                    e->GetDamage(e->HealthPool().Curr(), DmgText::Normal);
    }
#endif
}

// Runs from both stop() and OnDestroy, so a second pass must be harmless: tokens and flags are
// reset as their handlers go.
void CombatManager::removeListeners() {
    if (auto* heroFighter = dynamic_cast<FighterHero*>(hero_.Get())) heroFighter->Pickpocket.Remove(pickpocketToken_);
    pickpocketToken_ = {};
    if (dialog_) {
        ::Dialog::Completed.Remove(this, &CombatManager::startWave);
        ::Dialog::Completed.Remove(this, &CombatManager::onDialogMercUnlockedComplete);
        ::Dialog::Completed.Remove(this, &CombatManager::onDialogBossEndComplete);
        ::Dialog::Completed.Remove(this, &CombatManager::chestFall);
        startWaveListening_ = bossEndListening_ = mercUnlockedListening_ = chestListening_ = false;
    }
    for (const auto& r : allies_)
        if (Fighter* f = r.Get()) {
            f->Deactivate();
            f->ActionManager().OnEndAction.Remove(this, &CombatManager::onFighterEndAction);
            f->OnDie.Remove(this, &CombatManager::onAllyDie);
        }
    // Walks the pool rather than enemies_, so enemies already dead or not used in this wave lose
    // their handlers too.
    for (const auto& r : enemiesPool_)
        if (FighterEnemy* e = r.Get()) {
            e->Deactivate();
            e->ActionManager().OnEndAction.Remove(this, &CombatManager::onFighterEndAction);
            e->OnDie.Remove(this, &CombatManager::onEnemyDie);
        }
    unsubscribeCreateWave();
    if (CombatUI* u = ui_.Get())
        if (RUzevivur::UI::ButtonNavigate* back = u->ButtonBack()) back->Clicked.Remove(backToken_);
    backToken_ = {};
}

void CombatManager::OnDestroy() {
    removeListeners();
    // These calls capture this object, so none may remain pending once it is destroyed.
    for (const char* id : {DelayedCallIntro, DelayedCallSpawn, DelayedCallStartWave, DelayedCallHandleTurn,
                           DelayedCallCreateWave, DelayedCallEndCombat, DelayedCallChest})
        Tweens::Kill(id);
    // Closed after the handlers are removed, so a completion raised by closing cannot restart the
    // wave or drop the chest.
    if (::Dialog* d = dialog_.Get()) d->Close();
    ZBBehaviour::OnDestroy();
}

}  // namespace Combat
