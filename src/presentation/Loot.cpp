/*
 * Carries a reward piece through its cycle: Set dresses it for one kind, Update ages it and keeps
 * its draw order, and Recycle returns it for another use. takeChildren records the template's
 * state before the first change, and Recycle writes that record back. Set takes no equipment ids
 * as a parameter: for an equipment piece, EquipId must be filled before Set is called, and Recycle
 * empties it again.
 */
#include "presentation/Loot.h"

#include "state/MoneyHelper.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentHelper.h"
#include "state/ItemHelper.h"
#include "library/GlobalManager.h"
#include "library/Maths.h"
#include "library/ZBTime.h"
#include "presentation/BouncingObject.h"

ENGINE_REGISTER(resources::Loot)

namespace resources {

namespace {
constexpr const char* Children[] = {"Xp", "Money", "Item", "Equipment", "Equipment2"};
constexpr float FadeInDuration = 0.42f;
}  // namespace

void Loot::Reflect(engine::TypeBuilder<Loot>&) {}

// The template keeps the component disabled until Set; the set-up runs when the spawner first
// shows the piece, after Set, so it must leave the piece alive.
void Loot::Awake() {
    ZBBehaviour::Awake();
}

// A disabled BouncingObject is read as one that has come to rest. bouncing_ is empty until Set, so
// a piece without that component can never be collected by hand.
bool Loot::CanCollectManually() const {
    RUzevivur::BouncingObject* b = bouncing_.Get();
    return Alive() && b && !b->Enabled();
}

bool Loot::CanCollectByTime() const {
    return Alive() && autoCollectDelay != -1 && autoCollectDelay <= aliveTime;
}

void Loot::takeChildren() {
    // Runs once per piece. A second pass would record the changes made by Set as the template's
    // state and add every renderer to the lists twice.
    if (childrenTaken_) return;
    childrenTaken_ = true;
    // What Recycle puts back (the piece is as the template made it here).
    freshPosition_ = GetTransform().LocalPosition();
    freshScale_ = GetTransform().LocalScale();
    freshRotation_ = GetTransform().LocalRotation();
    if (auto* b = Owner().GetComponent<RUzevivur::BouncingObject>()) {
        freshGravity_ = b->gravity;
        freshBounceSlowCoef_ = b->bounceSlowCoef;
        // Kept as an int because the header only forward-declares BouncingObject; Recycle casts it
        // back.
        freshRotationResult_ = static_cast<int>(b->rotationResult);
    }
    for (size_t i = 0; i < NbChildren; ++i) {
        FreshChild& f = fresh_[i];
        engine::SceneObject* c = Owner().FindChild(Children[i]);
        // A missing child leaves its slot with empty references, which Recycle passes over.
        if (!c) continue;
        f.object = c;
        f.position = c->GetTransform().LocalPosition();
        f.scale = c->GetTransform().LocalScale();
        f.rotation = c->GetTransform().LocalRotation();
        if (auto* r = c->GetComponent<engine::SpriteRenderer>()) {
            f.renderer = r;
            f.color = r->GetColor();
            f.order = r->SortingOrder();
            f.layer = r->SortingLayerName();
        }
    }
    for (const char* name : {"Money", "Item", "Xp"})
        if (engine::SceneObject* c = Owner().FindChild(name))
            for (auto* r : c->GetComponentsInChildren<engine::Renderer>(true)) risingRenderers_.emplace_back(r);
    for (const char* name : {"Equipment", "Equipment2"})
        if (engine::SceneObject* c = Owner().FindChild(name))
            if (auto* r = c->GetComponent<engine::SpriteRenderer>()) equipmentRenderers_.emplace_back(r);
}

// Shows one child with the given picture and fades it in from transparent. Returns null when the
// child or its renderer is missing, so a caller that goes on to use the result must test it. An
// empty layer name keeps the layer the renderer already has.
engine::SpriteRenderer* Loot::show(const char* child, engine::Sprite* sprite, const std::string& layer) {
    engine::SceneObject* o = Owner().FindChild(child);
    engine::SpriteRenderer* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!r) return nullptr;
    o->SetActive(true);
    r->SetSprite(sprite);
    if (!layer.empty()) r->SetSortingLayerName(layer);
    r->SetColor({1, 1, 1, 0});
    engine::Tweens::ColorTo(*r, engine::Color{1, 1, 1, 1}, FadeInDuration);  // Recycle kills it by target
    return r;
}

void Loot::Recycle() {
    takeChildren();
    SetEnabled(false);
    // Stopped before the pose is restored, or a running tween would move the piece away from it
    // again.
    engine::Tweens::KillTarget(&GetTransform());  // a collection's hop, spin and flight
    Kind = LootType::Money;
    Value = 0;
    EquipId = {};
    ItemId = ::ItemId::Clover;
    autoCollectDelay = -1;
    aliveTime = 0;
    GetTransform().SetLocalPosition(freshPosition_);
    GetTransform().SetLocalScale(freshScale_);
    GetTransform().SetLocalRotation(freshRotation_);
    for (FreshChild& f : fresh_) {
        engine::SceneObject* c = f.object.Get();
        if (!c) continue;
        c->SetActive(false);
        c->GetTransform().SetLocalPosition(f.position);
        c->GetTransform().SetLocalScale(f.scale);
        c->GetTransform().SetLocalRotation(f.rotation);
        if (engine::SpriteRenderer* r = f.renderer.Get()) {
            // The fade started by show may still be running; it has to end before the template's
            // colour is put back.
            engine::Tweens::KillTarget(r);
            r->SetColor(f.color);
            r->SetSortingOrder(f.order);
            if (r->SortingLayerName() != f.layer) r->SetSortingLayerName(f.layer);
        }
    }
    if (auto* b = Owner().GetComponent<RUzevivur::BouncingObject>()) {
        b->Retire();
        b->gravity = freshGravity_;
        b->bounceSlowCoef = freshBounceSlowCoef_;
        b->rotationResult = static_cast<RUzevivur::RotationMode>(freshRotationResult_);
    }
    // This counts the lives of the Loot. ObjectSpawner compares the BouncingObject's own Life
    // instead.
    ++life_;
    Owner().SetActive(false);
}

void Loot::Set(LootType type, float value, float autoCollectDelay_, const std::string& layer,
               ::ItemId itemId) {
    takeChildren();
    Kind = type;
    Value = value;
    autoCollectDelay = autoCollectDelay_;
    // Starts the age up to a tenth of the delay below or above zero, so pieces dropped together
    // are not all collected at once. With a delay of 10 the age starts between -1 and 1, and the
    // piece is due after 9 to 11 seconds. With -1 the small value left here has no effect, since
    // CanCollectByTime tests for -1 first.
    aliveTime =
        RUzevivur::Maths::Rand() * autoCollectDelay * 0.1f * static_cast<float>(RUzevivur::Maths::RandSign());
    SetEnabled(true);
    bouncing_ = Owner().GetComponent<RUzevivur::BouncingObject>();
    // Hides every child first, so that only those of the new kind end up shown.
    for (const char* name : Children)
        if (engine::SceneObject* c = Owner().FindChild(name)) c->SetActive(false);

    switch (type) {
        case LootType::Money:
            if (auto* r = show("Money", MoneyHelper::GetCurrencyIcon(value, false), layer)) {
                engine::Transform& t = r->GetTransform();
                engine::Vector3 s = t.LocalScale();
                // Mirrors about half of the coins left to right, for variety.
                t.SetLocalScale({s.x * static_cast<float>(RUzevivur::Maths::RandSign()), s.y, s.z});
            }
            break;
        case LootType::Xp:
            if (engine::SceneObject* xp = Owner().FindChild("Xp")) {
                xp->SetActive(true);
                // Varies the size of the whole piece, not just the child, by 0.9 to 1.1.
                // ObjectSpawner multiplies the local scale it finds, so the variation survives the
                // throw. Recycle restores the template's scale, so the factors do not build up
                // from one use to the next.
                GetTransform().SetLocalScale(GetTransform().LocalScale() *
                                             (0.9f + 0.2f * RUzevivur::Maths::Rand()));
                if (!layer.empty())
                    for (auto* r : xp->GetComponentsInChildren<engine::Renderer>(true))
                        r->SetSortingLayerName(layer);
            }
            break;
        case LootType::Item:
            ItemId = itemId;
            show("Item", ItemHelper::GetSprite(itemId), layer);
            break;
        case LootType::Equipment: {
            engine::SceneObject* e = Owner().FindChild("Equipment");
            if (e)
                e->GetTransform().SetLocalEulerAngles(
                    {0, 0, EquipmentHelper::IsMelee(EquipId.Full) ? 90.f : 0.f});
            engine::Sprite* sprite = EquipmentHelper::GetSprite(EquipId.Part, EquipId.Set);
            show("Equipment", sprite, layer);
            // A part whose name ends in '1' shows the same picture on the second child as well.
            // The empty test must come first, as back() on an empty string is undefined.
            if (!EquipId.Part.empty() && EquipId.Part.back() == '1') show("Equipment2", sprite, layer);
            break;
        }
    }
    // The component stays enabled while its object is inactive, so Alive() is already true before
    // the throw.
    Owner().SetActive(false);
}

void Loot::Update() {
    if (autoCollectDelay != -1 && !RUzevivur::GlobalManager::GamePaused())
        aliveTime += RUzevivur::ZBTime::SmoothScaled();
    takeChildren();
    RUzevivur::BouncingObject* b = bouncing_.Get();
    // Rising means still going up on the first throw: neither falling nor having touched the
    // ground. From then on the piece takes the order of its BouncingObject, which the spawner
    // derived from the ground line. A piece without a BouncingObject keeps the rising order.
    const bool rising = b && !b->IsFalling() && !b->HasHitGroundOnce();
    const int order = rising || !b ? RisingSortingOrder : b->SortingOrder();
    for (const engine::Ref<engine::Renderer>& r : risingRenderers_)
        if (engine::Renderer* renderer = r.Get()) renderer->SetSortingOrder(order);
    if (b && !rising && Kind == LootType::Equipment) b->ForceToFront();
    // Equipment pictures hold a fixed order on every frame, above the 1010 of rising pieces.
    for (const engine::Ref<engine::SpriteRenderer>& r : equipmentRenderers_)
        if (engine::SpriteRenderer* renderer = r.Get()) renderer->SetSortingOrder(EquipmentSortingOrder);
}

}  // namespace resources
