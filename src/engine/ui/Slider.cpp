/*
 * Keeps a number inside a range, shows it as anchors for a fill and a handle, and turns pointer
 * positions back into that number. The value setters end in Set, which clamps, redraws and raises
 * ValueChanged; a press or drag gets there through SetFromPointer and SetNormalizedValue. Awake
 * clamps the starting value without raising the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Slider)

void Slider::Reflect(TypeBuilder<Slider>& t) {
    // Bound to the fields themselves, not the setters, so a value that arrives this way is not
    // clamped until Awake.
    t.Field("minValue", &Slider::min_)
        .Field("maxValue", &Slider::max_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("interactable", &Slider::interactable_)
        .Field("direction", &Slider::direction_)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_);
}

void Slider::Awake() {
    Component::Awake();
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    value_ = Clamp(value_);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // Ordered first, so a range given backwards, such as 10 to 0, still clamps to 0-10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // An unchanged value still needs a redraw, since the range may have moved under it: 5 in 0-10
    // sits at 0.5, but at 0.25 after SetRange(0, 20). No event is raised then.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) ValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const { return min_ == max_ ? 0.f : math::InverseLerp(min_, max_, value_); }
void Slider::SetNormalizedValue(float t) { SetValue(math::Lerp(min_, max_, math::Clamp01(t))); }

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    // Anchors run rightwards, so with RightToLeft a value at 0.75 gives t = 0.25 and the fill
    // covers 0.25 to 1.
    if (Reversed()) t = 1 - t;
    // The fill stretches from the start to the value; the handle sits at the value.
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        if (Horizontal()) {
            if (Reversed()) min.x = t;
            else max.x = t;
        } else {
            if (Reversed()) min.y = t;
            else max.y = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 a = Horizontal() ? Vector2{t, 0} : Vector2{0, t};
        Vector2 b = Horizontal() ? Vector2{t, 1} : Vector2{1, t};
        handle->SetAnchors(a, b);
    }
}

void Slider::SetFromPointer(Vector2 pixel) {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    // The nearest canvas, starting at this object, maps the pixel; without one the value stays as
    // it is.
    for (SceneObject* o = &Owner(); o && !canvas; o = o->Parent()) canvas = o->GetComponent<Canvas>();
    if (!rt || !canvas) return;
    Vector3 world;
    if (!canvas->ScreenToWorld(pixel, world)) return;
    Vector3 local = GetTransform().InverseTransformPoint(world);
    Rect r = rt->GetRect();
    float t = Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = math::Clamp01(t);
    // Undoes the flip made in UpdateVisuals: with RightToLeft, a press a quarter of the way from
    // the left gives 0.75.
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!interactable_ || data.FromCode()) return;
    SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!interactable_) return;
    SetFromPointer(data.position);
}

}  // namespace engine
