#pragma once
// Slider: a value between a minimum and a maximum (whole numbers optionally), shown by a fill
// rectangle and a handle, set by pressing and dragging along its rectangle. ValueChanged is raised
// whenever the value changes (not when set without notifying).

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
    ENGINE_TYPE(Slider, Component)
public:
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value in 0-1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);

    Event<float> ValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static void Reflect(TypeBuilder<Slider>& t);

protected:
    void Awake() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 pixel);
    bool Horizontal() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft; }
    bool Reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine
