/*
 * Turns kills, thefts and the battle chest into pieces thrown on the field, and blocks navigation
 * until they are gathered. For a kill or a theft the factory fills the shared drop_ list, and
 * throwDrop passes it to an idle spawner or queues it; Update throws the queue, oldest first, as
 * spawners come free. The chest has a spawner of its own and opens on a click. Init must supply
 * the factory first, and CurrStageData must be set before PrepareDrops or openChest can use it.
 */
#include "combat/CombatLoot.h"

#include <algorithm>

#include "engine/core/Reflect.h"

#include "engine/di/Injection.h"

#include "combat/CombatUI.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "ui/Chest.h"
#include "presentation/Loot.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/StageDataStru.h"
#include "presentation/ObjectSpawner.h"
#include "state/Tutorial.h"
#include "ui/ButtonNavigate.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(Combat::CombatLoot)
ENGINE_INJECT(Combat::CombatLoot)

namespace Combat {

using RUzevivur::ObjectSpawner;

void CombatLoot::Reflect(engine::TypeBuilder<CombatLoot>& t) {
    t.Field("ui", &CombatLoot::ui)
        .Field("lootChestSpawner", &CombatLoot::lootChestSpawner)
        .Field("lootEnemySpawners", &CombatLoot::lootEnemySpawners)
        .Field("chest", &CombatLoot::chest);
}

CombatLoot* CombatLoot::Instance() { return RUzevivur::WorldSingle<CombatLoot>::Get(); }

void CombatLoot::Init(std::shared_ptr<resources::LootFactory> lootFactory, engine::Ref<resources::LootManager> lootManager,
                      std::shared_ptr<::Tutorial> tutorial) {
    lootFactory_ = std::move(lootFactory);
    lootManager_ = lootManager;
    tutorial_ = std::move(tutorial);
    RUzevivur::WorldSingle<CombatLoot>::Set(this, true);
}

// Idle means not throwing: the spawner returned may still have earlier pieces lying under it.
ObjectSpawner* CombatLoot::freeSpawner() const {
    for (const auto& r : lootEnemySpawners)
        if (ObjectSpawner* s = r.Get(); s && !s->IsSpawning()) return s;
    return nullptr;
}

// Both callers pass drop_ itself as the pieces, so this must not change drop_ while reading them.
void CombatLoot::throwDrop(const std::vector<resources::Loot*>& pieces, engine::Vector3 from) {
    if (pieces.empty()) return;
    // A new drop goes straight out only when none waits, so it cannot overtake an older one.
    if (waiting_.empty())
        if (ObjectSpawner* s = freeSpawner()) {
            s->Spawn(pieces, from, 1, 0);
            return;
        }
    // Every spawner is still throwing: the drop waits, hidden, and no piece is lost.
    WaitingDrop drop{{}, from};
    for (resources::Loot* l : pieces)
        if (l) {
            l->Owner().SetActive(false);
            drop.pieces.emplace_back(l, l->Life());
        }
    waiting_.push_back(std::move(drop));
}

void CombatLoot::throwWaiting() {
    while (!waiting_.empty()) {
        ObjectSpawner* s = freeSpawner();
        if (!s) return;
        WaitingDrop drop = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        drop_.clear();
        for (const auto& [r, life] : drop.pieces)
            if (resources::Loot* l = r.Get(); l && l->Life() == life && l->Alive()) {  // not collected while it waited
                l->Owner().SetActive(true);
                drop_.push_back(l);
            }
        // A drop whose pieces were all collected meanwhile is discarded without using up the
        // spawner.
        if (!drop_.empty()) s->Spawn(drop_, drop.from, 1, 0);
    }
}

void CombatLoot::Update() { throwWaiting(); }

void CombatLoot::LootEnemy(FighterEnemy& enemy) {
    if (!lootFactory_) return;
    drop_.clear();
    lootFactory_->EnemyDrop(enemy.Level(), drop_);
    // Raised for an empty drop too, with a count of 0. Handlers run before the throw and must not
    // start another drop, which would refill drop_.
    Dropped.Invoke(enemy, static_cast<int>(drop_.size()));
    throwDrop(drop_, enemy.GetTransform().Position() + engine::Vector3{0, 1, 0});
}

void CombatLoot::LootPickpocket(Fighter* fighter, Fighter* hero) {
    if (!fighter || !hero || !lootFactory_) return;
    drop_.clear();
    lootFactory_->EnemyPickpocket(fighter->Level(), drop_);
    throwDrop(drop_, hero->GetTransform().Position() + engine::Vector3{1, 1, 0});
}

void CombatLoot::PrepareDrops() {
    if (!lootFactory_ || !CurrStageData) return;
    // Sized by the largest wave: waves of 2, 4 and 3 enemies give 4.
    size_t most = 0;
    for (int i = 0; i < CurrStageData->NbWaves(); ++i) most = std::max(most, CurrStageData->GetEnemies(i).size());
    lootFactory_->PrepareEnemyDrops(static_cast<int>(most));
    // The most a kill drops is 4 money, 6 experience and a clover; a spawner may be thrown a
    // new kill's pieces while the last ones still lie under it.
    constexpr size_t Room = 32;
    // One kill gives at most 4 + 6 + 1 = 11 pieces, so 32 holds two kills' worth, 22, without
    // growing.
    drop_.reserve(Room);
    for (const auto& r : lootEnemySpawners)
        if (ObjectSpawner* s = r.Get()) s->Reserve(Room);
}

bool CombatLoot::checkLootBeforeNavigate() {
    bool empty = true;
    for (const auto& r : lootEnemySpawners)
        if (ObjectSpawner* s = r.Get(); s && !s->IsEmpty()) empty = false;
    if (ObjectSpawner* s = lootChestSpawner.Get(); s && !s->IsEmpty()) empty = false;
    // Waiting pieces are hidden and not yet given to a spawner, so they are counted apart.
    if (!waiting_.empty()) empty = false;
    if (empty) return true;
    // Collecting has only begun, so this click is refused; a later one passes once the field is
    // empty.
    if (resources::LootManager* m = lootManager_.Get()) m->ForceCollectAll();
    return false;
}

void CombatLoot::Start() {
    if (CombatUI* screen = ui.Get()) {
        for (RUzevivur::UI::ButtonNavigate* b : {screen->ButtonBack(), screen->ButtonContinue(), screen->ButtonRetry(),
                                                 screen->ButtonGoMap(), screen->ButtonGoTraining()})
            if (b) {
                // The button may outlive this object, so its callback holds a Ref; with the object
                // gone the click is let through.
                engine::Ref<CombatLoot> self(this);
                b->SetClickable([self] {
                    CombatLoot* l = self.Get();
                    return !l || l->checkLootBeforeNavigate();
                });
            }
    }
    if (ObjectSpawner* s = lootChestSpawner.Get()) s->SetSortingOrderOrigin(1000);
    for (const auto& r : lootEnemySpawners)
        if (ObjectSpawner* s = r.Get()) s->SetSortingOrderOrigin(1000);
    if (resources::Chest* c = chest.Get())
        if (RUzevivur::UI::ZBButtonLite* button = c->Button())
            chestClick_ = button->Click.Add(this, [this](engine::SceneObject&) { openChest(); });
}

void CombatLoot::openChest() {
    if (::Tutorial::Running() && ::Tutorial::Step() != ::Tutorial::StepBattleChest) return;
    resources::Chest* c = chest.Get();
    if (!c || chestOpened_) return;
    // Set before anything is thrown, so further clicks give no second loot.
    chestOpened_ = true;
    c->Open();
    if (lootFactory_ && CurrStageData) {
        resources::LootFactory::Pieces pieces = lootFactory_->BattleChest(*CurrStageData);
        if (ObjectSpawner* s = lootChestSpawner.Get())
            s->Spawn(pieces, c->GetTransform().Position() + engine::Vector3{0, 0.65f, 0}, 1, 0.57f);
    }
    // After a first win this is what brings up the victory buttons; endCombat leaves them to the
    // chest.
    if (CombatUI* screen = ui.Get()) screen->DisplayButtonResult(true);
    if (tutorial_) tutorial_->NextStep();
}

void CombatLoot::OnDestroy() {
    if (resources::Chest* c = chest.Get())
        if (RUzevivur::UI::ZBButtonLite* button = c->Button()) button->Click.Remove(chestClick_);
    RUzevivur::WorldSingle<CombatLoot>::Clear(this);
    ZBBehaviour::OnDestroy();
}

}  // namespace Combat
