#pragma once
// Component: behaviour attached to a scene object, with the engine's lifecycle:
//   Awake      once, the first time its object is active in the hierarchy (or on ForceAwake);
//   OnEnable   each time it becomes enabled and active;
//   Start      once, before its first Update, while enabled;
//   FixedUpdate / Update / LateUpdate   while enabled and active;
//   OnDisable  each time it stops being enabled and active;
//   OnDestroy  once, at the end of the frame it was destroyed in (if it had woken).
// An override calls the base implementation.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
    ENGINE_TYPE(Component, Object)
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    /// The owner's name (renaming a component renames its object).
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, not destroyed, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awake_; }
    bool HasStarted() const { return started_; }
    bool IsDestroyed() const { return destroyed_; }
    /// Runs the creation set-up now if it has not run yet, even while the object is inactive.
    void ForceAwake();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectBuilder;

    /// Delivers Awake/OnEnable/OnDisable so that the calls match the current flags.
    void SyncState();
    /// Calls one lifecycle hook. A throw out of it is logged once at error level (the object's path,
    /// the component type and the message) and disables the component; the frame goes on.
    void RunHook(void (Component::*hook)(), const char* hookName);
    bool Runs() const { return enableDelivered_ && !destroyed_; }

    SceneObject* owner_ = nullptr;
    uint32_t liveIndex_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
};

}  // namespace engine

#include "engine/core/SceneObject.h"
