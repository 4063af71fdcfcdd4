// The end of a fight: CombatManager::endCombat and the handlers it leaves on the dialog box.

#include <algorithm>

#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "state/CombatSettings.h"
#include "combat/CombatUI.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "ui/Chest.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "engine/tween/Tweens.h"
#include "library/GameStats.h"
#include "state/EndlessState.h"
#include "state/StagesState.h"
#include "presentation/Music.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/KartridgeAPI.h"
#include "services/SteamAPI.h"
#include "state/Days.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "state/MercState.h"

namespace Combat {

// Settles the fight once, in a fixed order: it records progress, shuts the fight down and shows
// the result, then on a victory starts the closing dialog and, for a first win, sends down the
// chest.
void CombatManager::endCombat(bool victory) {
    // The first outcome stands: if the last ally falls during the delay before a victory is
    // declared, the defeat runs and the later endCombat(true) returns here.
    if (combatEnded) return;
    combatEnded = true;
    // stateInitial was read in Set, so CompleteStage below cannot turn a first win into a replay.
    // The flag says nothing of victory: it is also true when a new stage is lost.
    const bool newlyWon = stateInitial != Map::StageState::Complete;
    if (victory) {
        if (IsEndless()) {
            if (endlessState_) endlessState_->SetStageIndex(endlessState_->StageIndex() + 1);
        } else if (newlyWon && stagesState_ && currStageData_) {
            stagesState_->CompleteStage(currStageData_->Id());
        }
    }
    // Must come before the dialog handlers are added below, since stop() removes those same
    // handlers through removeListeners.
    stop();
    CombatUI* ui = ui_.Get();
    if (ui) ui->DisplayResult(victory, newlyWon);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterAds();
    if (tutorial_) tutorial_->HandleCombatEnd(victory);
    if (mercState_) mercState_->CountCombat();
    Ended.Invoke(victory);
    // A defeat ends here with its buttons, without dialog or chest.
    if (!victory) {
        RUzevivur::GameStats::Increase(GameStatsId::TotalDefeat, 1);
        if (ui) ui->DisplayButtonResult(false);
        return;
    }
    SteamAPI::SubmitMisc();
    if (KartridgeAPI* kartridge = KartridgeAPI::Instance()) kartridge->SubmitBoss();
    for (const auto& r : allies_)
        if (Fighter* f = r.Get()) f->Win();

    ::Dialog* d = dialog_.Get();
    if (!IsEndless() && currStageData_) {
        const NpcId npc = currStageData_->LastEnemyInCenter();
        const std::string name(engine::Str(npc));
        if (hasIntroOutro()) {
            if (d) {
                if (npc == NpcId::Zaze) {
                    d->Begin(name, "End", EndDialogDelay, nullptr, 0.5f, true, true);
                    Music::Play("BattleFinal1", true);
                } else {
                    d->Begin(name, "End", EndDialogDelay, nullptr, 0, true, false);
                }
            }
            ::Dialog::Completed.Remove(this, &CombatManager::onDialogBossEndComplete);
            ::Dialog::Completed.Add(this, &CombatManager::onDialogBossEndComplete);
            bossEndListening_ = true;
        } else if (NpcHelper::IsMerc(npc) && mercState_ && !mercState_->Get(npc).Unlocked()) {
            if (d) d->Begin(name, "EncounterEnd", EndDialogDelay, nullptr, 0.5f, true, true);
            ::Dialog::Completed.Remove(this, &CombatManager::onDialogMercUnlockedComplete);
            ::Dialog::Completed.Add(this, &CombatManager::onDialogMercUnlockedComplete);
            mercUnlockedListening_ = true;
            // Set after the test above, so a later win no longer passes it; from then on
            // onEnemyDie counts the stage as won before the mercenary's wave.
            mercState_->Get(npc).SetUnlocked(true);
        }
    }
    // A replayed stage drops no chest, so its buttons show at once; after a first win they wait
    // for CombatLoot::openChest.
    if (!newlyWon) {
        if (ui) ui->DisplayButtonResult(true);
        return;
    }
    if (dialogState_ && currStageData_) dialogState_->CheckNewAfterCombat(*currStageData_);
    if (days_) days_->Increase(CombatSettings::DayPerWon);
    if (!IsEndless() && currStageData_) Analytics::SendStageComplete(currStageData_->CombatNum());

    // Tested after the Begin calls above: a running dialog holds the chest back until one
    // completes, otherwise it falls after EndDelay.
    if (::Dialog::Running()) {
        ::Dialog::Completed.Remove(this, &CombatManager::chestFall);
        ::Dialog::Completed.Add(this, &CombatManager::chestFall);
        chestListening_ = true;
    } else {
        engine::Tweens::DelayedCall(this, EndDelay, [this] { chestFall(); }).SetId(DelayedCallChest);
    }
}

void CombatManager::chestFall() {
    // Any later dialog completing finds the chest already down.
    ::Dialog::Completed.Remove(this, &CombatManager::chestFall);
    chestListening_ = false;
    // A delayed call or a completed dialog can lead here, and the chest must fall once.
    if (chestFallen) return;
    chestFallen = true;
    ChestFalling.Invoke();
    if (CombatLoot* l = loot_.Get())
        if (resources::Chest* chest = l->Chest()) chest->FallAndPop();
}

void CombatManager::onDialogBossEndComplete() {
    ::Dialog::Completed.Remove(this, &CombatManager::onDialogBossEndComplete);
    bossEndListening_ = false;
    const NpcId boss = currStageData_ ? currStageData_->LastEnemyInCenter() : NpcId::None;
    const bool introOutroBoss = std::find(NpcFighterData::HasIntroOutro.begin(), NpcFighterData::HasIntroOutro.end(),
                                          boss) != NpcFighterData::HasIntroOutro.end();
    // A boss listed in HasIntroOutro takes the whole pool off the field; otherwise only enemies
    // flagged as story boss go.
    for (const auto& r : enemiesPool_)
        if (FighterEnemy* e = r.Get(); e && (e->IsStoryBoss || introOutroBoss)) e->ForceDisappear();
}

void CombatManager::onDialogMercUnlockedComplete() {
    ::Dialog::Completed.Remove(this, &CombatManager::onDialogMercUnlockedComplete);
    mercUnlockedListening_ = false;
    // createWave fills the pool from the front, so a mercenary fought alone is in slot 0.
    if (!enemiesPool_.empty())
        if (FighterEnemy* e = enemiesPool_.front().Get()) e->WalkAway(1);
}

}  // namespace Combat
