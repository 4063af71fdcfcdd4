#pragma once
// ButtonColor: a palette button whose child image "Slot" shows its colour.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ZBButton.h"

namespace Hero {

class ButtonColor : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonColor, RUzevivur::UI::ZBButton)
public:
    /// Stores the colour and tints the child "Slot" (found again on every call).
    void SetColor(engine::Color color);
    engine::Color Color() const { return color_; }
    /// Stores the colour only (the image keeps its tint).
    void SetColorValue(engine::Color color) { color_ = color; }

private:
    engine::Ref<engine::Image> slot;
    engine::Color color_ = engine::Color::White();
};

}  // namespace Hero
