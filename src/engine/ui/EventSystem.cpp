/*
 * Turns mouse and touch state into handler calls on scene components. Process runs Step once for
 * the mouse and once for each queued touch; Step raycasts, settles hover through UpdateHover, then
 * handles press, drag and release in that order. What a pointer owes its handlers between frames
 * lives in its Pointer record, as weak handles that are checked again before use, because a
 * handler may destroy or disable other components. Press and PointerDown call handlers directly
 * from code, without a raycast or a Pointer record.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace ui {
// Accepts null, so results of a search can be passed straight in. The group state is read at each
// call, so the answer may change between two handlers of one step.
bool CanReceive(const Component* handler) {
    if (!handler || handler->IsDestroyed() || !handler->IsActiveAndEnabled()) return false;
    return GroupStateOf(handler->Owner()).interactable;
}
}  // namespace ui

namespace {

// Either interface is enough: a component that only handles exits must still be recorded as
// entered, or its exit would never be sent.
bool IsHoverHandler(Component* c) {
    return dynamic_cast<IPointerEnterHandler*>(c) || dynamic_cast<IPointerExitHandler*>(c);
}

/// Hover handlers on the object and its ancestors that can receive now, innermost first.
void HoverChain(SceneObject* target, std::vector<Component*>& out) {
    for (SceneObject* o = target; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (IsHoverHandler(c) && ui::CanReceive(c)) out.push_back(c);
        }
}

// Scales distances to a screen 1080 pixels high. At height 2160 the factor is 0.5, so a drag
// threshold of 10 takes 20 drawable pixels of movement. A height of zero gives 1 and avoids the
// division.
float ReferencePixelsPerDrawablePixel() {
    int h = Input::State().ScreenHeight();
    return h > 0 ? 1080.f / static_cast<float>(h) : 1.f;
}

}  // namespace

EventSystem& EventSystem::Current() { return World::Current().GetSystem<UiSystem>().Events(); }

// Drops pointers without sending exits, ups or drag ends, and discards touches still queued. The
// mouse switch and the drag threshold keep their values.
void EventSystem::Reset() {
    pointers_.clear();
    touches_.clear();
    selected_.Reset();
}

void EventSystem::SetSelected(SceneObject* object) { selected_ = object; }

// Creates the record on first use. The reference points into a vector, so adding another pointer
// can invalidate it.
EventSystem::Pointer& EventSystem::PointerById(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

namespace {
/// Calls `hit` for every raycast target under the pixel, bottom-most first (drawing order).
template <typename F>
void ForEachHit(Vector2 pixel, F&& hit) {
    // The sorted list is reused: nothing here asks for it again while it is walked.
    const std::vector<Canvas*>& canvases = World::Current().GetSystem<UiSystem>().SortingCanvases();
    for (Canvas* canvas : canvases) {
        const Canvas& root = canvas->RootCanvas();
        if (root.IsScreenSpace() && !root.PixelRect().Contains(pixel)) continue;  // the letterbox bars
        Vector3 world;
        if (!canvas->ScreenToWorld(pixel, world)) continue;
        // Clip rectangles are compared in the root canvas's coordinates, while the hit test below
        // uses the graphic's own local space; hence two conversions of the same world point.
        Vector2 canvasPoint = root.WorldToCanvas(world);
        auto test = [&](Graphic& g, const WidgetState& st) {
            // A graphic skipped here is transparent to the pointer: whatever is drawn beneath it
            // can still be hit.
            if (!g.RaycastTarget() || !st.blocksRaycasts) return;
            if (st.hasClip && !st.clip.Contains(canvasPoint)) return;
            Vector3 local = g.GetTransform().InverseTransformPoint(world);
            if (g.HitTest({local.x, local.y})) hit(g, world);
        };
        UiSystem::WalkCanvas(*canvas, test);
    }
}
}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 pixel) const {
    std::vector<RaycastHit> hits;
    ForEachHit(pixel, [&](Graphic& g, Vector3 world) { hits.push_back({Ref<Graphic>(&g), world}); });
    std::reverse(hits.begin(), hits.end());  // drawn last is on top
    return hits;
}

RaycastHit EventSystem::Raycast(Vector2 pixel) const {
    RaycastHit top;  // the last one drawn
    // Each hit overwrites the previous one, so the top-most remains and no list is built. With no
    // hit the graphic handle stays empty.
    ForEachHit(pixel, [&](Graphic& g, Vector3 world) { top = {Ref<Graphic>(&g), world}; });
    return top;
}

// Answers from the last Step of that pointer, without a new raycast; an unknown id gives false.
bool EventSystem::IsPointerOverWidget(int pointerId) const {
    for (auto& p : pointers_)
        if (p.id == pointerId) return p.overWidget;
    return false;
}

// Compares the handlers now under the pointer with those already entered, and sends only the
// difference. Moving from button A to button B inside one panel turns entered from {panel, A} into
// {panel, B}: A exits, the panel hears nothing, B enters. A null target empties the chain, so
// every entered handler that can receive gets its exit.
void EventSystem::UpdateHover(Pointer& p, SceneObject* target) {
    // Scratch lists kept between frames, so that a resting pointer allocates nothing.
    std::vector<Component*>& chain = chain_;
    chain.clear();
    if (target) HoverChain(target, chain);
    // Exits first, for handlers no longer under the pointer (innermost first, as entered).
    std::vector<Ref<Component>>& keep = keep_;
    keep.clear();
    for (size_t i = p.entered.size(); i-- > 0;) {  // the last entered (innermost) leaves first
        Ref<Component>& ref = p.entered[i];
        Component* c = ref.Get();
        if (!c || c->IsDestroyed()) continue;  // gone: nothing to pair with
        if (std::find(chain.begin(), chain.end(), c) != chain.end()) {
            keep.push_back(ref);
            continue;
        }
        if (!ui::CanReceive(c)) {
            keep.push_back(ref);  // owed an exit once it can receive again
            continue;
        }
        if (auto* h = dynamic_cast<IPointerExitHandler*>(c)) {
            // During an exit, pointerEnter already names the new target, or null, rather than the
            // object being left.
            p.data.pointerEnter = target;
            Guarded(c, "pointer exit", [&] { h->OnPointerExit(p.data); });
        }
    }
    // The loop above ran backwards, so this restores the outermost-first order that the next exit
    // pass relies on.
    std::reverse(keep.begin(), keep.end());
    p.entered.swap(keep);
    for (size_t i = chain.size(); i-- > 0;) {  // the outermost enters first
        Component* c = chain[i];
        bool already = false;
        for (auto& ref : p.entered)
            if (ref.Get() == c) already = true;
        if (already) continue;
        if (!ui::CanReceive(c)) continue;  // an earlier handler may have switched it off
        // Recorded before the call, so a handler that disables itself while entering is still owed
        // its exit.
        p.entered.push_back(Ref<Component>(c));
        if (auto* h = dynamic_cast<IPointerEnterHandler*>(c)) {
            p.data.pointerEnter = target;
            Guarded(c, "pointer enter", [&] { h->OnPointerEnter(p.data); });
        }
    }
}

void EventSystem::Step(Pointer& p, Vector2 position, bool pressed, bool held, bool released, bool canceled,
                       bool hovering) {
    // The first step has no earlier position, so its delta is zero rather than a jump from a
    // default point.
    p.data.delta = p.hasPosition ? position - p.data.position : Vector2{};
    p.data.position = position;
    p.hasPosition = true;
    RaycastHit hit = Raycast(position);
    Graphic* g = hit.graphic.Get();
    SceneObject* target = g ? &g->Owner() : nullptr;
    p.overWidget = target != nullptr;
    p.data.hitGraphic = g;
    p.data.pointerEnter = target;

    Ref<SceneObject> targetRef(target);
    UpdateHover(p, hovering || pressed || held || released ? target : nullptr);
    target = targetRef.Get();  // a handler may have destroyed it

    if (pressed) {
        p.down = true;
        p.data.pressPosition = position;
        p.data.dragging = false;
        Component* down = ui::FindHandler<IPointerDownHandler>(target);
        p.pressHandler = down;
        p.clickHandler = ui::FindHandler<IPointerClickHandler>(target);
        p.dragHandler = ui::FindHandler<IDragHandler>(target);
        p.data.pointerPress = down ? &down->Owner() : nullptr;
        // Pressing where there is neither a down nor a click handler clears the selection. It is
        // set before OnPointerDown runs, so a handler may choose another object.
        selected_ = down ? &down->Owner() : (p.clickHandler ? &p.clickHandler->Owner() : nullptr);
        // FindHandler ignores canvas groups, so a handler in a non-interactable group still takes
        // the press: it hears nothing, and no ancestor is tried instead.
        if (down && ui::CanReceive(down))
            Guarded(down, "pointer down", [&] { dynamic_cast<IPointerDownHandler*>(down)->OnPointerDown(p.data); });
    }

    // The frame of the press is left out, so dragging starts on a later frame at the earliest.
    if (p.down && held && !pressed) {
        Component* drag = p.dragHandler.Get();
        if (drag && !p.data.dragging) {
            float moved = Vector2::Distance(position, p.data.pressPosition) * ReferencePixelsPerDrawablePixel();
            if (moved >= dragThreshold_ && ui::CanReceive(drag)) {
                p.data.dragging = true;
                if (auto* b = dynamic_cast<IBeginDragHandler*>(drag))
                    Guarded(drag, "drag start", [&] { b->OnBeginDrag(p.data); });
            }
        }
        // Can follow OnBeginDrag in the same frame. A pointer held still sends no drag.
        if (drag && p.data.dragging && p.data.delta != Vector2{} && ui::CanReceive(drag))
            Guarded(drag, "drag", [&] { dynamic_cast<IDragHandler*>(drag)->OnDrag(p.data); });
    }

    // A button that is no longer held without having come up (the focus went away) ends the
    // press as cancelled: handlers hear of it, nothing is clicked.
    canceled = canceled || (p.down && !held && !released && !pressed);
    // Requires a recorded press, so a release whose press was never seen does nothing. Press and
    // release within one frame both go through, as the press block has already set down.
    if ((released || canceled) && p.down) {
        p.down = false;
        p.data.canceled = canceled;
        if (Component* up = p.pressHandler.Get(); up && ui::CanReceive(up))
            if (auto* h = dynamic_cast<IPointerUpHandler*>(up)) Guarded(up, "pointer up", [&] { h->OnPointerUp(p.data); });
        Component* click = p.clickHandler.Get();
        // The search is repeated from the object now under the pointer: releasing on another child
        // of the same button still clicks, releasing outside it does not. Having dragged does not
        // prevent the click.
        if (!canceled && click && ui::FindHandler<IPointerClickHandler>(target) == click && ui::CanReceive(click))
            Guarded(click, "click", [&] { dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(p.data); });
        if (Component* drag = p.dragHandler.Get(); drag && p.data.dragging && ui::CanReceive(drag))
            if (auto* e = dynamic_cast<IEndDragHandler*>(drag)) Guarded(drag, "drag end", [&] { e->OnEndDrag(p.data); });
        // Cleared only after the drag end, which needs the flag to know that a drag had begun.
        p.data.dragging = false;
        p.data.canceled = false;
        p.pressHandler.Reset();
        p.clickHandler.Reset();
        p.dragHandler.Reset();
        p.data.pointerPress.Reset();
        if (!hovering) UpdateHover(p, nullptr);  // a lifted finger leaves
    }
}

void EventSystem::Process() {
    if (mouseEnabled_) {
        InputState& in = Input::State();
        Step(PointerById(PointerEventData::kMouse), in.PointerPosition(), in.MouseButtonDown(0), in.MouseButton(0),
             in.MouseButtonUp(0), false, in.HasFocus());
    }
    // Touches fed by a handler wait for the next frame.
    std::vector<TouchPoint>& touches = processing_;
    touches.clear();
    // The swap leaves the queue empty for touches fed during the loop, and both vectors keep their
    // storage for reuse.
    touches.swap(touches_);
    for (const TouchPoint& t : touches) {
        Pointer& p = PointerById(t.fingerId);
        bool began = t.phase == TouchPoint::Phase::Began;
        bool canceled = t.phase == TouchPoint::Phase::Canceled;
        bool ended = t.phase == TouchPoint::Phase::Ended || canceled;
        // A cancelled touch is neither held nor released, so Step sees no target for hover and
        // sends the exits before the up.
        Step(p, t.position, began, !ended, ended && !canceled, canceled, false);
    }
    // Forget fingers that have lifted and owe nothing.
    std::erase_if(pointers_, [](const Pointer& p) { return p.id >= 0 && !p.down && p.entered.empty(); });
}

// No up follows, and the selection is not changed here. False means that no handler was found or
// that it cannot receive now.
bool EventSystem::PointerDown(SceneObject& target) {
    Component* down = ui::FindHandler<IPointerDownHandler>(&target);
    if (!down || !ui::CanReceive(down)) return false;
    PointerEventData data;
    data.pointerId = PointerEventData::kCode;
    data.pointerPress = &down->Owner();
    Guarded(down, "pointer down", [&] { dynamic_cast<IPointerDownHandler*>(down)->OnPointerDown(data); });
    return true;
}

bool EventSystem::Press(SceneObject& target) {
    Ref<SceneObject> keep(&target);
    Component* down = ui::FindHandler<IPointerDownHandler>(&target);
    Component* click = ui::FindHandler<IPointerClickHandler>(&target);
    Ref<Component> downRef(down), clickRef(click);
    PointerEventData data;
    data.pointerId = PointerEventData::kCode;
    bool any = false;
    if (down && ui::CanReceive(down)) {
        data.pointerPress = &down->Owner();
        Guarded(down, "pointer down", [&] { dynamic_cast<IPointerDownHandler*>(down)->OnPointerDown(data); });
        any = true;
    }
    // A handler may have destroyed or disabled things: look again through the weak handles.
    if (Component* up = downRef.Get(); up && any && ui::CanReceive(up))
        if (auto* h = dynamic_cast<IPointerUpHandler*>(up)) Guarded(up, "pointer up", [&] { h->OnPointerUp(data); });
    // Does not depend on the down: a widget with only a click handler is still clicked, and the
    // result is then true.
    if (Component* c = clickRef.Get(); c && ui::CanReceive(c)) {
        Guarded(c, "click", [&] { dynamic_cast<IPointerClickHandler*>(c)->OnPointerClick(data); });
        any = true;
    }
    return any;
}

}  // namespace engine
