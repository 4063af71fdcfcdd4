/*
 * Drives the particles of a pooled TargetMagic through its life: they burn at normal speed from
 * the spawn, and on a hit or a miss they are sped up and stopped. Of the effects here, only the
 * hit puts the ring to sleep, one delayed call later.
 */
#include "training/TargetRing.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(Training::TargetRing)

namespace Training {

void TargetRing::Reflect(engine::TypeBuilder<TargetRing>& t) {
    t.Field("particleFront", &TargetRing::particleFront)
        .Field("particleBack", &TargetRing::particleBack)
        .Field("particleHit", &TargetRing::particleHit);
}

RUzevivur::IPoolable* TargetRing::Reset() {
    GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    return TargetMagic::Reset();
}

// Either particle system may be unset. Speed is set on every call, so the 1 passed at spawn undoes
// the 5 or 3.5 left on a reused ring.
void TargetRing::setBurning(float speed, bool play) {
    for (engine::ParticleSystem* p : {particleBack.Get(), particleFront.Get()}) {
        if (!p) continue;
        p->main.simulationSpeed = speed;
        if (play) p->Play();
        else p->Stop();
    }
}

void TargetRing::displaySpawn() {
    TargetMagic::displaySpawn();
    if (engine::ParticleSystem* p = particleHit.Get()) p->Owner().SetActive(false);
    setBurning(1, true);
}

void TargetRing::displayHitFx(engine::Vector3 pos) {
    displayHitFxBase(pos);
    // Spawning switched this object off, so it is activated before it plays.
    if (engine::ParticleSystem* p = particleHit.Get()) {
        p->Owner().SetActive(true);
        p->Play();
    }
    setBurning(5, false);
    engine::Ref<TargetRing> self(this);
    engine::Tweens::DelayedCall(1, [self] {
        if (self) self->Sleep();
    }, true)
        .SetId(TweenCallSleep())
        .SetLink(this);
}

void TargetRing::displayMiss() {
    // A move tween still running would write the same position and fight the shake.
    killMoveTween();
    setBurning(3.5f, false);
    engine::Tweens::ShakePosition(GetTransform(), 0.45f, 0.42f, 85, 90, false, true).SetRealtime().SetLink(this);
}

}  // namespace Training
