#pragma once
// EquipmentHelper: pure queries on equipment ids: category, set and slot of an id, armour, melee,
// two-handed and paired pieces, the halves of pairs, the term paths of names and descriptions, the
// sprite of a piece, the melee attack sound of a weapon part and the ring that carries an effect.
// Every text test is exact and case-sensitive.

#include <string>

#include "ids/EquipmentCategory.h"
#include "state/EquipmentIds.h"
#include "ids/RingEffect.h"
#include "ids/SetId.h"
#include "ids/SfxAtk.h"

namespace engine {
class Sprite;
}

class EquipmentHelper {
public:
    static constexpr const char* SpritesPath = "Animation/Character/Vize/Skin/Sets/";

    /// Range for "Bow"/"Throw" ids, Ring for "Ring" ids, Melee for melee ids, else Armor (also
    /// for a set name and for the default weapon "Stick").
    static EquipmentCategory GetCategory(const std::string& attachmentId);
    static bool IsMelee(const std::string& attachmentId);
    /// fullId: the id starts with an armour part; otherwise: the id is a set name.
    static bool IsArmor(const std::string& attachmentId, bool fullId);
    /// The part is one of the armour slots that may carry a pair ("Body", "Foot1", "Foot2", ...).
    static bool IsArmorPart(const std::string& part);
    /// Daggers, Great and Staff.
    static bool Is2Handed(const std::string& weaponType);
    /// Hands, feet, shoulders and daggers.
    static bool ComesInPair(const EquipmentIds& ids);

    /// The first set (in declared order) whose name the id ends with; Basic when none does.
    static SetId GetSet(const std::string& attachmentId);
    /// "Weapon" for a melee part, the part itself otherwise.
    static std::string GetSlotFromPart(const std::string& part);
    /// "Hand1" -> "Hand2"; a part not ending with "1" is unchanged.
    static std::string Part1To2(const std::string& part);
    /// "Hand2" -> "Hand1"; a part not ending with "2" is unchanged.
    static std::string Part2To1(const std::string& part);
    /// The icon key of a pair's second half ("Hand1", Iron -> "Hand2Iron"; "Daggers", Iron ->
    /// "Daggers2Iron"); empty for a part that comes alone.
    static std::string Attachment1To2(const std::string& part, SetId setId);
    /// The weapon part an id starts with: "Blunt" for no id and for the default stick, then the
    /// melee parts, then the range parts, in their list order; "" for anything else.
    static std::string GetWeaponPart(const std::string& attachmentId);

    static std::string GetNameTerm(const std::string& attachmentId) {
        return "Equipment/Name/" + attachmentId;
    }
    static std::string GetSetNameTerm(SetId setId) { return "Equipment/Name/" + engine::Str(setId); }
    static std::string GetDescTerm(SetId setId) { return "Equipment/Description/" + engine::Str(setId); }
    /// A weapon's or a ring's own description ("Equipment/Description/SwordIron"); armour is
    /// described by its set.
    static std::string GetPieceDescTerm(const std::string& attachmentId) {
        return "Equipment/Description/" + attachmentId;
    }
    static std::string GetPartNameTerm(const std::string& part) { return "Equipment/SetPart/" + part; }
    /// "Equipment/RingEffect/" followed by the name of the ring's effect.
    static std::string GetRingEffectTerm(const std::string& attachmentId);

    /// The ring full id carrying the effect (first in table order); empty when none does.
    static std::string GetRingFromEffect(RingEffect effect);
    /// The piece's sprite ("ShieldFront" stands for the part "Shield"); nullptr when there is none.
    static engine::Sprite* GetSprite(const std::string& part, SetId set);
    /// The melee attack sound of a weapon part; Axe for a part it does not know.
    static SfxAtk GetAtkSound(const std::string& weaponPart);
};
