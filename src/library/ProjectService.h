#pragma once
// A whole-run service of the project container, for code that is not injected itself (static
// helpers, views made by hand). Code that is injected takes its services in its Init instead.

#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"

namespace RUzevivur {

/// The project's T (made on first use, as the container makes its singles); nullptr without a
/// world, a project context or a binding of T.
template <typename T>
T* ProjectService() {
    engine::World* world = engine::World::TryCurrent();
    engine::ProjectContext* project = world ? world->FindSystem<engine::ProjectContext>() : nullptr;
    return project ? project->Container().TryResolve<T*>() : nullptr;
}

}  // namespace RUzevivur
