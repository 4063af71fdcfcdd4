#pragma once
// The parts of stage ids: "Town", "Fishing" + N, "Combat" + N, "CombatTest"; chapters "Chapter" + N.

namespace Map {

class StageId {
public:
    static constexpr const char* Chapter = "Chapter";
    static constexpr const char* Town = "Town";
    static constexpr const char* Fishing = "Fishing";
    static constexpr const char* Combat = "Combat";
    static constexpr const char* CombatTest = "CombatTest";
};

}  // namespace Map
