/*
 * Returns a finished particle copy to its pool. Awake records the copy's systems and its starting
 * scale, which Particles::Play writes back on each use; FixedUpdate then polls those systems and
 * switches the copy off, the state the pool reads as free.
 */
#include "presentation/ParticleSelfManager.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "library/ZBDebug.h"

ENGINE_REGISTER(ParticleSelfManager)

void ParticleSelfManager::Reflect(engine::TypeBuilder<ParticleSelfManager>& t) {
    t.Field("nbMax", &ParticleSelfManager::nbMax)
        .Field("onlyDeactivate", &ParticleSelfManager::onlyDeactivate)
        .Field("CheckLayer", &ParticleSelfManager::CheckLayer);
}

void ParticleSelfManager::Awake() {
    particle = Owner().GetComponent<engine::ParticleSystem>();
    scaleOrigin_ = GetTransform().LocalScale();
    for (engine::ParticleSystem* s : Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) systems_.push_back(s);
    // The search includes this object's own manager, so one result is normal and a second one
    // means nesting.
    if (RUzevivur::ZBDebug::DebugOn()) {
        auto nested = Owner().GetComponentsInChildren<ParticleSelfManager>(true);
        if (nested.size() > 1) {
            std::string text = "ParticleSelfManager shouldn't be included in another ParticleSelfManager contains ";
            for (ParticleSelfManager* m : nested) text += "[" + m->Owner().Name() + "] ";
            engine::Log::Info(text);
        }
    }
    if (CheckLayer) {
        engine::Log::Info("----- Check layers of " + Owner().Name());
        for (engine::ParticleSystem* s : Owner().GetComponentsInChildren<engine::ParticleSystem>(false))
            engine::Log::Info(s->SortingLayerName());
    }
}

// One living system keeps the whole copy; systems on inactive children do not count.
void ParticleSelfManager::FixedUpdate() {
    // Alive while any active system of the copy has particles or will emit more.
    for (auto& ref : systems_)
        if (engine::ParticleSystem* s = ref.Get(); s && s->Owner().ActiveInHierarchy() && s->IsAlive(false)) return;
    // Switching off keeps the copy for reuse, while destroying it leaves an expired handle that
    // the pool erases later.
    if (onlyDeactivate)
        Owner().SetActive(false);
    else
        engine::World::Current().Destroy(&Owner());
}
