#include "heromenu/SkillSuperMegaView.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(SkillSuperMegaView)

namespace {
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::SkillSuperMegaViewIsUnlocking,
                                         [] { return SkillSuperMegaView::IsUnlocking(); }),
     true);
}
