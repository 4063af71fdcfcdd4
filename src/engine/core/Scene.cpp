/*
 * Finds roots by name and destroys them here, where SceneObject is a complete type.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

}  // namespace engine
