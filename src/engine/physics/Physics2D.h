/*
 * Forwards static calls to the system that System() finds in the current world. No state is kept
 * here, so every call looks the system up again and follows a change of the current world.
 */
#pragma once
// Shortcuts to the current world's physics system, for game code that queries the simulation.

#include <vector>

#include "engine/physics/PhysicsSystem.h"

namespace engine {

class Physics2D {
public:
    static PhysicsSystem& System();
    static Vector2 Gravity() { return System().Gravity(); }
    static void SetGravity(Vector2 g) { System().SetGravity(g); }
    // The default distance equals the longest cast RaycastAll makes; a longer one is cut to it.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e6f,
                                uint32_t layerMask = kAllLayers) {
        return System().Raycast(origin, direction, distance, layerMask);
    }
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) {
        return System().OverlapPoint(point, layerMask);
    }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        System().IgnoreLayerCollision(a, b, ignore);
    }
    static bool GetIgnoreLayerCollision(int a, int b) { return System().GetIgnoreLayerCollision(a, b); }
    static uint32_t GetLayerCollisionMask(int layer) { return System().GetLayerCollisionMask(layer); }
    static void SyncTransforms() { System().SyncTransforms(); }
};

}  // namespace engine
