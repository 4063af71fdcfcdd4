/*
 * Draws one price as text and icon, both redone by update whenever the value or the list tier
 * changes. ShowAsList compares the tiers of the boxes' current values, so prices must be set
 * before it is called, and it must be called again when one changes.
 */
#include "ui/MoneyBox.h"

#include <algorithm>

#include "state/MoneyHelper.h"
#include "engine/core/Reflect.h"
#include "library/ZBExtWorldObject.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(resources::MoneyBox)

void resources::MoneyBox::Reflect(engine::TypeBuilder<resources::MoneyBox>& t) { t.Field("nbDecimal", &MoneyBox::nbDecimal); }

namespace resources {

void MoneyBox::SetValue(float value) {
    value_ = value;
    update();
}

void MoneyBox::update() {
    ForceAwake();
    // Looked up on the first update and kept; while no icon is found, each update searches again.
    if (!icon_) {
        icon_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
        if (auto* t = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Value", true))
            SetText(t);
    }
    // Read in the list's tier when the amount is within the list's two highest tiers.
    const int own = MoneyHelper::GetCurrency(value_);
    // With list tier 2, prices of tier 2 and 1 are read in tier 2, and one of tier 0 keeps its own
    // tier. A list tier of 0 or -1 turns list reading off.
    const bool inList = listCurrency_ > 0 && (own == listCurrency_ || own == listCurrency_ - 1);
    if (engine::Text* t = Text())
        t->SetText(inList ? MoneyHelper::FormatStringIn(value_, listCurrency_, "", ListDecimals)
                          : MoneyHelper::FormatString(value_, "", nbDecimal));
    // The icon is chosen from an amount, so one unit of the list's tier stands in for the price.
    const float iconOf = inList ? MoneyHelper::GetAbsolute(1, static_cast<CurrencyId>(listCurrency_)) : value_;
    if (engine::Image* i = icon_.Get()) i->SetSprite(MoneyHelper::GetCurrencyIcon(iconOf, true));
}

void MoneyBox::SetListCurrency(int tier) {
    listCurrency_ = tier;
    update();
}

void MoneyBox::ShowAsList(const std::vector<MoneyBox*>& boxes) {
    int lowest = -1, highest = -1;
    for (const MoneyBox* box : boxes) {
        if (!box) continue;
        const int tier = MoneyHelper::GetCurrency(box->Value());
        lowest = lowest < 0 ? tier : std::min(lowest, tier);
        highest = std::max(highest, tier);
    }
    // Tiers 1, 3 and 2 give every box 3; tiers 2 and 2 give -1. Null boxes are skipped.
    for (MoneyBox* box : boxes)
        if (box) box->SetListCurrency(lowest != highest ? highest : -1);
}

void MoneyBox::SetForCard(engine::RectTransform& parent) {
    const float h = parent.Height();
    // For a card 200 high, y is -100 - 38 = -138.
    Display().Set(&parent.GetTransform(), {0, -h / 2 - 38, 0}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
}

void MoneyBox::DisplayBuyFail() {
    ForceAwake();
    RUzevivur::UI::UIAnimation::ResourceDenied(*this, icon_.Get(), Text());
}

}  // namespace resources
