#pragma once
// The skin of the hero and of every Vize character: armour, face, hair, weapons, rings and tools,
// built by four builders that each add their slots and return the skin, so that calls chain.

#include <string>
#include <vector>

#include "ids/SetId.h"
#include "ids/Accesory.h"
#include "ids/Beard.h"
#include "ids/Eyes.h"
#include "ids/Hair.h"
#include "ids/HairColor.h"
#include "ids/Mouth.h"
#include "ids/Tattoo.h"
#include "library/ZBSkin.h"

namespace AnimationArmature {

class VizeSkin : public RUzevivur::Animation::ZBSkin {
public:
    VizeSkin();

    /// Helmet sets that leave the beard visible.
    std::vector<SetId> HelmetsWithBeard;
    /// The character fights with the bow only (set by SetWeapon).
    bool BowOnly = false;

    VizeSkin& SetArmor(SetId body, SetId shoulder, SetId hand, SetId foot, SetId shield, SetId helmet,
                       bool hideHelmet);
    VizeSkin& SetArmor(SetId armor, bool hideHelmet);
    VizeSkin& SetFace(Eyes eyes, Accesory accessory, Tattoo tattoo, Mouth mouth);
    VizeSkin& SetHair(Hair hair, HairColor color, Beard beard);
    VizeSkin& SetWeapon(const std::string& weapon, const std::string& bow, const std::string& throwing,
                        bool bowOnly);

    /// The melee part of the Weapon attachment ("Blunt" for the default stick).
    std::string CurrMeleePart();
    bool IsDualWield();
    bool IsOneHanded();
    bool IsTwoHanded();
    /// Every protecting armour slot and every weapon slot holds a "Basic" piece.
    bool FullBasic();

    // Views for actions: each changes hidden flags, then applies the skin.
    void ShowOnlyBow(RUzevivur::ZBAnimation* anim);
    void ShowOnlyThrow(RUzevivur::ZBAnimation* anim);
    void ShowMainWeapons(RUzevivur::ZBAnimation* anim);
    void ShowShieldFront(RUzevivur::ZBAnimation* anim);
    void HideShieldFront(RUzevivur::ZBAnimation* anim);
    void HideMeleeWeapon(RUzevivur::ZBAnimation* anim);
    /// The figure's "skinHideShieldFront" event puts a raised shield back to the side. The skin
    /// must outlive the figure's bindings (the hero's skin lives for the run).
    void AddEventAnim(RUzevivur::ZBAnimation* anim);

    /// The Vize rules (helmet, hair and beard, dual wield and two-handed weapons, accessory and
    /// tattoo numbers), then the skin's own apply.
    void Apply(RUzevivur::ZBAnimation* anim, bool debug) override;
    /// The skin's own apply alone.
    void ApplyRaw(RUzevivur::ZBAnimation* anim, bool debug) { ZBSkin::Apply(anim, debug); }
};

}  // namespace AnimationArmature
