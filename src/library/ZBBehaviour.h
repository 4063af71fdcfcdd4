#pragma once
// ZBBehaviour: the base of the game's own scene components. It gives each component one lazily
// made display handle, the Awaken flag of its creation set-up, ForceAwake to run that set-up
// early, and two finders for components that implement an interface.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "library/IDisplay.h"
#include "library/ZBDisplay.h"

namespace RUzevivur {

class ZBBehaviour : public engine::Component, public IDisplay {
    ENGINE_TYPE(ZBBehaviour, engine::Component)
public:
    ZBBehaviour() = default;
    ~ZBBehaviour() override;

    /// The display handle, made on first read and kept for the component's life.
    ZBDisplay& Display() override;
    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }

    /// True once the creation set-up of this class has run.
    bool Awaken() const { return awaken_; }
    void SetAwaken(bool awaken) { awaken_ = awaken; }
    /// Runs the creation set-up (the subclass's override) when Awaken is false.
    void ForceAwake();

    /// For every scripted component of the loaded scenes (the game's own components, not the
    /// engine's renderers, colliders or layout), the I component of its object: an object is
    /// visited once per scripted component it carries.
    template <typename I>
    static std::vector<I*> FindObjectsOfInterface() {
        std::vector<I*> out;
        engine::World* world = engine::World::TryCurrent();
        if (!world) return out;
        for (engine::Component* c : world->FindObjectsOfType<engine::Component>(false))
            if (!c->Type().engineType)
                if (I* i = c->Owner().GetComponent<I>()) out.push_back(i);
        return out;
    }
    /// The I component of this component's object, or nullptr.
    template <typename I>
    I* GetInterfaceComponent() const {
        return Owner().GetComponent<I>();
    }

protected:
    /// Creation set-up: sets Awaken, then makes the handle unless a read of Display made it.
    void Awake() override;
    void Start() override {}
    void OnDestroy() override {}

private:
    std::unique_ptr<ZBDisplay> display_;
    bool awaken_ = false;
};

/// Switches its object off when the object is created.
class DesactiveOnAwake : public ZBBehaviour {
    ENGINE_TYPE(DesactiveOnAwake, ZBBehaviour)
protected:
    void Awake() override;
};

/// Destroys its object selfdestruct_in seconds (game time) after it starts.
class SelfDestruct : public engine::Component {
    ENGINE_TYPE(SelfDestruct, engine::Component)
    float selfdestruct_in = 4;
    static void Reflect(engine::TypeBuilder<SelfDestruct>& t);

protected:
    void Start() override;
};

}  // namespace RUzevivur
