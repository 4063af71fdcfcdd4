#pragma once
// The run flags that close the UI input gate, in the gate's order. Each flag belongs to the
// subsystem that raises it (a building unlocking, a dialog, a scene transition, a popup...); that
// subsystem provides its reader here from its own module, so the gate lists every flag without
// the UI toolkit depending on the subsystems built on it. A flag nobody provided reads false.

#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace RUzevivur::UI {

enum class UIGateFlag {
    ButtonBuildingIsUnlocking,
    SkillSuperMegaViewIsUnlocking,
    ChapterManagerObjectiveTraveling,
    HeroMenuOpen,     // the hero menu's instance is active and enabled
    LeaderboardOpen,  // the leaderboard's instance is active and enabled
    DialogRunning,
    ScenesManagerTransitioning,
    TopMenuUpgrading,
    TrainingResultRunning,
    StatsMainViewRankingUp,
    PopupRunning,
    PopupChapterRunning,
    ButtonBuyEquipmentIsBuying,  // a purchase waits for its popup
    ScreenWhiteOn,               // the white overlay's instance is active and enabled
};
ENGINE_ENUM_NAMES(UIGateFlag, ButtonBuildingIsUnlocking, SkillSuperMegaViewIsUnlocking,
                  ChapterManagerObjectiveTraveling, HeroMenuOpen, LeaderboardOpen, DialogRunning,
                  ScenesManagerTransitioning, TopMenuUpgrading, TrainingResultRunning, StatsMainViewRankingUp,
                  PopupRunning, PopupChapterRunning, ButtonBuyEquipmentIsBuying, ScreenWhiteOn)

class UIGateFlags {
public:
    static constexpr int Count = 14;

    /// Answers whether the flag is up; a plain read, without side effects.
    using Reader = std::function<bool()>;
    /// The flag's text in the gate's log, when it is not "True"/"False" (the buying button).
    using Describer = std::function<std::string()>;

    /// Provides (or replaces) a flag's reader. Called by the flag's owner at start-up.
    static void Provide(UIGateFlag flag, Reader read, Describer describe = {});
    static bool IsProvided(UIGateFlag flag);
    /// The flag now; false when nobody provided it.
    static bool Read(UIGateFlag flag);
    /// Its log text: the describer's, else "True" or "False".
    static std::string Text(UIGateFlag flag);
};

}  // namespace RUzevivur::UI
