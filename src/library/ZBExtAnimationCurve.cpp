/*
 * Turns a curve's output into a value between two chosen bounds, and adjusts particle systems in
 * place. The curve side only reads its inputs and may log them. The particle setters change the
 * system they are given and return the same reference, so calls can be chained.
 */
#include "library/ZBExtAnimationCurve.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/AnimationCurve.h"

namespace RUzevivur {

using engine::format::Shortest;

float ZBExtAnimationCurve::Get(const engine::AnimationCurve& curve, float x, float xMax, float yMax, float yMin,
                               std::string_view debugID, float debugLogStep) {
    // The input is not clamped here, and xMax must not be zero.
    float evaluated = curve.Evaluate(x / xMax);
    // With yMin 100 and yMax 200, an evaluated 0.5 becomes 150; a curve value outside 0 to 1 lands
    // outside the bounds.
    float result = (yMax - yMin) * evaluated + yMin;
    if (!debugID.empty()) {
        engine::Log::Info(std::string(debugID) + " ==> ");
        engine::Log::Info("pX / pXMax = " + Shortest(x) + " / " + Shortest(xMax));
        engine::Log::Info("pYMin / pYMax= " + Shortest(yMin) + " / " + Shortest(yMax));
        engine::Log::Info("Evaluate = " + Shortest(evaluated));
        engine::Log::Info("Get = " + Shortest(result));
    }
    // The step must be positive, since a zero step would never advance the loop.
    if (debugLogStep > 0)
        for (float t = 0; t < 1; t += debugLogStep)
            engine::Log::Info(Shortest(t) + " => " + Shortest((yMax - yMin) * curve.Evaluate(t / xMax) + yMin));
    return result;
}

engine::ParticleSystem& ZBExtParticleSystem::SetScale(engine::ParticleSystem& ps, engine::Vector3 scale) {
    // This is the local scale, so scaled parents still affect the final size.
    ps.GetTransform().SetLocalScale(scale);
    return ps;
}

engine::ParticleSystem& ZBExtParticleSystem::SetScale(engine::ParticleSystem& ps, float scale) {
    return SetScale(ps, engine::Vector3{scale, scale, scale});
}

engine::ParticleSystem& ZBExtParticleSystem::SetLoop(engine::ParticleSystem& ps, bool loop) {
    // Set directly, so this system gets the flag even if the search below, limited to active
    // objects, passes it over.
    ps.main.loop = loop;
    for (auto* child : ps.Owner().GetComponentsInChildren<engine::ParticleSystem>(false)) child->main.loop = loop;
    return ps;
}

engine::ParticleSystem& ZBExtParticleSystem::SetSimulationSpeed(engine::ParticleSystem& ps, float speed) {
    ps.main.simulationSpeed = speed;
    return ps;
}

engine::ParticleSystem& ZBExtParticleSystem::ChangeAllLayers(engine::ParticleSystem& ps, std::string_view,
                                                              std::string_view) {
    (void)ps.Owner().GetComponentsInChildren<engine::ParticleSystem>(true);
    return ps;
}

}  // namespace RUzevivur
