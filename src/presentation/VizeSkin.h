#pragma once
// The skin of the hero and of every Vize character: armour, face, hair, weapons, rings and tools,
// built by four builders that each add their slots and return the skin, so that calls chain.

#include <string>
#include <vector>

#include "hero/SetId.h"
#include "presentation/Accesory.h"
#include "presentation/Beard.h"
#include "presentation/Eyes.h"
#include "presentation/Hair.h"
#include "presentation/HairColor.h"
#include "presentation/Mouth.h"
#include "presentation/Tattoo.h"
#include "presentation/ZBSkin.h"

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

    /// The Vize rules (helmet, hair and beard, dual wield and two-handed weapons, accessory and
    /// tattoo numbers), then the skin's own apply.
    void Apply(RUzevivur::ZBAnimation* anim, bool debug) override;
    /// The skin's own apply alone.
    void ApplyRaw(RUzevivur::ZBAnimation* anim, bool debug) { ZBSkin::Apply(anim, debug); }
};

}  // namespace AnimationArmature
