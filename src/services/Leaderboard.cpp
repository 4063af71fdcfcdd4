/*
 * Registers the leaderboard component and gives the UI gate a callback to IsOpen.
 */
#include "services/Leaderboard.h"

#include "engine/di/Injection.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Leaderboard)
ENGINE_INJECT(Leaderboard)

namespace {
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::LeaderboardOpen,
                                                            [] { return Leaderboard::IsOpen(); }),
                        true);
}

bool Leaderboard::IsOpen() {
    Leaderboard* l = instance_.Get();
    return l && l->IsActiveAndEnabled();
}

// The first screen stays registered: a later call changes nothing while the reference holds.
void Leaderboard::Init() {
    if (!instance_) instance_ = this;
}
