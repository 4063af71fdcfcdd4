#pragma once
// Designer settings of the 2D simulation, read from Settings/Physics2D when that file exists:
//   {"type": "PhysicsSettings2D", "gravity": [0, -9.81], "ignoredLayerPairs": [[8, 8], [8, 9]]}

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsSettings2D final : public Asset {
    ENGINE_TYPE(PhysicsSettings2D, Asset)
public:
    Vector2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    /// Pairs of layers that do not interact.
    std::vector<std::vector<int>> ignoredLayerPairs;

    static constexpr const char* kResourcePath = "Settings/Physics2D";

    static void Reflect(engine::TypeBuilder<PhysicsSettings2D>& t);
};

}  // namespace engine
