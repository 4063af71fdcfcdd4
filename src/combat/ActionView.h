#pragma once
// ActionView: the action visuals of a fight (hit effects, status and property effects, the
// decisive death). The combat rules call it at each moment a visual belongs to; the visuals
// themselves come with the combat scene, so every operation here shows nothing yet.

#include "combat/PropId.h"
#include "combat/StatusId.h"
#include "library/ZBBehaviour.h"

namespace Combat {

class Fighter;

class ActionView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ActionView, RUzevivur::ZBBehaviour)
public:
    /// The outcome of a blow on one target: hit (false when dodged or blocked) and dodged.
    virtual void OnActionHit(Fighter& attacker, Fighter& target, bool hit, bool dodged) {}
    /// A cast reaches its targets.
    virtual void OnActionCast(Fighter& caster) {}
    /// A status acts on its owner at a counted turn (burn, poison, regeneration).
    virtual void OnStatusApply(StatusId id, Fighter& owner) {}
    /// A property takes effect on a target.
    virtual void Property(PropId id, Fighter& target) {}
    /// The final boss's first death (victory) or the last ally's.
    virtual void DecisiveDeath(bool victory) {}
};

}  // namespace Combat
