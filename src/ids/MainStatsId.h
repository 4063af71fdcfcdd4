#pragma once
// The names of the five main stats as text constants.

class MainStatsId {
public:
    static constexpr const char* Melee = "Melee";
    static constexpr const char* Range = "Range";
    static constexpr const char* Magic = "Magic";
    static constexpr const char* Defense = "Defense";
    static constexpr const char* Agility = "Agility";
};
