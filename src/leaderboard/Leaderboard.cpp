#include "leaderboard/Leaderboard.h"

#include "engine/core/SceneObject.h"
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
    Leaderboard* l = Instance();
    return l && l->IsActiveAndEnabled();
}

void Leaderboard::Init() { registerPersistent(ScenesId::Leaderboard); }

void Leaderboard::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    // The registered one keeps itself across scene loads.
    if (Instance() == this) engine::World::Current().MarkPersistent(Owner());
}

void Leaderboard::Start() {
    MainBase::Start();
    Owner().SetActive(false);
    checkBoot();
}
