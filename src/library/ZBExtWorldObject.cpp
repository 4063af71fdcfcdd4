/*
 * Applies one change across an object's children or whole hierarchy, and builds the collision mask
 * of a layer.
 */
#include "library/ZBExtWorldObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

namespace RUzevivur {

void ZBExtWorldObject::Clear(engine::SceneObject& obj) {
    // The loop relies on Destroy being deferred: the child count and indexes must not shift while
    // it runs.
    for (size_t i = 0; i < obj.ChildCount(); ++i) engine::World::Current().Destroy(obj.Child(i));
}

void ZBExtWorldObject::SetLayerRecursively(engine::SceneObject& obj, int layer) {
    // The true argument includes inactive objects, unlike the two methods below.
    obj.Walk([layer](engine::SceneObject& o) { o.SetLayer(layer); }, true);
}

void ZBExtWorldObject::SetVisualRecursively(engine::SceneObject& obj, bool enabled) {
    for (auto* r : obj.GetComponentsInChildren<engine::Renderer>(false)) r->SetEnabled(enabled);
}

void ZBExtWorldObject::SetCollisionRecursively(engine::SceneObject& obj, bool enabled) {
    for (auto* c : obj.GetComponentsInChildren<engine::Collider2D>(false)) c->SetEnabled(enabled);
}

uint32_t ZBExtWorldObject::GetCollisionMask(engine::SceneObject& obj, int layer) {
    if (layer == -1) layer = obj.Layer();
    uint32_t mask = 0;
    // A layer that collides only with layers 0 and 3 gives 1 + 8 = 9.
    for (int i = 0; i < 32; ++i)
        if (!engine::Physics2D::GetIgnoreLayerCollision(i, layer)) mask |= 1u << i;
    return mask;
}

}  // namespace RUzevivur
