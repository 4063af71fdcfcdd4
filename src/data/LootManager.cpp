/*
 * Keeps the pool of reward pieces and carries each through its collection. Update starts it for
 * pieces near the pointer or past their delay, ForceCollectAll for the whole pool. Both go through
 * collect, which disables the piece and starts its flight; the reward is paid only in
 * applyCollection, once the flight completes. A collected piece stays in lootPool until then, so
 * PoolEmpty also waits for the pieces in flight.
 */
#include "data/LootManager.h"

#include <algorithm>

#include "data/Loot.h"
#include "data/LootData.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "hero/EquipmentState.h"
#include "hero/ItemState.h"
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

// Any of these may be null: each use below tests its pointer and skips the reward that needs it.
void LootManager::Bind(PopupEquipment* popup, EquipmentState* equipment, LootData* data, ItemState* items) {
    popupEquipment = popup;
    equipmentState = equipment;
    lootData = data;
    itemState = items;
}

void LootManager::AddLoot(Loot* loot) {
    lootPool.emplace_back(loot);
}

void LootManager::prune() {
    // An empty pool returns early, so PoolEmpty is raised when the last piece goes and not again
    // on each frame.
    if (lootPool.empty()) return;
    std::erase_if(lootPool, [](const engine::Ref<Loot>& l) { return !l.Get() || l->Owner().IsDestroyed(); });
    if (lootPool.empty()) PoolEmpty.Invoke();
}

void LootManager::Update() {
    if (RUzevivur::GlobalManager::GamePaused()) return;
    prune();
    const engine::Vector3 mouse = ZBExtCameraOrtho::MousePos();
    walk_.assign(lootPool.begin(), lootPool.end());
    for (const engine::Ref<Loot>& ref : walk_) {
        Loot* loot = ref.Get();
        if (!loot) continue;
        const engine::Vector3 p = loot->GetTransform().Position();
        const float dx = p.x - mouse.x, dy = p.y - mouse.y;
        if (loot->CanCollectManually() && dx * dx + dy * dy < collectDistance * collectDistance)
            collect(loot);
        if (loot->CanCollectByTime()) collect(loot);
    }
}

void LootManager::ForceCollectAll() {
    prune();
    const std::vector<engine::Ref<Loot>> walk = lootPool;
    for (const engine::Ref<Loot>& ref : walk) collect(ref.Get());
}

void LootManager::collect(Loot* loot) {
    // While a popup runs nothing is collected; the piece stays enabled, so Update can take it on a
    // later frame. Disabling it right after this test keeps one piece from being collected, and
    // paid, twice.
    if (RUzevivur::UI::Popup::Running() || !loot || !loot->Alive()) return;
    loot->SetEnabled(false);
    Sfx::PlayLoot(loot->Kind, loot->ItemId, loot->EquipId);

    engine::Transform& t = loot->GetTransform();
    const engine::Vector3 start = t.Position();
    const float hop = collectPopDistance.Rand();
    const float hopDuration = 0.2f + 0.2f * RUzevivur::Maths::Rand();
    engine::Ref<Loot> ref(loot);
    const LootType type = loot->Kind;
    LootData* data = lootData.Get();
    // The hop and the spin start together, and the flight joins at FlightDelay. SetLink ties the
    // sequence to the piece, whose transform the flight reads and writes through a reference.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Move(t, start + engine::Vector3{0, hop, 0}, hopDuration)
                    .SetEase(engine::Ease::OutCubic))
        .Insert(0,
                engine::Tweens::Rotate(t, {0, 0, 720}, FlightSpinDuration, engine::RotateMode::FastBeyond360))
        .Insert(FlightDelay, engine::Tweens::To([&t] { return t.Position(); },
                                                [&t](engine::Vector3 v) { t.SetPosition(v); },
                                                [data, type] {
                                                    // Worked out once, while the sequence is built, so a
                                                    // target that moves later is not followed; without
                                                    // loot data it is the origin.
                                                    const engine::Vector2 d =
                                                        data ? data->Get(type).Position() : engine::Vector2{};
                                                    return engine::Vector3{d.x, d.y, 0};
                                                }(),
                                                FlightDuration)
                                 .SetEase(engine::Ease::InBack))
        .OnComplete([this, ref] { applyCollection(ref.Get()); })
        .SetLink(loot);

    if (type == LootType::Equipment) {
        // One equipment piece takes the others along. Each nested call disables its piece before
        // looping, so the recursion ends: with A, B and C, collecting A starts B, B starts C, and
        // later calls find them no longer alive.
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
                // The landing piece is still in the pool here, so the popup gets it together with
                // the other equipment pieces; erasing it earlier would leave it out.
                for (const engine::Ref<Loot>& l : lootPool)
                    if (l.Get() && l->Kind == LootType::Equipment) group.push_back(l->EquipId);
                popup->Pop(group);
            }
            break;
    }
    std::erase_if(lootPool, [loot](const engine::Ref<Loot>& l) { return l.Get() == loot; });
    if (lootPool.empty()) PoolEmpty.Invoke();
    if (engine::World* w = engine::World::TryCurrent()) w->Destroy(&loot->Owner());
}

}  // namespace resources
