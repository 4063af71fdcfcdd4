#pragma once
// The equipment part names and their lists. A piece's full id is its part followed by its set's
// name ("Shoulder1Iron", "SwordIron", "RingBAntic").

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "ids/EquipmentCategory.h"

struct SetPart {
    static constexpr const char* Body = "Body";
    static constexpr const char* Foot1 = "Foot1";
    static constexpr const char* Hand1 = "Hand1";
    static constexpr const char* Shoulder1 = "Shoulder1";
    static constexpr const char* Shield = "Shield";
    static constexpr const char* Helmet = "Helmet";

    static constexpr const char* Sword = "Sword";
    static constexpr const char* Blunt = "Blunt";
    static constexpr const char* Spear = "Spear";
    static constexpr const char* Daggers = "Daggers";
    static constexpr const char* Great = "Great";
    static constexpr const char* Staff = "Staff";

    static constexpr const char* Bow = "Bow";
    static constexpr const char* Throw = "Throw";

    static constexpr const char* RingA = "RingA";
    static constexpr const char* RingB = "RingB";

    static const std::vector<std::string> ArmorParts;
    static const std::vector<std::string> MeleeParts;
    static const std::vector<std::string> RangeParts;
    static const std::vector<std::string> RingsParts;
    static const engine::OrderedMap<EquipmentCategory, std::vector<std::string>>& Category();
    /// Armour, melee, range and ring parts, in that order (16 names).
    static const std::vector<std::string>& AllPart();
    /// Melee then range parts (8 names).
    static const std::vector<std::string>& AllWeapon();
};
