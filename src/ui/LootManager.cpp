/*
 * Keeps track of the loot pieces in play and brings each from pick-up to payout. Update passes
 * pieces near the mouse or past their delay to collect, which starts the flight to a corner; the
 * flight's end calls applyCollection, which pays out and hands the piece to Release. A piece is
 * listed in lootPool until it is paid, then in a free list from which TakeFree supplies the
 * factory. PoolEmpty is raised where the last entry leaves lootPool. The free lists last only as
 * long as their holder object in the active scene.
 */
#include "ui/LootManager.h"

#include <algorithm>

#include "presentation/Loot.h"
#include "state/LootData.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "library/GlobalManager.h"
#include "library/Maths.h"
#include "library/Resource.h"
#include "library/ZBExtCameraOrtho.h"
#include "presentation/Sfx.h"
#include "ui/Popup.h"
#include "ui/PopupEquipment.h"

ENGINE_REGISTER(resources::LootManager)
ENGINE_INJECT(resources::LootManager)

namespace resources {

void LootManager::Reflect(engine::TypeBuilder<LootManager>& t) {
    t.Field("collectDistance", &LootManager::collectDistance)
        .Field("autoCollectDelayDefault", &LootManager::autoCollectDelayDefault)
        .Field("collectPopDistance", &LootManager::collectPopDistance);
}

void LootManager::Init(engine::Ref<PopupEquipment> popup, EquipmentState& equipment, LootData& data,
                       ItemState& items) {
    Bind(popup.Get(), &equipment, &data, &items);
}

void LootManager::Bind(PopupEquipment* popup, EquipmentState* equipment, LootData* data, ItemState* items) {
    // Room for a battle chest and the drops around it, made before the first piece is.
    lootPool.reserve(64);
    // Update refills this list every frame; the reserved room spares it an allocation for up to 64
    // pieces.
    walk_.reserve(64);
    popupEquipment = popup;
    equipmentState = equipment;
    lootData = data;
    itemState = items;
}

void LootManager::AddLoot(Loot* loot) {
    lootPool.emplace_back(loot);
}

std::vector<engine::Ref<Loot>>& LootManager::freeList(LootType kind) {
    const auto i = static_cast<size_t>(kind);
    // A kind outside the table shares list 0 instead of indexing past the end.
    return free_[i < NbKinds ? i : 0];
}

engine::SceneObject* LootManager::FreeHolder() {
    engine::World* w = engine::World::TryCurrent();
    if (!w) return nullptr;
    engine::SceneObject* holder = freeHolder_.Get();
    // The holder lives in the loaded scene, so that a free piece taken out is where a new one
    // would be made; a scene loaded since drops the old one with its pieces.
    if (holder && (holder->IsDestroyed() || &holder->GetScene() != &w->ActiveScene())) holder = nullptr;
    if (!holder) {
        // The lists point at pieces of the former holder, so they are emptied before a new one
        // takes over. The new holder is inactive, which keeps the pieces under it inactive too.
        for (auto& list : free_) list.clear();
        holder = engine::SceneObject::Create("LootFree");
        holder->SetActive(false);
        freeHolder_ = holder;
    }
    return holder;
}

size_t LootManager::FreeCount(LootType kind) {
    auto& list = freeList(kind);
    std::erase_if(list, [](const engine::Ref<Loot>& l) { return !l.Get() || l->Owner().IsDestroyed(); });
    return list.size();
}

Loot* LootManager::TakeFree(LootType kind) {
    engine::SceneObject* holder = FreeHolder();
    if (!holder) return nullptr;
    auto take = [holder](std::vector<engine::Ref<Loot>>& list) -> Loot* {
        // Entries that are dead or no longer under the holder are popped on the way and not put
        // back, so the search also cleans the list.
        while (!list.empty()) {
            Loot* l = list.back().Get();
            list.pop_back();
            if (l && !l->Owner().IsDestroyed() && l->Owner().Parent() == holder) {
                l->Owner().SetParent(nullptr, false);
                return l;
            }
        }
        return nullptr;
    };
    if (Loot* l = take(freeList(kind))) return l;
    // Set gives a piece its kind anew, so a free piece of another kind is used before a new one
    // has to be made.
    for (auto& list : free_)
        if (Loot* l = take(list)) return l;
    return nullptr;
}

// False means the piece was not kept: it was already destroyed, or its scene has no holder and it
// is given up for destruction. A piece fresh from Prepare was never in lootPool, so storing it
// does not raise PoolEmpty.
bool LootManager::Release(Loot& loot) {
    if (loot.Owner().IsDestroyed()) return false;
    engine::SceneObject* holder = FreeHolder();
    if (!holder || &loot.Owner().GetScene() != &holder->GetScene()) {
        if (engine::World* w = engine::World::TryCurrent()) w->Destroy(&loot.Owner());
        return false;
    }
    // No longer waiting to be collected (a piece is released once its collection is applied).
    if (std::erase_if(lootPool, [&loot](const engine::Ref<Loot>& l) { return l.Get() == &loot; }) > 0 && lootPool.empty())
        PoolEmpty.Invoke();
    // The list is chosen by Kind before Recycle resets the piece, so it does not depend on what
    // Recycle leaves in that field.
    auto& list = freeList(loot.Kind);
    loot.Recycle();
    loot.Owner().SetParent(holder, false);
    list.emplace_back(&loot);
    return true;
}

void LootManager::prune() {
    // Leaving at once on an empty pool means PoolEmpty is raised when the pool runs empty, not
    // again on every later frame.
    if (lootPool.empty()) return;
    std::erase_if(lootPool, [](const engine::Ref<Loot>& l) { return !l.Get() || l->Owner().IsDestroyed(); });
    if (lootPool.empty()) PoolEmpty.Invoke();
}

void LootManager::Update() {
    if (RUzevivur::GlobalManager::GamePaused()) return;
    prune();
    const engine::Vector3 mouse = ZBExtCameraOrtho::MousePos();
    // Walks a copy, because whatever collecting a piece sets off may change lootPool and
    // invalidate its iterators.
    walk_.assign(lootPool.begin(), lootPool.end());
    for (const engine::Ref<Loot>& ref : walk_) {
        Loot* loot = ref.Get();
        if (!loot) continue;
        const engine::Vector3 p = loot->GetTransform().Position();
        const float dx = p.x - mouse.x, dy = p.y - mouse.y;
        // Compares squares, which needs no root: with a collectDistance of 2, a piece 1 across and
        // 1.5 up gives 1 + 2.25 = 3.25, below 4, and is taken.
        if (loot->CanCollectManually() && dx * dx + dy * dy < collectDistance * collectDistance)
            collect(loot);
        if (loot->CanCollectByTime()) collect(loot);
    }
}

void LootManager::ForceCollectAll() {
    prune();
    // Uses its own copy and not walk_, which Update may be in the middle of walking. Pause,
    // distance and delay are not checked here, but collect still refuses while a popup runs.
    const std::vector<engine::Ref<Loot>> walk = lootPool;
    for (const engine::Ref<Loot>& ref : walk) collect(ref.Get());
}

void LootManager::collect(Loot* loot) {
    if (RUzevivur::UI::Popup::Running() || !loot || !loot->Alive()) return;
    // Has to come before the equipment loop below, which calls collect again for every equipment
    // piece, this one included; the Alive test above must turn away a piece already taken, or the
    // calls would never end.
    loot->SetEnabled(false);
    Sfx::PlayLoot(loot->Kind, loot->ItemId, loot->EquipId);

    engine::Transform& t = loot->GetTransform();
    const engine::Vector3 start = t.Position();
    const float hop = collectPopDistance.Rand();
    // Between 0.2 and 0.4 seconds for a draw from 0 to 1, so pieces taken together do not move in
    // step.
    const float hopDuration = 0.2f + 0.2f * RUzevivur::Maths::Rand();
    const LootType type = loot->Kind;
    LootData* data = lootData.Get();
    const engine::Vector2 corner = data ? data->Get(type).Position() : engine::Vector2{};
    // A hop up and a spin, then, from FlightDelay on, the flight to the corner (it takes over the
    // position from the hop). Every part dies with the piece; the flight's end applies it.
    engine::Tweens::Move(t, start + engine::Vector3{0, hop, 0}, hopDuration).SetEase(engine::Ease::OutCubic).SetLink(loot);
    engine::Tweens::Rotate(t, {0, 0, 720}, FlightSpinDuration, engine::RotateMode::FastBeyond360).SetLink(loot);
    engine::Tweens::Move(t, engine::Vector3{corner.x, corner.y, 0}, FlightDuration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(FlightDelay)
        .OnComplete([this, loot] { applyCollection(loot); })  // the link keeps `loot` alive until then
        .SetLink(loot);

    if (type == LootType::Equipment) {
        const std::vector<engine::Ref<Loot>> walk = lootPool;
        for (const engine::Ref<Loot>& other : walk)
            if (other.Get() && other->Kind == LootType::Equipment) collect(other.Get());
    }
}

void LootManager::applyCollection(Loot* loot) {
    if (!loot) return;
    switch (loot->Kind) {
        case LootType::Money:
        case LootType::Xp:
            if (lootData)
                if (RUzevivur::IResource* r = lootData->Get(loot->Kind).Resource.Get()) r->Increase(loot->Value);
            break;
        case LootType::Item:
            if (itemState) itemState->Acquire(loot->ItemId);
            break;
        case LootType::Equipment:
            if (equipmentState) equipmentState->Unlock(loot->EquipId.Full, true);
            if (PopupEquipment* popup = popupEquipment.Get(); popup && !RUzevivur::UI::Popup::Running()) {
                std::vector<EquipmentIds> group;
                // The landing piece is still in lootPool, so the popup lists it along with the
                // equipment still in flight. If three pieces fly together, the first to land shows
                // all three; one that lands while a popup runs is only unlocked.
                for (const engine::Ref<Loot>& l : lootPool)
                    if (l.Get() && l->Kind == LootType::Equipment) group.push_back(l->EquipId);
                popup->Pop(group);
            }
            break;
    }
    // Comes after the popup group is built, which needs this entry. It also comes before Release,
    // which then finds nothing to remove and does not raise PoolEmpty a second time.
    std::erase_if(lootPool, [loot](const engine::Ref<Loot>& l) { return l.Get() == loot; });
    if (lootPool.empty()) PoolEmpty.Invoke();
    Release(*loot);
}

}  // namespace resources
