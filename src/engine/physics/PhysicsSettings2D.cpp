/*
 * Registers the settings asset and binds its fields to the names a settings file uses, so a
 * changed string here no longer matches the key in existing files.
 */
#include "engine/physics/PhysicsSettings2D.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(engine::PhysicsSettings2D)

void engine::PhysicsSettings2D::Reflect(engine::TypeBuilder<engine::PhysicsSettings2D>& t) {
    t.Field("gravity", &PhysicsSettings2D::gravity)
        .Field("velocityIterations", &PhysicsSettings2D::velocityIterations)
        .Field("positionIterations", &PhysicsSettings2D::positionIterations)
        .Field("queriesHitTriggers", &PhysicsSettings2D::queriesHitTriggers)
        .Field("ignoredLayerPairs", &PhysicsSettings2D::ignoredLayerPairs);
}
