#include "story/Dialog.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Dialog)

namespace {
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::DialogRunning,
                                                            [] { return Dialog::Running(); }),
                        true);
}
