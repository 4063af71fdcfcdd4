/*
 * Groups the part names by category and joins them into longer lists. The map and the joined lists
 * are copies made at the first call, so that call must come after the four vectors below are
 * initialised, not from another file's static initialiser.
 */
#include "state/SetPart.h"

const std::vector<std::string> SetPart::ArmorParts{Helmet, Shoulder1, Body, Hand1, Foot1, Shield};
const std::vector<std::string> SetPart::MeleeParts{Sword, Blunt, Spear, Daggers, Great, Staff};
const std::vector<std::string> SetPart::RangeParts{Bow, Throw};
const std::vector<std::string> SetPart::RingsParts{RingA, RingB};

const engine::OrderedMap<EquipmentCategory, std::vector<std::string>>& SetPart::Category() {
    static const engine::OrderedMap<EquipmentCategory, std::vector<std::string>> map{
        {EquipmentCategory::Armor, ArmorParts},
        {EquipmentCategory::Melee, MeleeParts},
        {EquipmentCategory::Range, RangeParts},
        {EquipmentCategory::Ring, RingsParts}};
    return map;
}

const std::vector<std::string>& SetPart::AllPart() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        // The order of this list is the order of the result: 6 armour, 6 melee, 2 range and 2 ring
        // names.
        for (auto* list : {&ArmorParts, &MeleeParts, &RangeParts, &RingsParts})
            v.insert(v.end(), list->begin(), list->end());
        return v;
    }();
    return all;
}

const std::vector<std::string>& SetPart::AllWeapon() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v(MeleeParts);
        v.insert(v.end(), RangeParts.begin(), RangeParts.end());
        return v;
    }();
    return all;
}
