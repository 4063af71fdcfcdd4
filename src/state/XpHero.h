#pragma once
// The hero's experience: one object for the run, saved as "xpValue". Its gains are multiplied by
// the home and endless coefficient; a level-up may grant a skill point.

#include "state/XPSettings.h"
#include "state/XpSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "state/SkillState.h"

namespace System {
class EntrySection;
}

namespace resources {

class XpHero : public RUzevivur::XpSystem {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    static constexpr int LevelMax = 300;
    static constexpr int XpNeededBase = 100;
    static constexpr int XpNeededMax = 1000000;

    /// A straight level curve until the settings are injected.
    XpHero() { SetEvolution(LevelMax, XpNeededBase, XpNeededMax, xpNeededCurve); }

    /// Takes the designers' level curve.
    void Init(engine::Ref<XPSettings> xpSettings, XpCoef& xpCoef, SkillState& skillState);

protected:
    float increaseCoef() const override;
    /// LevelUp, the skill point of the new level, then the storefront's level statistic.
    void levelUp() override;

private:
    engine::Ref<XPSettings> xpSettings_;
    engine::ServiceRef<XpCoef> xpCoef_;
    engine::ServiceRef<SkillState> skillState_;
};

}  // namespace resources
