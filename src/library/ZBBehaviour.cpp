/*
 * Gives components a display built on first use and a set-up that can be forced early, plus two
 * behaviours that deactivate or destroy their owner.
 */
#include "library/ZBBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

ENGINE_REGISTER(RUzevivur::ZBBehaviour)
ENGINE_REGISTER(RUzevivur::DesactiveOnAwake)
ENGINE_REGISTER(RUzevivur::SelfDestruct)

void RUzevivur::SelfDestruct::Reflect(engine::TypeBuilder<RUzevivur::SelfDestruct>& t) {
    t.Field("selfdestruct_in", &SelfDestruct::selfdestruct_in);
}

namespace RUzevivur {

ZBBehaviour::~ZBBehaviour() = default;

ZBDisplay& ZBBehaviour::Display() {
    if (!display_) display_ = std::make_unique<ZBDisplay>(GetTransform());
    return *display_;
}

void ZBBehaviour::ForceAwake() {
    if (awaken_) return;
    if (!IsAwake())
        engine::Component::ForceAwake();  // the engine then knows the set-up has run
    else
        Awake();  // a subclass cleared Awaken: run the set-up again, as asked
}

void ZBBehaviour::Awake() {
    // An override that skips this base call leaves the flag false, so ForceAwake would run the
    // set-up again.
    awaken_ = true;
    // Display() may have run first; keeping its object leaves references already handed out valid.
    if (!display_) display_ = std::make_unique<ZBDisplay>(GetTransform());
}

void DesactiveOnAwake::Awake() {
    ZBBehaviour::Awake();
    Owner().SetActive(false);
    engine::Log::Info("HEHE ! Deactivate");
}

// Removes the whole owner, not just this component, with the delay counted from Start.
void SelfDestruct::Start() { engine::World::Current().Destroy(&Owner(), selfdestruct_in); }

}  // namespace RUzevivur
