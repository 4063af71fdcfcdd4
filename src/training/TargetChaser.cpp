/*
 * Moves a target sideways until it comes within one unit of the screen edge it is heading for,
 * then scores it with a star. SetMove must be called after the target is placed, because the
 * starting side decides the direction. Until then, both forces are zero and Update leaves it where
 * it is.
 */
#include "training/TargetChaser.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(Training::TargetChaser)

namespace Training {

void TargetChaser::Reflect(engine::TypeBuilder<TargetChaser>& t) {
    t.Field("particles", &TargetChaser::particles);
}

RUzevivur::IPoolable* TargetChaser::Reset() {
    TargetMagic::Reset();
    forceMax = {};
    forceCurr = {};
    return this;
}

void TargetChaser::SetMove(float difficulty) {
    // Heads for the opposite side: x = -8 gives 1 (right), while x = 0 counts as the right half
    // and gives -1.
    const float side = GetTransform().Position().x < 0 ? 1.f : -1.f;
    forceMax = {speedLimit.ByRatio(difficulty, true) * side, 0, 0};
    // Update moves by this tenth and uses forceMax only for direction: at difficulty 1 from the
    // left, 4 and 0.4.
    forceCurr = forceMax / 10.f;
}

// Goes straight to TargetBase, passing over any handling in TargetMagic.
void TargetChaser::GetHit(engine::Vector3 pos, engine::Collider2D* coll) { TargetBase::GetHit(pos, coll); }

void TargetChaser::Update() {
    const float x = GetTransform().Position().x;
    if ((forceMax.x > 0 && x >= ZBExtCameraOrtho::Right() - 1) || (forceMax.x < 0 && x <= ZBExtCameraOrtho::Left() + 1)) {
        // Runs again on each Update at the edge, but scored_ lets only the first call raise the
        // event.
        GetScored(true);
        stopParticles();
        return;
    }
    GetTransform().SetPosition(GetTransform().Position() + forceCurr * RUzevivur::ZBTime::SmoothScaled());
}

void TargetChaser::stopParticles() {
    if (engine::ParticleSystem* p = particles.Get()) p->Stop();
}

void TargetChaser::displaySpawn() {
    TargetMagic::displaySpawn();
    if (engine::ParticleSystem* p = particles.Get()) p->Play();
}

// The base effects are not called, so a hit shows no flash or explosion, and a miss no shake or
// fade; the particles just stop.
void TargetChaser::displayHitFx(engine::Vector3) { stopParticles(); }
void TargetChaser::displayMiss() { stopParticles(); }

}  // namespace Training
