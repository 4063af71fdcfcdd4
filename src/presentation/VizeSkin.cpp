/*
 * Builds a character's look as named slots and settles how they affect each other before it is
 * shown. The setters SetArmor, SetFace, SetHair and SetWeapon fill the slots and return the skin,
 * so that calls can be chained. Apply then derives what depends on several slots at once, such as
 * hair under a helmet, the off-hand weapon and the shield, and passes the result to ZBSkin::Apply.
 */
#include "presentation/VizeSkin.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "presentation/ArmatureSlots.h"
#include "presentation/ColorPalette.h"
#include "presentation/VizeArmature.h"
#include "presentation/ZBAnimation.h"

namespace AnimationArmature {

using V = VizeArmature;

// Sets whose helmet leaves the beard visible; Apply compares their names with the helmet's
// attachment.
VizeSkin::VizeSkin()
    : HelmetsWithBeard{SetId::Basic, SetId::Leather, SetId::Chitin,
                       SetId::Iron,  SetId::Pirate,  SetId::MageDark} {}

VizeSkin& VizeSkin::SetArmor(SetId body, SetId shoulder, SetId hand, SetId foot, SetId shield, SetId helmet,
                             bool hideHelmet) {
    AddSlot(V::Body, engine::Str(body));
    AddSlot(V::Foot1, engine::Str(foot));
    // Secondary slots repeat the set name and give their main slot as third argument, as here the
    // second foot does with the first.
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
    // Only the main helmet slot is marked here; Apply copies the flag to the back and extent
    // slots.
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
    // HairAccessory shares the hair's number but is left out of this list, so the hair colour does
    // not tint it.
    for (const char* slot : {V::Hair, V::HairBack, V::HairBack2, V::HairTop, V::Beard, V::BeardBack})
        SetColor(slot, tint);
    return *this;
}

VizeSkin& VizeSkin::SetWeapon(const std::string& weapon, const std::string& bow, const std::string& throwing,
                              bool bowOnly) {
    AddSlot(V::Weapon, weapon);
    // The off hand starts empty, and Apply fills it when the weapon is a pair of daggers.
    AddSlot(V::WeaponOff, "");
    AddSlot(V::WeaponClaw, "", V::Weapon);
    AddSlot(V::WeaponOffClaw, "", V::WeaponOff);
    AddSlot(V::Arrow, "");
    AddSlot(V::Bow, bow);
    AddSlot(V::Throw, throwing);
    for (const char* slot : {V::Arrow, V::Bow, V::Throw}) Hide(slot);
    BowOnly = bowOnly;
    // Has to follow the loop that hides the bow, or the bow would be hidden again. The overrides
    // also put the shield and the melee weapon out of sight.
    if (bowOnly) {
        Show(V::Bow);
        SetOverShow(V::Bow, true);
        for (const char* slot : {V::Shield, V::ShieldFront, V::Weapon}) SetOverHide(slot, true);
    }
    // Makes five empty ring slots, named by the ring prefix and a number from 1 to 5.
    for (int i = 1; i <= 5; ++i) AddSlot(std::string(V::Ring) + std::to_string(i), "");
    AddSlot(V::Potion, "");
    AddSlot(V::Instrument, "Flute");
    Hide(V::Potion);
    Hide(V::Instrument);
    AddSlot(ArmatureSlots::Shadow, "Shadow");
    SetColor(ArmatureSlots::Shadow, ArmatureSlots::ShadowColor);
    return *this;
}

namespace {
// The weapon part the Weapon slot shows: "Blunt" for the default stick.
std::string WeaponPart(const std::string& weapon) {
    // No weapon at all counts as "Blunt" too.
    if (weapon.empty() || weapon == "Stick") return "Blunt";
    // Matches only the start of the name, so "Daggers2" gives "Daggers"; a name with no known
    // start gives the empty part.
    for (const char* part : {"Sword", "Blunt", "Spear", "Daggers", "Great", "Staff", "Bow", "Throw"})
        if (weapon.rfind(part, 0) == 0) return part;
    return "";
}
// The number an accessory or tattoo attachment is written as, or -1.
long long NumberOf(const std::string& attachment) {
    // -1 is below every table limit, so Apply does not hide an attachment whose name is not a
    // number.
    long long n = -1;
    return engine::format::Parse(attachment, n) ? n : -1;
}
}  // namespace

// Each slot is looked up and tested first, so one that was never added is passed over.
void VizeSkin::Apply(RUzevivur::ZBAnimation* anim, bool debug) {
    auto* helmet = SlotState().Find(V::Helmet);
    if (helmet) {
        for (const char* slot : {V::HelmetBack, V::HelmetExtent, V::HelmetExtentBack})
            if (auto* s = SlotState().Find(slot)) s->SetHidden(helmet->Hidden());
        const char* hairAndBeard[] = {V::Hair,    V::HairBack, V::HairBack2, V::HairAccessory,
                                      V::HairTop, V::Beard,    V::BeardBack};
        // With a helmet set, hair and beard take the opposite of its hidden flag. A visible "Iron"
        // helmet hides both, then the beard is shown again because its set is in HelmetsWithBeard;
        // a hidden helmet leaves both visible.
        if (!helmet->attachment.empty()) {
            for (const char* slot : hairAndBeard)
                if (auto* s = SlotState().Find(slot)) s->SetHidden(!helmet->Hidden());
            const bool withBeard =
                std::any_of(HelmetsWithBeard.begin(), HelmetsWithBeard.end(),
                            [&](SetId set) { return engine::Str(set) == helmet->attachment; });
            if (withBeard)
                for (const char* slot : {V::Beard, V::BeardBack})
                    if (auto* s = SlotState().Find(slot)) s->SetHidden(false);
        } else {
            for (const char* slot : hairAndBeard)
                if (auto* s = SlotState().Find(slot)) s->SetHidden(false);
        }
    }
    auto* weapon = SlotState().Find(V::Weapon);
    const std::string weaponName = weapon ? weapon->attachment : std::string();
    const std::string part = WeaponPart(weaponName);
    const bool dualWield = part == "Daggers";
    const bool twoHanded = part == "Great" || part == "Staff";
    // The stick is "Blunt" but not one-handed, so holding it does not bring a removed shield back.
    const bool oneHanded = weaponName != "Stick" && (part == "Sword" || part == "Blunt" || part == "Spear");
    // The off-hand slots follow the main weapon's visibility for daggers and are hidden for any
    // other weapon.
    for (const char* slot : {V::WeaponOff, V::WeaponOffClaw})
        if (auto* s = SlotState().Find(slot)) s->SetHidden(dualWield && weapon ? weapon->Hidden() : true);
    auto* shield = SlotState().Find(V::Shield);
    // Daggers and two-handed weapons take the shield away. Bow and throwing parts match no branch
    // and leave it alone.
    if (dualWield) {
        if (auto* off = SlotState().Find(V::WeaponOff)) off->SetAttachment(weaponName);
        if (shield) shield->SetAttachment("none");
    } else if (twoHanded) {
        if (shield) shield->SetAttachment("none");
    } else if (oneHanded && shield && shield->attachment == "none") {
        // Undoes an earlier removal: a shield "Iron" becomes "none" when daggers are applied, and
        // a sword applied next restores "Iron" from the previous attachment.
        shield->SetAttachment(shield->PreviousAttachment());
    }
    // This build shows only the accessories and tattoos of its own tables.
    if (auto* s = SlotState().Find(V::Accessory))
        if (NumberOf(s->attachment) > static_cast<long long>(Accesory::Monocle)) s->SetHidden(true);
    // The limit is the last value listed in Tattoo, so a tattoo added at the end of that enum is
    // accepted without a change here.
    if (auto* s = SlotState().Find(V::Tattoo))
        if (NumberOf(s->attachment) > static_cast<long long>(engine::EnumValues<Tattoo>().back()))
            s->SetHidden(true);
    // Runs last, so that the base class works on the settled slots.
    ZBSkin::Apply(anim, debug);
}

}  // namespace AnimationArmature
