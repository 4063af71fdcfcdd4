#pragma once
// One special effect of an action with the percent chance (0..100) that it triggers.

#include <string>

#include "ids/PropId.h"

namespace Combat {

class Property {
public:
    Property(PropId id, float chance) : id_(id), chance_(chance) {}

    PropId Id() const { return id_; }
    void SetId(PropId id) { id_ = id; }
    float Chance() const { return chance_; }
    void SetChance(float chance) { chance_ = chance; }

    /// "Property Cure, 100% chance"
    std::string ToString() const;

private:
    PropId id_;
    float chance_;
};

}  // namespace Combat
