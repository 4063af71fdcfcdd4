#include "town/ButtonBuilding.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Town::ButtonBuilding)

namespace {
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ButtonBuildingIsUnlocking,
                                         [] { return Town::ButtonBuilding::IsUnlocking(); }),
     true);
}

namespace Town {

void ButtonBuilding::OnDestroy() {
    RUzevivur::ZBBehaviour::OnDestroy();
    isUnlocking_ = false;
}

}  // namespace Town
