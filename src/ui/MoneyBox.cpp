#include "ui/MoneyBox.h"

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
    if (!icon_) {
        icon_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
        if (auto* t = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Value", true))
            SetText(t);
    }
    if (engine::Text* t = Text()) t->SetText(MoneyHelper::FormatString(value_, "", nbDecimal));
    if (engine::Image* i = icon_.Get()) i->SetSprite(MoneyHelper::GetCurrencyIcon(value_, true));
}

void MoneyBox::SetForCard(engine::RectTransform& parent) {
    const float h = parent.Height();
    Display().Set(&parent.GetTransform(), {0, -h / 2 - 38, 0}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
}

void MoneyBox::DisplayBuyFail() {
    ForceAwake();
    RUzevivur::UI::UIAnimation::ResourceDenied(*this, icon_.Get(), Text());
}

}  // namespace resources
