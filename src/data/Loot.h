#pragma once
// Loot: one collectable reward piece. Made from the "Resources/Loot" template (children "Xp",
// "Money", "Item", "Equipment", "Equipment2"), prepared by Set, thrown by an object spawner, and
// alive (enabled) until the loot manager starts collecting it.

#include <string>
#include <vector>

#include "data/LootType.h"
#include "engine/core/Ref.h"
#include "hero/EquipmentIds.h"
#include "hero/ItemId.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class Sprite;
}  // namespace engine
namespace RUzevivur {
class BouncingObject;
}

namespace resources {

class Loot : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(Loot, RUzevivur::ZBBehaviour)
public:
    static constexpr int SourceSortingOrder = 1000;
    static constexpr int RisingSortingOrder = 1010;
    static constexpr int EquipmentSortingOrder = 2000;
    static constexpr const char* TemplatePath = "Resources/Loot";

    static void Reflect(engine::TypeBuilder<Loot>& t);

    /// Prepares the piece: a piece with a delay collects itself between 0.9 and 1.1 times it after
    /// being set; -1 never by time. Leaves its object inactive for the spawner to throw.
    void Set(LootType type, float value, float autoCollectDelay, const std::string& layer, ::ItemId itemId);

    /// The kind of piece (the engine's Type() names the component type).
    LootType Kind = LootType::Money;
    float Value = 0;
    EquipmentIds EquipId;
    ::ItemId ItemId = ::ItemId::Clover;

    float AutoCollectDelay() const { return autoCollectDelay; }
    float AliveTime() const { return aliveTime; }
    RUzevivur::BouncingObject* Bouncing() const { return bouncing_.Get(); }
    bool Alive() const { return Enabled(); }
    /// Alive and thrown to rest.
    bool CanCollectManually() const;
    bool CanCollectByTime() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::SpriteRenderer* show(const char* child, engine::Sprite* sprite, const std::string& layer);
    /// Finds the renderers the per-frame draw order changes, once.
    void takeChildren();

    float autoCollectDelay = -1;
    float aliveTime = 0;
    engine::Ref<RUzevivur::BouncingObject> bouncing_;
    bool childrenTaken_ = false;
    /// Money, item and every xp renderer: in front while the piece rises.
    std::vector<engine::Ref<engine::Renderer>> risingRenderers_;
    std::vector<engine::Ref<engine::SpriteRenderer>> equipmentRenderers_;
};

}  // namespace resources
