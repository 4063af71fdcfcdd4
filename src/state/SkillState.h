#pragma once
// The hero's skill levels and unspent skill points, saved as "skillState_v0.8" and "skillPoints".

#include <string>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/SkillId.h"
#include "state/SkillStateStru.h"

namespace System {
class EntrySection;
}

class SkillState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    SkillState() = default;
    SkillState(const SkillState&) = delete;
    SkillState& operator=(const SkillState&) = delete;

    int SkillPoints() const { return skillPoints_; }
    void SetSkillPoints(int points) { skillPoints_ = points; }
    static int DefaultPoints() { return 0; }

    /// Keyed by skill name, in skill order.
    engine::OrderedMap<std::string, SkillStateStru>& State() { return state_; }
    const engine::OrderedMap<std::string, SkillStateStru>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, SkillStateStru> state) { state_ = std::move(state); }
    /// Every skill at level 0.
    static engine::OrderedMap<std::string, SkillStateStru> DefaultState();

    SkillStateStru& Get(SkillId id) { return state_.At(engine::Str(id)); }
    /// The sum of all levels plus the unspent points.
    int TotalPointsOwned() const;
    /// One point at hero levels 12, 15, ..., 252 (a multiple of 3 from 10 to 253).
    void CheckNewPointsFromLevelUp(int heroLevel);

    /// One point for reaching a main-stat rank from 1 to 4.
    void CheckNewPointsFromRankUp(int rank);
    /// One point for an endless rank-up.
    void CheckNewPointFromEndless();
    /// Every level goes back to the unspent points; the total owned stays.
    void ResetSkillPoints();

    engine::Event<> EarnedPoints;

private:
    /// One more unspent point and EarnedPoints, unless the hero already owns every point there is.
    void gainPoint();

    int skillPoints_ = 0;
    engine::OrderedMap<std::string, SkillStateStru> state_;
};
