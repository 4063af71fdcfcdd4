#pragma once
// ButtonBuy: a price in copper, shown in a MoneyBox with its currency tier, that the player pays
// by pressing the button. It shows its off state when the purse cannot pay, a condition is not
// met or it is sold out; a failed attempt shakes the price box.

#include <vector>

#include "state/Money.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/MoneyBox.h"
#include "ui/ZBButton.h"

namespace RUzevivur {

class ButtonBuy : public UI::ZBButton {
    ENGINE_TYPE(ButtonBuy, UI::ZBButton)
public:
    using BuyHandler = engine::Event<ButtonBuy*>;

    bool hideWhenSoldOut = false;

    static void Reflect(engine::TypeBuilder<ButtonBuy>& t);

    /// Injection: the purse and this button's own price box (placed under the button).
    void Init(resources::Money& money, engine::Ref<resources::MoneyBox> moneyBox);

    float Price() const { return price_; }
    void SetPrice(float price);
    bool Prerequisit() const { return prerequisit_; }
    void SetPrerequisit(bool v);
    bool SoldOut() const { return soldOut_; }
    void SetSoldOut(bool v);
    resources::MoneyBox* GetMoneyBox() const { return moneyBox_.Get(); }
    void SetMoneyBox(resources::MoneyBox* box) { moneyBox_ = box; }
    resources::Money* GetMoney() const { return money_.Get(); }

    /// Whether the purse can pay now and nothing else forbids it.
    bool CanBuy() const;
    /// Pays the price now: true and Bought on success, the box's denial on failure.
    bool TryBuy();
    /// The prices of the buttons a screen shows together, read as one list (MoneyBox::ShowAsList):
    /// those of buttons shown and not sold out.
    template <typename Button>
    static void ShowPricesAsList(const std::vector<engine::Ref<Button>>& buttons) {
        std::vector<resources::MoneyBox*> boxes;
        for (const auto& ref : buttons)
            if (const ButtonBuy* b = ref.Get(); b && b->Owner().ActiveInHierarchy() && !b->SoldOut())
                boxes.push_back(b->GetMoneyBox());
        resources::MoneyBox::ShowAsList(boxes);
    }

    BuyHandler Bought;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Click() override;

    virtual void onCantTryBuy() {}
    virtual void onBuySuccess();
    /// Shows whether the button can buy ("StateOn" / "StateOff", the over effect's colour).
    void updateView();

private:
    float price_ = 0;
    bool prerequisit_ = true;
    bool soldOut_ = false;
    engine::Ref<engine::SceneObject> soldOutView_;
    engine::ServiceRef<resources::Money> money_;
    engine::Ref<resources::MoneyBox> moneyBox_;
    engine::EventToken changedToken_;
};

}  // namespace RUzevivur
