#pragma once
// LootManager: the pool of reward pieces made and not yet applied. Each frame it collects the
// resting pieces under the pointer and the pieces whose delay ran out, flies each to its corner,
// then applies it (purse, experience, items, equipment with one popup per group). PoolEmpty is
// raised each time applying a piece, or pruning pieces whose object is gone, empties the pool.
// An applied piece is not destroyed: it is recycled and kept, hidden, in a free list of its kind
// (under an inactive holder in the loaded scene) for the loot factory's next piece.

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/Couple.h"
#include "ids/LootType.h"
#include "library/ZBBehaviour.h"

class EquipmentState;
class ItemState;
namespace RUzevivur::UI {
class PopupEquipment;
}
using RUzevivur::UI::PopupEquipment;

namespace resources {

class Loot;
class LootData;

class LootManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(LootManager, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Resources/LootManager";
    static constexpr float FlightSpinDuration = 0.65f;
    static constexpr float FlightDelay = 0.35f;
    static constexpr float FlightDuration = 0.8f;

    static void Reflect(engine::TypeBuilder<LootManager>& t);

    /// Injection method.
    void Init(engine::Ref<PopupEquipment> popupEquipment, EquipmentState& equipmentState, LootData& lootData,
              ItemState& itemState);
    /// The same collaborators, any of them absent.
    void Bind(PopupEquipment* popupEquipment, EquipmentState* equipmentState, LootData* lootData,
              ItemState* itemState);

    void AddLoot(Loot* loot);
    RUzevivur::Couple AutoCollectDelayDefault() const { return autoCollectDelayDefault; }
    /// Starts collecting every piece of the pool (nothing while a popup is open).
    void ForceCollectAll();
    void DebugLoot(Loot* loot) { collect(loot); }
    size_t PoolSize() const { return lootPool.size(); }

    /// A recycled piece for a new use, of that kind when one is free, else of another kind;
    /// nullptr when none is free. It is a root of the loaded scene, as the template makes it.
    Loot* TakeFree(LootType kind);
    /// Recycles the piece and keeps it for reuse under the kind it had (its object is destroyed
    /// instead when no scene can hold it). A piece still waiting leaves the pool (PoolEmpty when
    /// that empties it) and its collection stops. False when it was destroyed, not kept.
    bool Release(Loot& loot);
    /// Free pieces of the kind.
    size_t FreeCount(LootType kind);
    /// The inactive object free pieces are kept under (made when first needed).
    engine::SceneObject* FreeHolder();

    engine::Event<> PoolEmpty;

    float collectDistance = 1.2f;
    RUzevivur::Couple autoCollectDelayDefault{1.5f, 2.5f};
    RUzevivur::Couple collectPopDistance{0.6f, 1.2f};

protected:
    void Update() override;

private:
    void collect(Loot* loot);
    void applyCollection(Loot* loot);
    /// Drops entries whose object is gone; raises PoolEmpty when that empties the pool.
    void prune();

    static constexpr size_t NbKinds = 4;
    std::vector<engine::Ref<Loot>>& freeList(LootType kind);

    std::vector<engine::Ref<Loot>> lootPool;
    /// Recycled pieces by the kind they last had.
    std::array<std::vector<engine::Ref<Loot>>, NbKinds> free_;
    engine::Ref<engine::SceneObject> freeHolder_;
    /// The pool as a walk began (kept to reuse its storage from frame to frame).
    std::vector<engine::Ref<Loot>> walk_;
    engine::Ref<PopupEquipment> popupEquipment;
    engine::ServiceRef<EquipmentState> equipmentState;
    engine::ServiceRef<LootData> lootData;
    engine::ServiceRef<ItemState> itemState;
};

}  // namespace resources
