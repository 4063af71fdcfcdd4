#pragma once
// ZBText: remembers the colour a text was designed with, so code that recolours it can go back.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "library/ZBBehaviour.h"
#include "ui/DynamicOutlineUI.h"

namespace RUzevivur::UI {

class ZBText : public ZBBehaviour {
    ENGINE_TYPE(ZBText, ZBBehaviour)
public:
    engine::Color ColorBase() const { return colorBase_; }
    void SetColorBase(engine::Color c) { colorBase_ = c; }
    engine::Text* Text() const { return text_.Get(); }
    void SetText(engine::Text* text) { text_ = text; }
    DynamicOutlineUI* DynamicOutline() const { return dynamicOutline_.Get(); }
    void SetDynamicOutline(DynamicOutlineUI* outline) { dynamicOutline_ = outline; }

    /// Back to the colour the text had when this component was created.
    void ResetColor();

protected:
    void Awake() override;

private:
    engine::Color colorBase_ = engine::Color::White();
    engine::Ref<engine::Text> text_;
    engine::Ref<DynamicOutlineUI> dynamicOutline_;
};

}  // namespace RUzevivur::UI
