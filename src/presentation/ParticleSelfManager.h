#pragma once
// ParticleSelfManager: on the root of every particle template. It tells the pool how many copies
// to make at start, remembers the copy's scale, and frees the copy (switched off, or destroyed
// with onlyDeactivate off) once its effect has died out.

#include "engine/core/Component.h"
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

class ParticleSelfManager : public engine::Component {
    ENGINE_TYPE(ParticleSelfManager, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<ParticleSelfManager>& t);

    int NbMax() const { return nbMax; }
    engine::Vector3 ScaleOrigin() const { return scaleOrigin_; }
    void SetScaleOrigin(engine::Vector3 scale) { scaleOrigin_ = scale; }
    engine::ParticleSystem* Particle() const { return particle.Get(); }

    int nbMax = 1;
    bool onlyDeactivate = true;
    bool CheckLayer = false;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::ParticleSystem> particle;
    /// Every system of the copy (its own first), found once: checking them each step allocates nothing.
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    engine::Vector3 scaleOrigin_{1, 1, 1};
};
