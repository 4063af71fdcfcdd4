#pragma once
// The one live component of a kind in the running world (the purse view, the white overlay, the
// particle pool, the melee pad): a handle the world keeps, so it reads empty once the component is
// destroyed and a new world starts without one. Use it from the component's own source file only:
// the world finds the handle by type, and a type seen from two libraries may not match.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace RUzevivur {

template <typename T>
class WorldSingle {
public:
    /// The registered component of the current world, or nullptr.
    static T* Get() {
        engine::World* world = engine::World::TryCurrent();
        return world ? world->Local<Slot>().ref.Get() : nullptr;
    }
    /// Registers `component`; with `keepLive`, one already registered and alive stays.
    static void Set(T* component, bool keepLive = false) {
        engine::World* world = engine::World::TryCurrent();
        if (!world) return;
        engine::Ref<T>& ref = world->Local<Slot>().ref;
        if (!keepLive || !ref) ref = component;
    }
    /// Forgets `component` if it is the registered one.
    static void Clear(const T* component) {
        engine::World* world = engine::World::TryCurrent();
        if (!world) return;
        engine::Ref<T>& ref = world->Local<Slot>().ref;
        if (ref.Get() == component) ref = nullptr;
    }

private:
    struct Slot {
        engine::Ref<T> ref;
    };
};

}  // namespace RUzevivur
