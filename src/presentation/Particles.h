#pragma once
// Particles: the pool of particle effects by id. A copy is free when its object is inactive or
// its effect has died out; when none is free, one more copy of "Particles/<id>" is made. Copies
// live under one object that survives scene loads. (The pre-made copies per template and the
// component that switches a finished copy off come with the effects subsystem.)

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/ParticleId.h"

namespace RUzevivur {

class Particles {
public:
    static constexpr const char* ResourcesPath = "Particles/";

    /// Plays a copy of the effect at the world position and returns its main system (nullptr for
    /// None or a missing template). The start delay reaches its child systems; renderers whose
    /// sorting layer does not begin with "particles" (every renderer with `overrideLayer`) take
    /// `layer`, or "particles1" when it is empty.
    static engine::ParticleSystem* Play(ParticleId id, engine::Vector3 pos, float delay = 0,
                                        std::string_view layer = {}, bool overrideLayer = false);
};

}  // namespace RUzevivur
