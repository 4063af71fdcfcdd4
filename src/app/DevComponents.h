#pragma once
// Small developer components kept in the build: LootChecker gathers the stage objects placed
// under it (to look their loot over in a scene); TestAngle follows the mouse with a particle
// system and shows the angle from that point to the origin; MainTest marks a test scene.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
namespace Map {
class StageDataBehaviour;
}

class LootChecker : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(LootChecker, RUzevivur::ZBBehaviour)
public:
    /// The stage objects among the children, inactive ones included (filled at creation).
    std::vector<engine::Ref<Map::StageDataBehaviour>> stages;

protected:
    void Awake() override;
};

class TestAngle : public engine::Component {
    ENGINE_TYPE(TestAngle, engine::Component)
public:
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::ParticleSystem> particleThunder;
    engine::Ref<engine::Text> text;
    static void Reflect(engine::TypeBuilder<TestAngle>& t);

protected:
    void Update() override;
};

class MainTest : public engine::Component {
    ENGINE_TYPE(MainTest, engine::Component)
};
