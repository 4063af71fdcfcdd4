/*
 * Keeps a list of references to skeleton components and advances the active ones by the frame's
 * time step. Remove only empties an entry; erasing waits until no pass is running, so the indices
 * PostUpdate walks by stay valid. updating_ marks a running pass, and holes_ says that emptied
 * entries wait to be erased.
 */
#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonInstance.h"

namespace engine {

void SkeletonSystem::Add(ISkeletonComponent& component) {
    // A second Add of a listed component changes nothing, so it is not advanced twice a frame.
    for (const auto& r : components_)
        if (r.Get() == &component) return;
    components_.emplace_back(&component);
}

void SkeletonSystem::Remove(ISkeletonComponent& component) {
    for (auto& r : components_)
        if (r.Get() == &component) {
            r.Reset();  // compacted after the update that may be running
            holes_ = true;
        }
    if (!updating_ && holes_) {
        std::erase_if(components_, [](const Ref<ISkeletonComponent>& r) { return r.IsEmpty(); });
        holes_ = false;
    }
}

size_t SkeletonSystem::Count() const {
    return static_cast<size_t>(std::count_if(components_.begin(), components_.end(),
                                             [](const Ref<ISkeletonComponent>& r) { return !r.IsEmpty(); }));
}

void SkeletonSystem::PostUpdate() {
    updating_ = true;
    const float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    // By index: handlers may enable (append) or disable (empty) components meanwhile.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The pointer is copied out of the entry because an Add from a handler can reallocate the
        // vector during Advance.
        ISkeletonComponent* c = components_[i].Get();
        if (!c) {
            holes_ = true;
            continue;
        }
        if (!c->AsComponent().IsActiveAndEnabled()) continue;
        c->Instance().Advance(c->UsesUnscaledTime() ? unscaled : scaled);
    }
    updating_ = false;
    if (holes_) {
        std::erase_if(components_, [](const Ref<ISkeletonComponent>& r) { return r.IsEmpty(); });
        holes_ = false;
    }
}

}  // namespace engine
