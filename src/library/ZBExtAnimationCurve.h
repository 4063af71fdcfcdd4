#pragma once
// ZBExtAnimationCurve: a designer curve remapped onto a value range (experience, stat, wave and
// fishing-bite curves). ZBExtParticleSystem: scaling and tuning particle systems (calls chain).

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class AnimationCurve;
class ParticleSystem;
}  // namespace engine

namespace RUzevivur {

class ZBExtAnimationCurve {
public:
    /// (yMax - yMin) * curve(x / xMax) + yMin (yMax comes before yMin). With a debug id, writes
    /// the inputs and the result; with a log step, the curve sampled from 0 below 1.
    static float Get(const engine::AnimationCurve& curve, float x, float xMax, float yMax, float yMin,
                     std::string_view debugID = {}, float debugLogStep = 0);
};

class ZBExtParticleSystem {
public:
    static engine::ParticleSystem& SetScale(engine::ParticleSystem& ps, engine::Vector3 scale);
    static engine::ParticleSystem& SetScale(engine::ParticleSystem& ps, float scale);
    /// The loop flag of the system and of every system in its active hierarchy.
    static engine::ParticleSystem& SetLoop(engine::ParticleSystem& ps, bool loop);
    /// This system only.
    static engine::ParticleSystem& SetSimulationSpeed(engine::ParticleSystem& ps, float speed);
    /// Gathers the hierarchy's systems and leaves them as they are (no caller needs more).
    static engine::ParticleSystem& ChangeAllLayers(engine::ParticleSystem& ps, std::string_view layerName,
                                                   std::string_view sortingOrder);
};

}  // namespace RUzevivur
