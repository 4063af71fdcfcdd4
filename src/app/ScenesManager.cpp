#include "app/ScenesManager.h"

#include "ui/UIGateFlags.h"

namespace {
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ScenesManagerTransitioning,
                                         [] { return ScenesManager::Transitioning(); }),
     true);
}
