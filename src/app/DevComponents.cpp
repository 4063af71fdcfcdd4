/*
 * Two scene aids that work on what is placed in the scene. One collects the stage components below
 * its object when it wakes; the other turns the mouse position into a world point each frame,
 * moves one particle system there, and turns another and fills a label from the angle.
 */
#include "app/DevComponents.h"

#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "library/Maths.h"
#include "state/StageDataBehaviour.h"

ENGINE_REGISTER(LootChecker)
ENGINE_REGISTER(TestAngle)
ENGINE_REGISTER(MainTest)

void LootChecker::Awake() {
    if (Awaken()) return;
    RUzevivur::ZBBehaviour::Awake();
    stages.clear();
    for (Map::StageDataBehaviour* s : Owner().GetComponentsInChildren<Map::StageDataBehaviour>(true))
        stages.emplace_back(s);
}

void TestAngle::Reflect(engine::TypeBuilder<TestAngle>& t) {
    t.Field("particle", &TestAngle::particle)
        .Field("particleThunder", &TestAngle::particleThunder)
        .Field("text", &TestAngle::text);
}

void TestAngle::Update() {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const engine::Vector3 world = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    if (engine::ParticleSystem* p = particle.Get()) {
        engine::Transform& t = p->GetTransform();
        // Keeps the system's own depth; the mouse supplies only x and y.
        t.SetPosition({world.x, world.y, t.Position().z});
    }
    // The negated angle feeds both outputs: 90 turns the system to -90 and prints -90.
    const float angle = RUzevivur::Maths::Angle360({world.x, world.y}, {0, 0});
    if (engine::ParticleSystem* p = particleThunder.Get())
        p->GetTransform().SetLocalEulerAngles({0, -angle, 0});
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(static_cast<int>(std::lround(-angle))));
}
