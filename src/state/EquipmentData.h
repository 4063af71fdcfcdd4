#pragma once
// The static equipment tables: the sets in order, the melee weapon modifiers by part, the armour
// special of each set, the effect of every ring ("RingA" or "RingB" followed by the set's name) and
// the icon placement of every piece in the inventory. Built on first use, never changed.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "ids/ArmorSpecial.h"
#include "ids/RingEffect.h"
#include "ids/SetId.h"

struct MeleeWeaponTypeDataStru {
    MeleeWeaponTypeDataStru() = default;
    MeleeWeaponTypeDataStru(float melee, float magic) : meleeDmgMod(melee), magicDmgMod(magic) {}
    float meleeDmgMod = 1;
    float magicDmgMod = 1;
};

struct ArmorSetDataStru {
    explicit ArmorSetDataStru(ArmorSpecial special = ArmorSpecial::None) : FullSetSpecial(special) {}
    ArmorSpecial FullSetSpecial;
};

struct RingDataStru {
    explicit RingDataStru(RingEffect e = RingEffect::None) : effect(e) {}
    RingEffect effect;
};

class EquipmentData {
public:
    static const std::vector<SetId>& SetList();
    static int NbSet() { return static_cast<int>(SetList().size()); }
    static const engine::OrderedMap<std::string, MeleeWeaponTypeDataStru>& WeaponData();
    static const engine::OrderedMap<SetId, ArmorSetDataStru>& ArmorData();
    static const engine::OrderedMap<std::string, RingDataStru>& RingData();

    /// The row of a melee part name; an unknown part is logged and gives the neutral row (1, 1).
    static MeleeWeaponTypeDataStru GetWeapon(const std::string& weaponPart);
    /// The effect of a ring's full id; an unknown ring is logged and carries no effect.
    static RingEffect GetRing(const std::string& attachmentId);
    static ArmorSpecial GetArmor(SetId setId);
};

struct EquipmentIconDataStru {
    EquipmentIconDataStru() = default;
    EquipmentIconDataStru(int offsetX, int offsetY, float rotation)
        : Offset{static_cast<float>(offsetX), static_cast<float>(offsetY), 0}, Rotation(rotation) {}
    engine::Vector3 Offset{};
    /// Degrees about the screen's z axis.
    float Rotation = 0;
};

class EquipmentIconData {
public:
    /// Icon key (part, or the second half of a pair, followed by the set's name) to placement: the
    /// same twenty rows for every set (240 entries).
    static const engine::OrderedMap<std::string, EquipmentIconDataStru>& List();
    /// The placement of an icon key; an unknown key is logged and gives no offset or rotation.
    static EquipmentIconDataStru Get(const std::string& attachmentId);
};
