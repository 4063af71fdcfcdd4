#include "library/ZBExtWorldObject.h"

#include "engine/render/Renderer.h"

namespace RUzevivur {

void ZBExtWorldObject::Clear(engine::SceneObject& obj) {
    for (size_t i = 0; i < obj.ChildCount(); ++i) engine::World::Current().Destroy(obj.Child(i));
}

void ZBExtWorldObject::SetLayerRecursively(engine::SceneObject& obj, int layer) {
    obj.Walk([layer](engine::SceneObject& o) { o.SetLayer(layer); }, true);
}

void ZBExtWorldObject::SetVisualRecursively(engine::SceneObject& obj, bool enabled) {
    for (auto* r : obj.GetComponentsInChildren<engine::Renderer>(false)) r->SetEnabled(enabled);
}

}  // namespace RUzevivur
