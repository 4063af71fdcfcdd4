#pragma once
// Loot: one collectable reward piece. Made from the "Resources/Loot" template (children "Xp",
// "Money", "Item", "Equipment", "Equipment2"), prepared by Set, thrown by an object spawner, and
// alive (enabled) until the loot manager starts collecting it.

#include <array>
#include <string>
#include <vector>

#include "ids/LootType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "state/EquipmentIds.h"
#include "ids/ItemId.h"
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

    /// Puts the piece back as the template made it (a pool takes it back after its collection):
    /// no amount, kind, delay, fade or throw of its last use; its pieces' sizes, turns, colours
    /// and drawing layers as made; disabled, inactive. Its life count moves on, so whoever
    /// still holds it from that life can tell (see Life).
    void Recycle();
    /// How many times it was recycled: a holder that keeps a piece over frames notes it, and
    /// passes over the piece once it differs.
    unsigned Life() const { return life_; }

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
    /// A child's pose and looks as the template made them (taken before the first Set).
    struct FreshChild {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Vector3 position{}, scale{1, 1, 1};
        engine::Quaternion rotation{};
        engine::Color color{1, 1, 1, 1};
        int order = 0;
        std::string layer;
    };
    static constexpr size_t NbChildren = 5;

    bool childrenTaken_ = false;
    engine::Vector3 freshPosition_{}, freshScale_{1, 1, 1};
    engine::Quaternion freshRotation_{};
    float freshGravity_ = 0, freshBounceSlowCoef_ = 0;
    int freshRotationResult_ = 0;
    std::array<FreshChild, NbChildren> fresh_;
    unsigned life_ = 0;
    /// Money, item and every xp renderer: in front while the piece rises.
    std::vector<engine::Ref<engine::Renderer>> risingRenderers_;
    std::vector<engine::Ref<engine::SpriteRenderer>> equipmentRenderers_;
};

}  // namespace resources
