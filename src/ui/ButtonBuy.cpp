/*
 * Lets the player pay a price from the purse and keeps the button's look in step with what can be
 * bought. Init has to supply the purse before Start, which subscribes to its changes; those
 * changes, a new price or a new prerequisite all lead to updateView. A click goes through TryBuy,
 * which takes the money and, on success, raises Bought.
 */
#include "ui/ButtonBuy.h"
#include "engine/di/DiContainer.h"

#include "engine/core/Reflect.h"
#include "library/ZBColors.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(RUzevivur::ButtonBuy)

void RUzevivur::ButtonBuy::Reflect(engine::TypeBuilder<RUzevivur::ButtonBuy>& t) {
    t.Field("hideWhenSoldOut", &ButtonBuy::hideWhenSoldOut)
        .Field("price", &ButtonBuy::price_)
        .Field("prerequisit", &ButtonBuy::prerequisit_);
}
ENGINE_INJECT(RUzevivur::ButtonBuy)

namespace RUzevivur {

void ButtonBuy::Init(resources::Money& money, engine::Ref<resources::MoneyBox> moneyBox) {
    money_ = &money;
    moneyBox_ = moneyBox;
    if (resources::MoneyBox* box = moneyBox_.Get())
        box->Display().Set(&GetTransform(), {}, {}, ZBDisplay::KeepAngle, true);
}

void ButtonBuy::Awake() {
    if (Awaken()) return;
    UI::ZBButton::Awake();
    soldOutView_ = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "SoldOut", true);
}

void ButtonBuy::Start() {
    UI::ZBButton::Start();
    if (money_ && !changedToken_) {
        // The purse lives for the run, the button with its scene: the handler checks the button.
        changedToken_ = money_->Changed.Add(this, [this] { updateView(); });
    }
    // Shows the right state from the start, before the purse has changed even once.
    updateView();
}

void ButtonBuy::OnDestroy() {
    if (money_) money_->Changed.Remove(changedToken_);
    UI::ZBButton::OnDestroy();
}

void ButtonBuy::SetPrice(float price) {
    price_ = price;
    if (resources::MoneyBox* box = moneyBox_.Get()) box->SetValue(price);
    updateView();
}

void ButtonBuy::SetPrerequisit(bool v) {
    prerequisit_ = v;
    updateView();
}

void ButtonBuy::SetSoldOut(bool v) {
    soldOut_ = v;
    if (resources::MoneyBox* box = moneyBox_.Get()) box->Owner().SetActive(!v);
    if (engine::SceneObject* view = soldOutView_.Get()) view->SetActive(v);
    // Hiding works one way: SetSoldOut(false) brings back the price box but does not reactivate
    // the button's object.
    if (v && hideWhenSoldOut) Owner().SetActive(false);
}

bool ButtonBuy::CanBuy() const {
    // A purse that equals the price is enough: 50 buys at 50.
    return !soldOut_ && prerequisit_ && money_ && money_->Value() >= price_;
}

void ButtonBuy::updateView() {
    const bool can = CanBuy();
    if (engine::Image* over = OverEffect()) over->SetColor(can ? engine::Color::White() : ZBColors::Alpha0);
    UpdateStateOnOff(can, false);
}

void ButtonBuy::Click() {
    UI::ZBButton::Click();
    // The purse is left out of this test on purpose, so that a press with too little money reaches
    // TryBuy and its denial.
    if (!soldOut_ && prerequisit_)
        TryBuy();
    else
        onCantTryBuy();
}

bool ButtonBuy::TryBuy() {
    // Only the purse is tested here; callers other than Click must check the sold-out state and
    // the prerequisite themselves.
    if (money_ && money_->TryUse(price_)) {
        onBuySuccess();
        return true;
    }
    if (resources::MoneyBox* box = moneyBox_.Get()) box->DisplayBuyFail();
    return false;
}

void ButtonBuy::onBuySuccess() {
    Sfx::Play("Buy", 1);
    // An override must call this base method or raise Bought itself, or listeners miss the
    // purchase.
    Bought.Invoke(this);
}

}  // namespace RUzevivur
