#pragma once
// ForEachComponentInChildren: SceneObject::GetComponentsInChildren without the list. It visits
// the same components in the same order (depth first, children in order, destroyed components
// skipped) and allocates nothing, for code that runs every frame or every hit.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Calls `f(T&)` for each component of `root` and its descendants; `f` must not add or remove
/// objects or components.
template <typename T, typename F>
void ForEachComponentInChildren(SceneObject& root, F&& f, bool includeInactive = false) {
    root.Walk(
        [&f](SceneObject& o) {
            for (size_t i = 0; i < o.ComponentCount(); ++i) {
                Component* c = o.ComponentAt(i);
                if (c->IsDestroyed()) continue;
                if (T* t = dynamic_cast<T*>(c)) f(*t);
            }
        },
        includeInactive);
}

}  // namespace engine
