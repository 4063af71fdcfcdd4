/*
 * Starts and stops a marker's two particle systems, with Hide also able to switch the whole object
 * off.
 */
#include "presentation/TargetSelect.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

ENGINE_REGISTER(Combat::TargetSelect)

namespace Combat {

void TargetSelect::Reflect(engine::TypeBuilder<TargetSelect>& t) {
    t.Field("pulse", &TargetSelect::pulse).Field("select", &TargetSelect::select);
}

void TargetSelect::Awake() {
    ZBBehaviour::Awake();
    Hide(false);
}

void TargetSelect::Show() {
    // Activation comes before playing: should it run Awake, the soft Hide there stops the systems
    // first and the Play calls still win.
    Owner().SetActive(true);
    if (engine::ParticleSystem* p = pulse.Get()) p->Play();
    if (engine::ParticleSystem* s = select.Get()) s->Play();
}

void TargetSelect::Hide(bool hard) {
    if (hard) Owner().SetActive(false);
    if (engine::ParticleSystem* p = pulse.Get()) p->Stop();
    if (engine::ParticleSystem* s = select.Get()) s->Stop();
}

}  // namespace Combat
