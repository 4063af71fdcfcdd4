/*
 * A plain value record whose public fields EquipmentState reads and writes directly. The setters
 * check nothing, so callers must keep level and rarity at 0 or more, as the save entry's filter
 * demands.
 */
#pragma once
// The saved record of one equipment piece ("equipmentState"): level, new mark, ownership, rarity.

#include <string>

#include "engine/core/FieldTraitsFwd.h"

class EquipmentPieceState {
public:
    EquipmentPieceState() = default;
    // The flags are taken as owned, then isNew, the reverse of the field order; swapping them
    // would still compile.
    EquipmentPieceState(int level_, bool owned_, bool isNew_) : level(level_), isNew(isNew_), owned(owned_) {}

    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    bool IsNew() const { return isNew; }
    void SetIsNew(bool v) { isNew = v; }
    bool Owned() const { return owned; }
    void SetOwned(bool v) { owned = v; }
    int Rarity() const { return rarity; }
    void SetRarity(int v) { rarity = v; }

    // Rarity is left out of this text, although equality compares it.
    std::string ToString() const {
        return std::string("owned=") + (owned ? "True" : "False") + ", lvl=" + std::to_string(level) +
               ", new=" + (isNew ? "True" : "False");
    }

    static void Reflect(engine::StructFields<EquipmentPieceState>& f);
    bool operator==(const EquipmentPieceState&) const = default;

    int level = 0;
    bool isNew = false;
    bool owned = false;
    int rarity = 0;
};
