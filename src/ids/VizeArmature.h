/*
 * Gives the slots of three kinds of skeleton as text constants, one class per kind. Slots that two
 * kinds share have the same text in both classes, so a lookup by "Body" works with either
 * constant. The Vize class adds lists of std::string that are defined in the source file, while
 * the bow and enemy classes carry a compile-time array of their whole slot set. The constants are
 * plain character pointers: comparing two of them with == compares addresses, so one side has to
 * be a std::string or string_view to compare the text.
 */
#pragma once
// The slot names of the Vize skeleton (the hero and every Vize character); each equals its own
// name, so a slot is found in the skeleton data by the constant's text. Also the slot lists that
// the skin, equipment, fishing, combat and shop code walk; and the slots of the bow skeleton and of
// the other races' skeletons.

#include <string>
#include <vector>

namespace AnimationArmature {

// Holds only static members, so it is used by name and needs no object. A new slot constant
// doesn't enter the lists at the end by itself; it has to be added to those that should walk it.
class VizeArmature {
public:
    static constexpr const char* Accessory = "Accessory";
    static constexpr const char* Beard = "Beard";
    static constexpr const char* BeardBack = "BeardBack";
    static constexpr const char* Eyes = "Eyes";
    static constexpr const char* Face = "Face";
    static constexpr const char* Hair = "Hair";
    static constexpr const char* HairBack = "HairBack";
    static constexpr const char* HairBack2 = "HairBack2";
    static constexpr const char* HairAccessory = "HairAccessory";
    static constexpr const char* HairTop = "HairTop";
    static constexpr const char* Mouth = "Mouth";
    // Within this class the name hides the enum AnimationArmature::Tattoo, so V::Tattoo is the
    // slot's text and not a face part.
    static constexpr const char* Tattoo = "Tattoo";
    static constexpr const char* Body = "Body";
    // The slot on the Vize skeleton; BowArmature::Bow has the same text but belongs to the
    // separate bow skeleton.
    static constexpr const char* Bow = "Bow";
    // In a numbered pair, the 1 is the half that ArmorSlots lists and the 2 appears only in
    // ArmorSlotsWithPair.
    static constexpr const char* Foot1 = "Foot1";
    static constexpr const char* Foot2 = "Foot2";
    static constexpr const char* Hand1 = "Hand1";
    static constexpr const char* Hand2 = "Hand2";
    static constexpr const char* Hand1Inside = "Hand1Inside";
    static constexpr const char* Helmet = "Helmet";
    static constexpr const char* HelmetBack = "HelmetBack";
    static constexpr const char* HelmetExtent = "HelmetExtent";
    static constexpr const char* HelmetExtentBack = "HelmetExtentBack";
    // Stands in none of the lists below, so code that walks the armour or weapon lists doesn't
    // meet it.
    static constexpr const char* Ring = "Ring";
    static constexpr const char* Shoulder1 = "Shoulder1";
    static constexpr const char* Shoulder2 = "Shoulder2";
    static constexpr const char* Shield = "Shield";
    static constexpr const char* ShieldFront = "ShieldFront";
    static constexpr const char* Throw = "Throw";
    static constexpr const char* Weapon = "Weapon";
    static constexpr const char* WeaponClaw = "WeaponClaw";
    // WeaponsSlots names Weapon but not this slot or the claw slots; code that needs them must
    // name them itself.
    static constexpr const char* WeaponOff = "WeaponOff";
    static constexpr const char* WeaponOffClaw = "WeaponOffClaw";
    static constexpr const char* FishingRod = "FishingRod";
    static constexpr const char* FishingReel1 = "FishingReel1";
    static constexpr const char* FishingReel2 = "FishingReel2";
    static constexpr const char* FishingReel3 = "FishingReel3";
    static constexpr const char* FishingHook = "FishingHook";
    static constexpr const char* Arrow = "Arrow";
    static constexpr const char* DummyHead = "DummyHead";
    static constexpr const char* DummyBody = "DummyBody";
    static constexpr const char* DummyArm1 = "DummyArm1";
    static constexpr const char* DummyArm2 = "DummyArm2";
    static constexpr const char* Instrument = "Instrument";
    static constexpr const char* Potion = "Potion";
    // The two tip slots are not in FishingSkinSlots, which holds the rod, the three reels and the
    // hook.
    static constexpr const char* FishingHookTip = "FishingHookTip";
    static constexpr const char* FishingRodTip = "FishingRodTip";
    static constexpr const char* Hand2Content = "Hand2Content";
    static constexpr const char* Head = "Head";

    static const std::vector<std::string> FishingSkinSlots;
    // Use this list when both halves of a pair must be touched, and ArmorSlots when a pair should
    // count once: nine entries against six.
    static const std::vector<std::string> ArmorSlotsWithPair;
    static const std::vector<std::string> ArmorSlots;
    static const std::vector<std::string> ArmorSlotsProtecting;
    // Leaves out Face, BeardBack and the additional hair slots; AllToHideForArmorDisplay includes
    // those.
    static const std::vector<std::string> FaceSkin;
    static const std::vector<std::string> WeaponsSlots;
    static const std::vector<std::string> AllHelmetAndHair;
    // Names Face and ShieldFront besides head details, but neither Head nor Shield.
    static const std::vector<std::string> AllToHideForArmorDisplay;
};


/// The slots of the separate bow skeleton.
class BowArmature {
public:
    // Arrow, Bow, Hand1 and Hand2 also exist in VizeArmature; Hand2Fingers and the two strings
    // exist only here.
    static constexpr const char* Arrow = "Arrow";
    static constexpr const char* Bow = "Bow";
    static constexpr const char* Hand2 = "Hand2";
    static constexpr const char* Hand2Fingers = "Hand2Fingers";
    static constexpr const char* Hand1 = "Hand1";
    static constexpr const char* String1 = "String1";
    static constexpr const char* String2 = "String2";

    // Lists the seven slots above in their order of declaration; a new slot has to be added here
    // as well.
    static constexpr const char* All[] = {Arrow, Bow, Hand2, Hand2Fingers, Hand1, String1, String2};
};

/// The slots of the other races' skeletons.
class EnemyArmature {
public:
    // Barrel, the ears, Tail and the wings have no counterpart in VizeArmature; the other names
    // are shared with it.
    static constexpr const char* Accessory = "Accessory";
    static constexpr const char* Barrel = "Barrel";
    static constexpr const char* Beard = "Beard";
    static constexpr const char* BeardBack = "BeardBack";
    static constexpr const char* Body = "Body";
    static constexpr const char* Ear = "Ear";
    static constexpr const char* Ear2 = "Ear2";
    static constexpr const char* Foot1 = "Foot1";
    static constexpr const char* Foot2 = "Foot2";
    static constexpr const char* Hair = "Hair";
    static constexpr const char* HairBack = "HairBack";
    static constexpr const char* Hand1 = "Hand1";
    static constexpr const char* Hand2 = "Hand2";
    static constexpr const char* Head = "Head";
    static constexpr const char* Helmet = "Helmet";
    static constexpr const char* Shield = "Shield";
    static constexpr const char* ShieldFront = "ShieldFront";
    static constexpr const char* Shoulder1 = "Shoulder1";
    static constexpr const char* Shoulder2 = "Shoulder2";
    static constexpr const char* Tail = "Tail";
    static constexpr const char* Weapon = "Weapon";
    static constexpr const char* Wing1 = "Wing1";
    static constexpr const char* Wing2 = "Wing2";

    // Holds all 23 slots above. It is an array of pointers to constant text, so walking it
    // allocates nothing, unlike the string vectors of VizeArmature.
    static constexpr const char* All[] = {Accessory, Barrel, Beard, BeardBack, Body, Ear, Ear2, Foot1, Foot2, Hair, HairBack, Hand1, Hand2, Head, Helmet, Shield, ShieldFront, Shoulder1, Shoulder2, Tail, Weapon, Wing1, Wing2};
};

}  // namespace AnimationArmature
