#pragma once
// MouseListener: pointer events for a scene object drawn by sprites (town buildings, characters,
// chests, exhibits), which the screen-widget event system does not reach. Each frame it tests
// whether the pointer's world point lies inside one 2D collider and raises click, release and
// held events for the left and the right mouse button, and enter and exit. Every listener under
// the pointer reacts: nothing in front blocks it. Its users gate it with Interactable.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur::UI {

class MouseListener : public ZBBehaviour {
    ENGINE_TYPE(MouseListener, ZBBehaviour)
public:
    /// Receives the listener's own scene object.
    using OnMouseHandler = engine::Event<engine::SceneObject&>;
    using CanInteractHandler = std::function<bool()>;

    OnMouseHandler Click;
    OnMouseHandler Enter;
    OnMouseHandler Exit;
    OnMouseHandler Held;
    /// Every frame the pointer rests over the collider, whatever Interactable answers.
    OnMouseHandler Over;
    OnMouseHandler Release;
    OnMouseHandler RightClick;
    OnMouseHandler RightHeld;
    OnMouseHandler RightRelease;

    /// When set and answering false, the per-frame test does not run (the inside state is kept).
    const CanInteractHandler& Interactable() const { return interactable_; }
    void SetInteractable(CanInteractHandler predicate) { interactable_ = std::move(predicate); }

    /// Tests this collider from now on.
    void SetCollider(engine::Collider2D* collider) { coll = collider; }
    engine::Collider2D* Collider() const { return coll.Get(); }
    /// Replaces the collider by a rectangle of 2 x width by 2 x height around the offset.
    void SetPolygonCollider(float width, float height, engine::Vector2 offSet = {});

    bool MouseIn() const { return mouseIn; }

protected:
    void Awake() override;
    void Update() override;

    virtual void onClick() { Click.Invoke(Owner()); }
    virtual void onRelease() { Release.Invoke(Owner()); }
    virtual void onHeld() { Held.Invoke(Owner()); }
    virtual void onEnter() { Enter.Invoke(Owner()); }
    virtual void onExit() { Exit.Invoke(Owner()); }
    virtual void onRightClick() { RightClick.Invoke(Owner()); }
    virtual void onRightRelease() { RightRelease.Invoke(Owner()); }
    virtual void onRightHeld() { RightHeld.Invoke(Owner()); }

    bool mouseIn = false;
    engine::Ref<engine::Collider2D> coll;

private:
    CanInteractHandler interactable_;
};

}  // namespace RUzevivur::UI
