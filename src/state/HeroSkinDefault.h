#pragma once
// The skin of a new hero: the slot table onto which the saved "heroSkin" entry is loaded.

#include "library/ZBSkin.h"

namespace Hero {

class HeroSkinDefault {
public:
    /// The default weapon of a new hero, shown in the Weapon slot.
    static constexpr const char* DefaultWeapon = "Stick";
    /// A new table of 41 slots on every call.
    static RUzevivur::Animation::SlotStateTable Default();
};

}  // namespace Hero
