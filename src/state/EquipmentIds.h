#pragma once
// EquipmentIds: the names of one equipment piece, built from its part and set: the full id (part
// + set name, "Shoulder1Iron"), the attachment its skin slot shows (the set name alone for the
// armour slots that may come in pairs, else the full id) and the slot that wears it (none for
// rings).

#include <optional>
#include <string>

#include "ids/SetId.h"

struct EquipmentIds {
    EquipmentIds() = default;
    EquipmentIds(const std::string& part, SetId set);

    SetId Set = SetId::Basic;
    std::string Part;
    std::string Attachment;
    std::optional<std::string> Slot;
    std::string Full;

    bool IsRing() const { return Part.rfind("Ring", 0) == 0; }
    /// "Part:Body, Set:Iron (Slot Body)".
    std::string ToString() const;
};
