#pragma once
// EquipmentHelper: queries on equipment ids, the term paths of their names and descriptions, and
// the sprite of a piece.

#include <string>

#include "hero/SetId.h"

namespace engine {
class Sprite;
}

class EquipmentHelper {
public:
    static constexpr const char* SpritesPath = "Animation/Character/Vize/Skin/Sets/";

    /// The part is one of the armour slots that may carry a pair ("Body", "Foot1", "Foot2", ...).
    static bool IsArmorPart(const std::string& part);
    static bool IsMelee(const std::string& attachmentId);
    /// "Weapon" for a melee part, the part itself otherwise.
    static std::string GetSlotFromPart(const std::string& part);
    /// The first set (in declared order) whose name the id ends with; Basic when none does.
    static SetId GetSet(const std::string& attachmentId);

    static std::string GetNameTerm(const std::string& attachmentId) {
        return "Equipment/Name/" + attachmentId;
    }
    static std::string GetSetNameTerm(SetId setId) { return "Equipment/Name/" + engine::Str(setId); }
    static std::string GetDescTerm(SetId setId) { return "Equipment/Description/" + engine::Str(setId); }
    static std::string GetPartNameTerm(const std::string& part) { return "Equipment/SetPart/" + part; }
    /// "Equipment/RingEffect/" followed by the name of the ring's effect.
    static std::string GetRingEffectTerm(const std::string& attachmentId);

    /// The piece's sprite ("ShieldFront" stands for the part "Shield"); nullptr when there is none.
    static engine::Sprite* GetSprite(const std::string& part, SetId set);
};
