#pragma once
// ButtonBuyEquipment: a card of the blacksmith. So far only the purchase flag: the button whose
// purchase waits for its equipment popup to close, which holds the UI input gate.

#include "engine/core/Ref.h"
#include "ui/ButtonBuy.h"

namespace Town {

class ButtonBuyEquipment : public RUzevivur::ButtonBuy {
    ENGINE_TYPE(ButtonBuyEquipment, RUzevivur::ButtonBuy)
public:
    /// The buying button, or nullptr when no purchase runs (also once that button is gone).
    static ButtonBuyEquipment* IsBuying() { return isBuying_.Get(); }
    static void SetIsBuying(ButtonBuyEquipment* button) { isBuying_ = button; }

private:
    static inline engine::Ref<ButtonBuyEquipment> isBuying_;
};

}  // namespace Town
