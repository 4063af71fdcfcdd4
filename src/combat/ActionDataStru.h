#pragma once
// One row of the action table: the actor's animation, reach, element, the kind of target it picks,
// the statuses it inflicts and the properties it carries, and for the hero the getter of its
// power. Rows are shared by reference; Status and Property entries never change once made.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ids/Direction.h"
#include "ids/Element.h"
#include "combat/Property.h"
#include "ids/Reach.h"
#include "combat/Status.h"
#include "ids/Target.h"
#include "state/HeroStats.h"

namespace Combat {

class ActionDataStru {
public:
    ActionDataStru(HeroStats::ActionPower heroProp, std::string anim, Combat::Reach reach, Combat::Element element,
                   Target target);

    /// Makes the status list from these when the row has none yet; a second call changes nothing.
    ActionDataStru& Add(std::initializer_list<Combat::Status> statuses);
    /// Appends one property per id, each with chance 100, making the list when there is none.
    ActionDataStru& Add(std::initializer_list<PropId> properties);

    bool HasProperty(PropId id) const;
    bool HasStatus(StatusId id) const;

    /// A new row with the same values and new lists of the same entries; the direction is not copied.
    std::shared_ptr<ActionDataStru> Clone() const;

    /// The properties and the statuses, each under its title, joined by ", ".
    std::string ToString() const;

    const std::string& AnimID() const { return animID_; }
    void SetAnimID(std::string v) { animID_ = std::move(v); }
    Combat::Reach Reach() const { return reach_; }
    void SetReach(Combat::Reach v) { reach_ = v; }
    Combat::Direction Direction() const { return direction_; }
    void SetDirection(Combat::Direction v) { direction_ = v; }
    Combat::Element Element() const { return element_; }
    void SetElement(Combat::Element v) { element_ = v; }
    Target TargetType() const { return targetType_; }
    void SetTargetType(Target v) { targetType_ = v; }
    /// Empty when the row has no property list.
    const std::optional<std::vector<Property>>& Properties() const { return properties_; }
    void SetProperties(std::optional<std::vector<Property>> v) { properties_ = std::move(v); }
    /// Empty when the row has no status list.
    const std::optional<std::vector<Combat::Status>>& Status() const { return status_; }
    void SetStatus(std::optional<std::vector<Combat::Status>> v) { status_ = std::move(v); }
    /// Empty in the shared table; the hero's copy binds it to the hero's statistics.
    const HeroStats::ActionPower& HeroProp() const { return heroProp_; }
    void SetHeroProp(HeroStats::ActionPower v) { heroProp_ = std::move(v); }

private:
    std::string animID_;
    Combat::Reach reach_;
    Combat::Direction direction_ = Combat::Direction::Front;
    Combat::Element element_;
    Target targetType_;
    std::optional<std::vector<Property>> properties_;
    std::optional<std::vector<Combat::Status>> status_;
    HeroStats::ActionPower heroProp_;
};

}  // namespace Combat
