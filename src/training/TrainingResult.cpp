#include "training/TrainingResult.h"

#include "state/XpHero.h"
#include "engine/di/Contexts.h"
#include "state/HeroState.h"
#include "persistence/SaveManager.h"
#include "training/TrainingManager.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Training::TrainingResult)

namespace {
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::TrainingResultRunning,
                                         [] { return Training::TrainingResult::Running(); }),
     true);
}

namespace Training {

void TrainingResult::Begin(MainStats stat, TrainingManager& manager) {
    engine::DiContainer& c = engine::ProjectContext::Get().Container();
    if (auto* hero = c.TryResolve<HeroState*>(); hero && stat != MainStats::None)
        hero->IncreaseStats(stat, static_cast<float>(manager.StatsGained));
    if (auto* xp = c.TryResolve<resources::XpHero*>()) {
        const float held = xp->XpTemp();
        xp->StopCount();
        if (held > 0) xp->Increase(held);
    }
    manager.StatsGained = 0;
    if (auto* save = c.TryResolve<System::SaveManager*>()) save->Save();
}

void TrainingResult::OnDestroy() {
    RUzevivur::ZBBehaviour::OnDestroy();
    running_ = false;
}

}  // namespace Training
