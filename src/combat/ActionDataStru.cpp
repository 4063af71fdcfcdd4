/*
 * Implements one row of the action table: building its lists, querying them and copying the row.
 * Both lists are optional and start out absent, which the queries treat as holding nothing.
 */
#include "combat/ActionDataStru.h"

#include <algorithm>

#include "library/ZBExtCollection.h"

namespace Combat {

ActionDataStru::ActionDataStru(HeroStats::ActionPower heroProp, std::string anim, Combat::Reach reach,
                               Combat::Element element, Target target)
    : animID_(std::move(anim)), reach_(reach), element_(element), targetType_(target), heroProp_(std::move(heroProp)) {}

ActionDataStru& ActionDataStru::Add(std::initializer_list<Combat::Status> statuses) {
    if (!status_) status_.emplace(statuses);
    return *this;
}

// Duplicates are not filtered: adding Heal twice stores two entries.
ActionDataStru& ActionDataStru::Add(std::initializer_list<PropId> properties) {
    if (!properties_) properties_.emplace();
    for (PropId id : properties) properties_->emplace_back(id, 100.0f);
    return *this;
}

// Only presence counts, not the chance: a Death property with a chance of 10 still gives true.
bool ActionDataStru::HasProperty(PropId id) const {
    return properties_ &&
           std::any_of(properties_->begin(), properties_->end(), [id](const Property& p) { return p.Id() == id; });
}

bool ActionDataStru::HasStatus(StatusId id) const {
    return status_ &&
           std::any_of(status_->begin(), status_->end(), [id](const Combat::Status& s) { return s.Id() == id; });
}

std::shared_ptr<ActionDataStru> ActionDataStru::Clone() const {
    auto copy = std::make_shared<ActionDataStru>(heroProp_, animID_, reach_, element_, targetType_);
    // Copying the optionals keeps an absent list absent, and a later change to either row's lists
    // doesn't reach the other.
    copy->properties_ = properties_;
    copy->status_ = status_;
    return copy;
}

std::string ActionDataStru::ToString() const {
    // Empty lists that stand in for absent ones, so both titles are passed on in any case.
    const std::vector<Property> noProperty;
    const std::vector<Combat::Status> noStatus;
    return RUzevivur::ZBExtCollection::Log(properties_ ? *properties_ : noProperty, "Properties", false) + ", " +
           RUzevivur::ZBExtCollection::Log(status_ ? *status_ : noStatus, "Status", false);
}

}  // namespace Combat
