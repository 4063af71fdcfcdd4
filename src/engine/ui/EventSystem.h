#pragma once
// The pointer event system of screen widgets. Each frame, for the mouse and for every touch, it
// finds the top-most raycast target under the pointer (widgets drawn later are on top; a target
// blocks everything below it, whether or not it handles events) and sends:
//   enter / exit   to the handlers on the target and its ancestors as the pointer comes and goes;
//                  every enter is followed by exactly one exit (a handler that cannot receive the
//                  exit yet, being disabled or in a non-interactable group, gets it once it can);
//   down           to the first handler up from the target; up to that same handler when the
//                  pointer is released, wherever it is; click when released over the same handler;
//   begin drag / drag / end drag   to the first drag handler up from the target.
// Handlers inside a non-interactable canvas group, or disabled, receive nothing. The left mouse
// button presses; touches press with their finger. Buttons can be pressed from code (Press).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class SceneObject;

struct PointerEventData {
    static constexpr int kMouse = -1;
    static constexpr int kCode = -100;

    /// kMouse, a finger id (0 and up), or kCode for presses made by code.
    int pointerId = kMouse;
    /// Drawable pixels, origin bottom-left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    /// The press ended without a release (the window lost the focus, a touch was cancelled):
    /// the up and end-of-drag handlers are told so they can reset, and must not act on it.
    bool canceled = false;
    /// The top-most hit under the pointer (its graphic and object).
    Ref<Graphic> hitGraphic;
    Ref<SceneObject> pointerEnter;
    /// The object whose handler took the press.
    Ref<SceneObject> pointerPress;

    bool FromCode() const { return pointerId == kCode; }
    bool IsTouch() const { return pointerId >= 0; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// A finger for the event system. The input state already plays the first finger as the mouse
/// (pointer and button 0), which the event system follows; other fingers are fed as touch points.
struct TouchPoint {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vector2 position;  // drawable pixels, origin bottom-left
    Phase phase = Phase::Began;
};

struct RaycastHit {
    Ref<Graphic> graphic;
    /// The world point on the widget's canvas plane.
    Vector3 worldPoint;
};

class EventSystem {
public:
    /// The current world's event system.
    static EventSystem& Current();

    /// Runs one frame of pointer input (the UI system calls it before the components' Update).
    void Process();

    /// The top-most raycast target under a drawable pixel, if any.
    RaycastHit Raycast(Vector2 pixel) const;
    /// Every raycast target under the pixel, top-most first.
    std::vector<RaycastHit> RaycastAll(Vector2 pixel) const;

    /// A touch for the next Process (backends with touch input feed them here).
    void FeedTouch(const TouchPoint& touch) { touches_.push_back(touch); }
    /// Whether the mouse is processed (on by default).
    void SetMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    /// Presses a widget from code: down, up and click, through the same handlers and group rules
    /// as the pointer (nothing happens in a non-interactable group). False if nothing took it.
    bool Press(SceneObject& target);
    /// Only the down of a press from code.
    bool PointerDown(SceneObject& target);

    /// The object that took the last press (keyboard focus for input fields).
    SceneObject* Selected() const { return selected_.Get(); }
    void SetSelected(SceneObject* object);
    /// Whether a pointer is over any raycast target (to keep world clicks from going through).
    bool IsPointerOverWidget(int pointerId = PointerEventData::kMouse) const;
    /// Drag threshold in reference pixels.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float t) { dragThreshold_ = t; }

    /// Forgets every pointer (a scene load: nothing pending survives with stale targets).
    void Reset();

private:
    struct Pointer {
        int id = PointerEventData::kMouse;
        PointerEventData data;
        std::vector<Ref<Component>> entered;
        Ref<Component> pressHandler;
        Ref<Component> clickHandler;
        Ref<Component> dragHandler;
        bool down = false;
        bool hasPosition = false;
        bool overWidget = false;
    };
    Pointer& PointerById(int id);
    void Step(Pointer& p, Vector2 position, bool pressed, bool held, bool released, bool canceled, bool hovering);
    void UpdateHover(Pointer& p, SceneObject* target);

    std::vector<Pointer> pointers_;
    std::vector<TouchPoint> touches_;
    std::vector<TouchPoint> processing_;
    std::vector<Component*> chain_;
    std::vector<Ref<Component>> keep_;
    Ref<SceneObject> selected_;
    bool mouseEnabled_ = true;
    float dragThreshold_ = 10;
};

namespace ui {
/// Whether a handler can receive events now: alive, enabled and active, in interactable groups.
bool CanReceive(const Component* handler);
/// The first component on the object or its ancestors of the handler type H that is enabled and
/// active (it takes the event even if its group does not let it receive), or nullptr.
template <typename H>
Component* FindHandler(SceneObject* from);
}  // namespace ui

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine::ui {
template <typename H>
Component* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return c;
        }
    return nullptr;
}
}  // namespace engine::ui
