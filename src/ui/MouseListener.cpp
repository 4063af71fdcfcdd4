/*
 * Polls the pointer once per frame against one collider and turns the result into virtual calls,
 * which raise the matching events unless a subclass overrides them. Only the inside state is
 * remembered between frames; button events depend on the current frame alone, so a button pressed
 * elsewhere and released here still raises Release.
 */
#include "ui/MouseListener.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "library/ZBExtCameraOrtho.h"
#include "ui/ForceClick.h"

ENGINE_REGISTER(RUzevivur::UI::MouseListener)

namespace RUzevivur::UI {

void MouseListener::Awake() {
    ZBBehaviour::Awake();
    // Replaces a collider given through SetCollider before Awake, even with null when the object
    // has none; without a collider the pointer is never inside.
    coll = GetComponent<engine::Collider2D>();
}

void MouseListener::SetPolygonCollider(float width, float height, engine::Vector2 offSet) {
    if (engine::Collider2D* old = coll.Get()) engine::World::Current().Destroy(old);
    auto* polygon = Owner().AddComponent<engine::PolygonCollider2D>();
    // The arguments are half sizes: width 2 and height 1 give a rectangle of 4 by 2.
    polygon->SetPoints({{width, height}, {-width, height}, {-width, -height}, {width, -height}});
    polygon->SetOffset(offSet);
    coll = polygon;
}

void MouseListener::Update() {
    engine::Collider2D* collider = coll.Get();
    const bool gated = interactable_ && !interactable_();
    // The overlap test runs only when someone will hear of it.
    if (gated && Over.Empty()) return;
    bool inside = false;
    if (collider) {
        engine::Vector3 p = ZBExtCameraOrtho::MousePos();
        inside = collider->OverlapPoint({p.x, p.y});
        // The tutorial's forced click lets through only what lies in its window.
        if (inside && ForceClick::BlocksPointer()) inside = false;
    }
    if (inside) Over.Invoke(Owner());
    // mouseIn is left as it was, so a pointer that leaves while gated raises Exit on the first
    // frame the gate is open again.
    if (gated) return;

    if (inside) {
        if (engine::Input::GetMouseButtonDown(0)) onClick();
        if (engine::Input::GetMouseButtonUp(0)) onRelease();
        if (engine::Input::GetMouseButton(0)) onHeld();
        if (engine::Input::GetMouseButtonDown(1)) onRightClick();
        if (engine::Input::GetMouseButtonUp(1)) onRightRelease();
        if (engine::Input::GetMouseButton(1)) onRightHeld();
        // Enter comes after the button events: a press on the frame of arrival raises Click before
        // Enter.
        if (!mouseIn) {
            mouseIn = true;
            onEnter();
        }
    } else if (mouseIn) {
        mouseIn = false;
        onExit();
    }
}

}  // namespace RUzevivur::UI
