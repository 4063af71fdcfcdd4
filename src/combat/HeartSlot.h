#pragma once
// HeartSlot: one taming heart of the combat screen: a frame "Bg" and its filling "Fill".

#include "engine/core/Ref.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Image;
}

namespace Combat {

class HeartSlot : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(HeartSlot, RUzevivur::UI::ZBUIElement)
public:
    /// Stops its pops, scale 1; the frame shown when visible, the filling when filled.
    void UpdateView(bool visible, bool filled);
    /// Shown full, popping in from 1.5 times its size.
    void PopIn();
    /// Shown full, shrinking away over 2 s.
    void PopOut();

    engine::Image* Bg() const { return bg_.Get(); }
    engine::Image* Fill() const { return fill_.Get(); }

protected:
    void Awake() override;

private:
    void find();

    engine::Ref<engine::Image> bg_;
    engine::Ref<engine::Image> fill_;
    bool found_ = false;
};

}  // namespace Combat
