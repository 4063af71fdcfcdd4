#include "library/ZBExtWorldObject.h"

namespace RUzevivur {

void ZBExtWorldObject::Clear(engine::SceneObject& obj) {
    for (size_t i = 0; i < obj.ChildCount(); ++i) engine::World::Current().Destroy(obj.Child(i));
}

void ZBExtWorldObject::SetLayerRecursively(engine::SceneObject& obj, int layer) {
    obj.Walk([layer](engine::SceneObject& o) { o.SetLayer(layer); }, true);
}

}  // namespace RUzevivur
