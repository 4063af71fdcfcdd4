/*
 * Keeps a component's lifecycle hooks in step with its flags and its owner's activity. SetEnabled
 * changes the flag and SyncState delivers what follows from it, through RunHook, which turns a
 * failed hook into a disabled component.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER(Component)

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }
void Component::SetName(std::string name) { owner_->SetName(std::move(name)); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncState();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::ForceAwake() {
    if (awake_ || destroyed_) return;
    // Set before the hook, so a nested call cannot run Awake twice and a later SyncState skips it.
    awake_ = true;
    RunHook(&Component::Awake, "Awake");
}

void Component::SyncState() {
    if (destroyed_ || !owner_) return;
    if (owner_->ActiveInHierarchy() && !awake_) {
        awake_ = true;
        RunHook(&Component::Awake, "Awake");
        if (destroyed_) return;
    }
    // Worked out after Awake, which may itself have changed the enabled flag or the object's
    // activity.
    bool shouldRun = enabled_ && owner_->ActiveInHierarchy();
    if (shouldRun && !enableDelivered_) {
        enableDelivered_ = true;
        RunHook(&Component::OnEnable, "OnEnable");
        if (!started_ && !startQueued_ && !destroyed_) World::Current().QueueStart(this);
    } else if (!shouldRun && enableDelivered_) {
        enableDelivered_ = false;
        RunHook(&Component::OnDisable, "OnDisable");
    }
}

void Component::RunHook(void (Component::*hook)(), const char* hookName) {
    // SetEnabled re-enters SyncState, so a failing OnEnable gets its OnDisable before this
    // returns.
    if (!Guarded(this, hookName, [this, hook] { (this->*hook)(); }, "the component is disabled")) SetEnabled(false);
}

}  // namespace engine
