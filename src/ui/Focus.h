#pragma once
// Focus ("UI/Focus"): an overlay of the tutorial's family that highlights a spot with a round or
// a rectangular shape (the children "Round" and "Rectangle", each with a canvas group).

#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class Focus : public ZBUIElement {
    ENGINE_TYPE(Focus, ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/Focus";
    static constexpr const char* TweenCloseFocus = "TweenCloseFocus";

    enum class Mode { Round = 0, Rectangle = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(Mode, Round, Rectangle)

    /// Enables the overlay at the world position `pos` with only the shape of `mode`; after
    /// `delay` the shape fades to `alpha` over 0.5 s and the overlay shrinks from 1.5 times
    /// `scale` to `scale` over 1 s.
    void Show(Mode mode, engine::Vector3 pos, engine::Vector2 scale, float delay, float alpha);
    /// Every shape fades out over 0.3 s; the overlay is disabled 0.31 s later.
    void Close();

    ZBUIElement* Shape(Mode mode) const;

protected:
    void Awake() override;

private:
    std::map<Mode, engine::Ref<ZBUIElement>> shapes;
};

}  // namespace RUzevivur::UI
