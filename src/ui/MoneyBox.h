#pragma once
// MoneyBox: a price shown in its currency tier: the amount in the tier's units (child text
// "Value") beside the tier's big icon (child image "Icon"). Every buy button has its own box
// ("Resources/MoneyBox", a new copy for each). In a list whose prices span several tiers the
// list names its highest tier: a price within the list's two highest tiers is then read in that
// tier, with the tier below as three decimals (402 copper beside 2 silver reads 0.402 silver), so
// the order of the prices shows in their numbers.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ZBUIElement.h"

namespace resources {

class MoneyBox : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MoneyBox, RUzevivur::UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "Resources/MoneyBox";

    int nbDecimal = 2;
    /// The decimals of a price read in its list's tier: the whole tier below.
    static constexpr int ListDecimals = 3;

    static void Reflect(engine::TypeBuilder<MoneyBox>& t);

    void SetValue(float value);
    float Value() const { return value_; }
    void SetValueField(float value) { value_ = value; }
    void SetNbDecimal(int decimals) { nbDecimal = decimals; }
    engine::Image* Icon() const { return icon_.Get(); }
    /// The highest tier of the list the box is shown in, -1 for a box on its own.
    void SetListCurrency(int tier);
    int ListCurrency() const { return listCurrency_; }
    /// Tells each box of a list the list's highest tier when its prices span several tiers, and
    /// no list tier otherwise.
    static void ShowAsList(const std::vector<MoneyBox*>& boxes);

    /// Places the box under a card, 38 units below its bottom edge, and records that as its origin.
    void SetForCard(engine::RectTransform& parent);
    /// The denial: a shake, the denial colour on icon and text, and the "Denied" sound.
    void DisplayBuyFail();

private:
    void update();

    engine::Ref<engine::Image> icon_;
    float value_ = 0;
    int listCurrency_ = -1;
};

}  // namespace resources
