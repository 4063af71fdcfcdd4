#pragma once
// The action table: one row per action that fighters can play (76 of the 82 ids). Enemies,
// mercenaries and pets read it unchanged; the hero plays a copy bound to its statistics. Filled
// once by Init when the container builds it.

#include <memory>
#include <string>

#include "combat/ActionDataStru.h"
#include "ids/ActionId.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"

namespace Combat {

class ActionData : public engine::Service {
public:
    using Table = engine::OrderedMap<ActionId, std::shared_ptr<ActionDataStru>>;

    /// Makes a new table and fills it with every row.
    void Init();

    /// The row of id; an id without a row (the three WeaponSpecial, Curse, Block, Dodge) is logged
    /// and thrown as std::out_of_range.
    const ActionDataStru& Get(ActionId id) const;

    Table& Data() { return data_; }
    const Table& Data() const { return data_; }
    void SetData(Table data) { data_ = std::move(data); }

private:
    /// A row without a hero power getter, stored under id in place of any row there.
    ActionDataStru& add(ActionId id, std::string anim, Reach reach, Element element, Target target);

    Table data_;
};

}  // namespace Combat
