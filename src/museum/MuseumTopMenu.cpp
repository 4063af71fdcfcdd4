/*
 * Runs the register's menu, where the player raises a share of the museum's income. A purchase
 * goes through TopMenu::buy, then the stash, then the price, and after a delay reaches
 * MuseumIncome's labels. Opening and closing also switch the canvas sorting, and Update keeps the
 * sold-out mark in step with the share.
 */
#include "museum/MuseumTopMenu.h"

#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/core/NumberFormat.h"
#include "museum/BookOpen.h"
#include "museum/MuseumIncome.h"
#include "state/MoneySettings.h"
#include "state/MuseumStashState.h"
#include "ui/MoneyBox.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Museum::MuseumTopMenu)
ENGINE_INJECT(Museum::MuseumTopMenu)

void Museum::MuseumTopMenu::Reflect(engine::TypeBuilder<Museum::MuseumTopMenu>& t) {
    t.Field("museumIncome", &MuseumTopMenu::museumIncome)
        .Field("bookOpen", &MuseumTopMenu::bookOpen).Field("buttonClose", &MuseumTopMenu::buttonClose);
}

namespace Museum {

void MuseumTopMenu::Init(engine::Ref<resources::MoneySettings> prices, MuseumStashState& stash) {
    prices_ = prices;
    stash_ = &stash;
}

void MuseumTopMenu::Start() {
    upgradingDuration = UpgradingDuration;
    updatePrice();
    updateValue();
    if (RUzevivur::UI::ZBButton* b = buttonClose.Get()) b->Clicked.Add(this, &MuseumTopMenu::onClose);
}

void MuseumTopMenu::OnDestroy() {
    if (RUzevivur::UI::ZBButton* b = buttonClose.Get()) b->Clicked.Remove(this, &MuseumTopMenu::onClose);
    TopMenu::OnDestroy();
}

void MuseumTopMenu::updatePrice() {
    RUzevivur::ButtonBuy* b = ButtonUpgrade();
    resources::MoneySettings* p = prices_.Get();
    // The price depends on the share already held, so it must be set again after each upgrade.
    if (b && p && stash_) b->SetPrice(p->MuseumUpgradeShare().Get(stash_->SharePercent(), 100, 1));
}

void MuseumTopMenu::updateValue() {
    if (engine::Text* t = UpgradeValue(); t && stash_) t->SetText(engine::format::Shortest(stash_->SharePercent()) + "%");
}

void MuseumTopMenu::buy(RUzevivur::ButtonBuy* b) {
    TopMenu::buy(b);
    // Comes before updatePrice, which would otherwise show the price of the step just bought.
    if (stash_) stash_->Upgrade();
    updatePrice();
    // The menu may be destroyed during the delay, so the call holds a reference and tests it.
    engine::Tweens::DelayedCall(this, OtherValueDelay, [self = engine::Ref<MuseumTopMenu>(this)] {
        if (self) self->updateOtherValue();
    });
}

void MuseumTopMenu::updateOtherValue() {
    MuseumIncome* income = museumIncome.Get();
    resources::MoneyBox* box = income ? income->PlayerIncome() : nullptr;
    engine::Text* text = box ? box->Text() : nullptr;
    // The animation calls back later, when the income object may be gone; the reference is tested
    // then.
    engine::Ref<MuseumIncome> who(income);
    if (text)
        RUzevivur::UI::UIAnimation::UpgradeValue(*text, [who] {
            if (MuseumIncome* i = who.Get()) i->UpdateIncomesInfo();
        });
    else if (income)
        income->UpdateIncomesInfo();
}

void MuseumTopMenu::open(RUzevivur::UI::ZBButton* b) {
    TopMenu::open(b);
    // Over the register's blur while it is open, in the hall's own order otherwise.
    if (auto* c = Owner().GetComponent<engine::Canvas>()) c->SetOverrideSorting(true);
    // Without a button there is no place to open the book from, so the menu opens alone.
    if (BookOpen* book = bookOpen.Get(); book && b) book->Open(b->Owner().GetTransform(), BookOpen::Register);
}

void MuseumTopMenu::Close() {
    TopMenu::Close();
    // Undoes what open set; left on, the menu would keep its own sorting in the hall.
    if (auto* c = Owner().GetComponent<engine::Canvas>()) c->SetOverrideSorting(false);
}

void MuseumTopMenu::Update() {
    TopMenu::Update();
    if (RUzevivur::ButtonBuy* b = ButtonUpgrade(); b && stash_) {
        // Read on each update, so the mark follows the share however it changed, and the button is
        // touched only when the answer differs: 99 can still be bought from, 100 is sold out.
        const bool soldOut = stash_->SharePercent() >= 100;
        if (b->SoldOut() != soldOut) b->SetSoldOut(soldOut);
    }
}

}  // namespace Museum
