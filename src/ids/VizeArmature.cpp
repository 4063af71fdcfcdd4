/*
 * Fills the slot lists of VizeArmature, each holding std::string copies of the slot constants. The
 * lists are built during static initialisation, so static initialisers of other source files can't
 * count on them being filled yet.
 */
#include "ids/VizeArmature.h"

namespace AnimationArmature {

using V = VizeArmature;

const std::vector<std::string> VizeArmature::FishingSkinSlots{V::FishingRod, V::FishingReel1, V::FishingReel2,
                                                              V::FishingReel3, V::FishingHook};
// Both halves of the foot, hand and shoulder pairs; ArmorSlots below is this list without Foot2,
// Hand2 and Shoulder2.
const std::vector<std::string> VizeArmature::ArmorSlotsWithPair{
    V::Body, V::Foot1, V::Foot2, V::Hand1, V::Hand2, V::Shoulder1, V::Shoulder2, V::Shield, V::Helmet};
const std::vector<std::string> VizeArmature::ArmorSlots{V::Body,      V::Foot1,  V::Hand1,
                                                        V::Shoulder1, V::Shield, V::Helmet};
// ArmorSlots without Shield.
const std::vector<std::string> VizeArmature::ArmorSlotsProtecting{V::Body, V::Foot1, V::Hand1, V::Shoulder1,
                                                                  V::Helmet};
const std::vector<std::string> VizeArmature::FaceSkin{V::Accessory, V::Beard, V::Eyes,
                                                      V::Mouth,     V::Hair,  V::Tattoo};
const std::vector<std::string> VizeArmature::WeaponsSlots{V::Bow, V::Weapon, V::Throw};
// The five hair slots come first, then the four helmet slots.
const std::vector<std::string> VizeArmature::AllHelmetAndHair{
    V::Hair,   V::HairAccessory, V::HairBack,     V::HairBack2,       V::HairTop,
    V::Helmet, V::HelmetBack,    V::HelmetExtent, V::HelmetExtentBack};
// Repeats the five hair slots of AllHelmetAndHair but none of its helmet slots, so Helmet stays
// out of the hiding.
const std::vector<std::string> VizeArmature::AllToHideForArmorDisplay{
    V::Face, V::ShieldFront,   V::Accessory, V::Beard,     V::BeardBack, V::Eyes,  V::Mouth,
    V::Hair, V::HairAccessory, V::HairBack,  V::HairBack2, V::HairTop,   V::Tattoo};

}  // namespace AnimationArmature
