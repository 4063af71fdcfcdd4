#include "engine/physics/PhysicsSettings2D.h"

ENGINE_REGISTER(engine::PhysicsSettings2D)
