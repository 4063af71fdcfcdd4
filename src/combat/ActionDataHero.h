#pragma once
// The hero's own copy of the action table. Each fight's set-up (UpdateValue) binds the hero's rows
// to its statistics: the getters that give each action its power when it starts, and the statuses
// and properties sized by its skills and rings.

#include "combat/ActionData.h"
#include "engine/core/Service.h"

class HeroStats;
class RingStats;
class SkillStats;

namespace Combat {

class ActionDataHero : public engine::Service {
public:
    /// Stores the hero models and clones every row of the shared table.
    void Init(HeroStats& heroStats, SkillStats& skillStats, RingStats& ringStats, ActionData& actionData);

    /// The hero's row of id; the ids without a row in the table have none here either (logged, thrown).
    const ActionDataStru& Get(ActionId id) const;

    /// Binds the power getters and rebuilds the hero's status and property lists; ring bonuses are
    /// read now, once per fight. Running it again gives the same rows.
    void UpdateValue();

    const ActionData::Table& Data() const { return data_.Data(); }

private:
    ActionDataStru& row(ActionId id) { return *data_.Data().At(id); }

    ActionData data_;
    engine::ServiceRef<HeroStats> heroStats_;
    engine::ServiceRef<SkillStats> skillStats_;
    engine::ServiceRef<RingStats> ringStats_;
};

}  // namespace Combat
