#pragma once
// MoneyBox: a price shown in its currency tier: the amount in the tier's units (child text
// "Value") beside the tier's big icon (child image "Icon"). Every buy button has its own box
// ("Resources/MoneyBox", a new copy for each).

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ZBUIElement.h"

namespace resources {

class MoneyBox : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MoneyBox, RUzevivur::UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "Resources/MoneyBox";

    int nbDecimal = 2;

    static void Reflect(engine::TypeBuilder<MoneyBox>& t);

    void SetValue(float value);
    float Value() const { return value_; }
    void SetValueField(float value) { value_ = value; }
    void SetNbDecimal(int decimals) { nbDecimal = decimals; }
    engine::Image* Icon() const { return icon_.Get(); }

    /// Places the box under a card, 38 units below its bottom edge, and records that as its origin.
    void SetForCard(engine::RectTransform& parent);
    /// The denial: a shake, the denial colour on icon and text, and the "Denied" sound.
    void DisplayBuyFail();

private:
    void update();

    engine::Ref<engine::Image> icon_;
    float value_ = 0;
};

}  // namespace resources
