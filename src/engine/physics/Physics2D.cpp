/*
 * Looks up the current world's physics system at each call.
 */
#include "engine/physics/Physics2D.h"

namespace engine {

PhysicsSystem& Physics2D::System() {
    return World::Current().GetSystem<PhysicsSystem>();
}

}  // namespace engine
