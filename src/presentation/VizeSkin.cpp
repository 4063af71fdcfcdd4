#include "presentation/VizeSkin.h"

#include "presentation/ArmatureSlots.h"
#include "presentation/ColorPalette.h"
#include "presentation/VizeArmature.h"

namespace AnimationArmature {

using V = VizeArmature;

VizeSkin::VizeSkin()
    : HelmetsWithBeard{SetId::Basic, SetId::Leather, SetId::Chitin,
                       SetId::Iron,  SetId::Pirate,  SetId::MageDark} {}

VizeSkin& VizeSkin::SetArmor(SetId body, SetId shoulder, SetId hand, SetId foot, SetId shield, SetId helmet,
                             bool hideHelmet) {
    AddSlot(V::Body, engine::Str(body));
    AddSlot(V::Foot1, engine::Str(foot));
    AddSlot(V::Foot2, engine::Str(foot), V::Foot1);
    AddSlot(V::Hand1, engine::Str(hand));
    AddSlot(V::Hand1Inside, engine::Str(hand), V::Hand1);
    AddSlot(V::Hand2, engine::Str(hand), V::Hand1);
    AddSlot(V::Helmet, engine::Str(helmet));
    AddSlot(V::HelmetBack, engine::Str(helmet), V::Helmet);
    AddSlot(V::HelmetExtent, engine::Str(helmet), V::Helmet);
    AddSlot(V::HelmetExtentBack, engine::Str(helmet), V::Helmet);
    AddSlot(V::Shoulder1, engine::Str(shoulder));
    AddSlot(V::Shoulder2, engine::Str(shoulder), V::Shoulder1);
    AddSlot(V::Shield, engine::Str(shield));
    AddSlot(V::ShieldFront, engine::Str(shield), V::Shield);
    SetHidden(V::Helmet, hideHelmet);
    return *this;
}

VizeSkin& VizeSkin::SetArmor(SetId armor, bool hideHelmet) {
    return SetArmor(armor, armor, armor, armor, armor, armor, hideHelmet);
}

VizeSkin& VizeSkin::SetFace(Eyes eyes, Accesory accessory, Tattoo tattoo, Mouth mouth) {
    AddSlot(V::Eyes, static_cast<int>(eyes));
    AddSlot(V::Face, "0");
    AddSlot(V::Mouth, static_cast<int>(mouth));
    AddSlot(V::Accessory, static_cast<int>(accessory));
    AddSlot(V::Tattoo, static_cast<int>(tattoo));
    return *this;
}

VizeSkin& VizeSkin::SetHair(Hair hair, HairColor color, Beard beard) {
    AddSlot(V::Hair, static_cast<int>(hair));
    for (const char* slot : {V::HairBack, V::HairBack2, V::HairAccessory, V::HairTop})
        AddSlot(slot, static_cast<int>(hair), V::Hair);
    AddSlot(V::Beard, static_cast<int>(beard));
    AddSlot(V::BeardBack, static_cast<int>(beard), V::Beard);
    engine::Color tint = ColorPalette::Get(color);
    for (const char* slot : {V::Hair, V::HairBack, V::HairBack2, V::HairTop, V::Beard, V::BeardBack})
        SetColor(slot, tint);
    return *this;
}

VizeSkin& VizeSkin::SetWeapon(const std::string& weapon, const std::string& bow, const std::string& throwing,
                              bool bowOnly) {
    AddSlot(V::Weapon, weapon);
    AddSlot(V::WeaponOff, "");
    AddSlot(V::WeaponClaw, "", V::Weapon);
    AddSlot(V::WeaponOffClaw, "", V::WeaponOff);
    AddSlot(V::Arrow, "");
    AddSlot(V::Bow, bow);
    AddSlot(V::Throw, throwing);
    for (const char* slot : {V::Arrow, V::Bow, V::Throw}) Hide(slot);
    BowOnly = bowOnly;
    if (bowOnly) {
        Show(V::Bow);
        SetOverShow(V::Bow, true);
        for (const char* slot : {V::Shield, V::ShieldFront, V::Weapon}) SetOverHide(slot, true);
    }
    for (int i = 1; i <= 5; ++i) AddSlot(std::string(V::Ring) + std::to_string(i), "");
    AddSlot(V::Potion, "");
    AddSlot(V::Instrument, "Flute");
    Hide(V::Potion);
    Hide(V::Instrument);
    AddSlot(ArmatureSlots::Shadow, "Shadow");
    SetColor(ArmatureSlots::Shadow, ArmatureSlots::ShadowColor);
    return *this;
}

}  // namespace AnimationArmature
