#include "town/ButtonBuyEquipment.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Town::ButtonBuyEquipment)

namespace {
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(
                            RUzevivur::UI::UIGateFlag::ButtonBuyEquipmentIsBuying,
                            [] { return Town::ButtonBuyEquipment::IsBuying() != nullptr; },
                            [] {
                                Town::ButtonBuyEquipment* b = Town::ButtonBuyEquipment::IsBuying();
                                return b ? b->ToString() : std::string();
                            }),
                        true);
}
