/*
 * Builds a figure's slots and keeps their visibility consistent when weapons or armour change. The
 * builders fill the slots; the Show and Hide methods then change only hidden flags and finish with
 * Apply. Apply derives the dependent slots from the main ones (helmet parts, hair, off hand,
 * shield) and then hands over to the base skin. Because it recomputes them at every call, a flag
 * set by hand on a dependent slot may not last. The builders do not call Apply themselves, so a
 * caller must do so after building.
 */
#include "state/VizeSkin.h"

#include <algorithm>

#include "library/BuildSettings.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Ref.h"
#include "state/EquipmentHelper.h"
#include "state/SetPart.h"
#include "ids/AnimEvent.h"
#include "ids/ArmatureSlots.h"
#include "state/ColorPalette.h"
#include "ids/VizeArmature.h"
#include "library/ZBAnimation.h"

namespace AnimationArmature {

using V = VizeArmature;

namespace {

// The slot lists the weapon switches show and hide, made when the program loads: made on a
// figure's first switch they would be the fight's allocations.
const std::vector<std::string> kBowShown{V::Bow, V::Arrow};
const std::vector<std::string> kBowHidden{V::Throw,         V::Weapon, V::WeaponOff,  V::WeaponClaw,
                                          V::WeaponOffClaw, V::Shield, V::ShieldFront};
// Unlike the bow's list, this one leaves out the shield slots, so a throw keeps the shield as it
// was.
const std::vector<std::string> kThrowHidden{V::Weapon, V::WeaponOff, V::WeaponClaw, V::WeaponOffClaw, V::Bow};
const std::vector<std::string> kMeleeParts{V::Weapon, V::WeaponOff, V::WeaponClaw, V::WeaponOffClaw, V::Shield};
const std::vector<std::string> kMainHidden{V::Arrow, V::Throw, V::ShieldFront, V::Instrument};
// The melee parts without the shield: HideMeleeWeapon empties the hands but leaves the shield's
// flag alone.
const std::vector<std::string> kMeleeWeapons{V::Weapon, V::WeaponOff, V::WeaponClaw, V::WeaponOffClaw};
const std::string kHelmetParts[] = {V::HelmetBack, V::HelmetExtent, V::HelmetExtentBack};
const std::string kHairAndBeard[] = {V::Hair,    V::HairBack, V::HairBack2, V::HairAccessory,
                                     V::HairTop, V::Beard,    V::BeardBack};
// Gives Apply a string to refer to when there is no Weapon slot. It outlives the call, so the
// reference there never dangles.
const std::string kNoWeapon;

}  // namespace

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
    // Only the main helmet slot gets the flag here; Apply copies it to the back and extent parts.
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
    // Accessory and tattoo are stored as numbers in text form, which Apply later parses to check
    // them against the last known value.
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
    // HairAccessory is left out: it follows the hair's number but keeps its own colour.
    for (const char* slot : {V::Hair, V::HairBack, V::HairBack2, V::HairTop, V::Beard, V::BeardBack})
        SetColor(slot, tint);
    return *this;
}

VizeSkin& VizeSkin::SetWeapon(const std::string& weapon, const std::string& bow, const std::string& throwing,
                              bool bowOnly) {
    AddSlot(V::Weapon, weapon);
    // The off hand starts empty for every weapon. For daggers Apply fills it with the main
    // weapon's name.
    AddSlot(V::WeaponOff, "");
    AddSlot(V::WeaponClaw, "", V::Weapon);
    AddSlot(V::WeaponOffClaw, "", V::WeaponOff);
    AddSlot(V::Arrow, "");
    AddSlot(V::Bow, bow);
    AddSlot(V::Throw, throwing);
    // Hidden first, because the bow-only case below shows the bow again; in the reverse order the
    // bow would vanish.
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

namespace {
// An accessory or tattoo attachment shows when it is a number within its table. A text that is
// no number (a damaged save) hides the slot.
bool Beyond(const std::string& attachment, long long last) {
    long long n = 0;
    // The last value itself is still allowed: with a last of 5, "5" stays and "6" is beyond.
    return !engine::format::Parse(attachment, n) || n > last;
}
}  // namespace

std::string VizeSkin::CurrMeleePart() {
    return EquipmentHelper::GetWeaponPart(GetAttachment(V::Weapon));
}

bool VizeSkin::IsDualWield() {
    return IsType(V::Weapon, SetPart::Daggers);
}

bool VizeSkin::IsOneHanded() {
    return IsType(V::Weapon, SetPart::Sword) || IsType(V::Weapon, SetPart::Blunt) ||
           IsType(V::Weapon, SetPart::Spear);
}

bool VizeSkin::IsTwoHanded() {
    return IsType(V::Weapon, SetPart::Great) || IsType(V::Weapon, SetPart::Staff);
}

bool VizeSkin::FullBasic() {
    // The set name is searched anywhere in the attachment, since armour may be plain "Basic" while
    // a weapon puts its part first, as in "SwordBasic". The first slot without it settles the
    // answer.
    const std::string basic = engine::Str(SetId::Basic);
    for (const auto* list : {&V::ArmorSlotsProtecting, &V::WeaponsSlots})
        for (const std::string& slot : *list)
            if (GetAttachment(slot).find(basic) == std::string::npos) return false;
    return true;
}

// A fight switches weapons at every blow: the switches show and hide the lists made above.
void VizeSkin::ShowOnlyBow(RUzevivur::ZBAnimation* anim) {
    // Showing and hiding come before Apply here and in the switches below, because Apply reads the
    // Weapon and Helmet flags to set the slots that depend on them.
    ShowMany(kBowShown);
    HideMany(kBowHidden);
    Apply(anim, false);
}

void VizeSkin::ShowOnlyThrow(RUzevivur::ZBAnimation* anim) {
    Show(V::Throw);
    HideMany(kThrowHidden);
    Apply(anim, false);
}

void VizeSkin::ShowMainWeapons(RUzevivur::ZBAnimation* anim) {
    // For a bow-only figure the bow is the main weapon, so the melee parts are hidden instead of
    // it. Otherwise all melee parts are shown, even the off hand of a single sword; Apply hides
    // that one again.
    if (BowOnly)
        Show(V::Bow);
    else
        ShowMany(kMeleeParts);
    HideMany(kMainHidden);
    if (BowOnly)
        HideMany(kMeleeParts);
    else
        Hide(V::Bow);
    Apply(anim, false);
}

void VizeSkin::ShowShieldFront(RUzevivur::ZBAnimation* anim) {
    // Shield and ShieldFront are two places for one shield, so each switch shows one and hides the
    // other.
    Show(V::ShieldFront);
    Hide(V::Shield);
    Apply(anim, false);
}

void VizeSkin::HideShieldFront(RUzevivur::ZBAnimation* anim) {
    Show(V::Shield);
    Hide(V::ShieldFront);
    Apply(anim, false);
}

void VizeSkin::HideMeleeWeapon(RUzevivur::ZBAnimation* anim) {
    HideMany(kMeleeWeapons);
    Apply(anim, false);
}

void VizeSkin::AddEventAnim(RUzevivur::ZBAnimation* anim) {
    if (!anim) return;
    // The action holds a reference that is asked again at each event, and does nothing once it
    // yields null. The captured skin has no such check.
    engine::Ref<RUzevivur::ZBAnimation> figure(anim);
    anim->AddEventAction(AnimEvent::SkinHideShieldFront, [this, figure] {
        if (RUzevivur::ZBAnimation* a = figure.Get()) HideShieldFront(a);
    });
}

void VizeSkin::Apply(RUzevivur::ZBAnimation* anim, bool debug) {
    auto* helmet = SlotState().Find(V::Helmet);
    if (helmet) {
        // The helmet's other parts have no visibility of their own and take the main slot's flag,
        // whichever method changed it.
        for (const std::string& slot : kHelmetParts)
            if (auto* s = SlotState().Find(slot)) s->SetHidden(helmet->Hidden());
        if (!helmet->attachment.empty()) {
            // Hair and beard are the opposite of the helmet: a visible helmet hides them, a hidden
            // one brings them back.
            for (const std::string& slot : kHairAndBeard)
                if (auto* s = SlotState().Find(slot)) s->SetHidden(!helmet->Hidden());
            // Must follow the loop above, which has just hidden the beard. With a visible "Iron"
            // helmet the hair stays hidden, but both beard slots show again.
            const bool withBeard =
                std::any_of(HelmetsWithBeard.begin(), HelmetsWithBeard.end(),
                            [&](SetId set) { return engine::Str(set) == helmet->attachment; });
            if (withBeard)
                for (const char* slot : {V::Beard, V::BeardBack})
                    if (auto* s = SlotState().Find(slot)) s->SetHidden(false);
        } else {
            // With no helmet attached nothing covers the head, so flags left over from an earlier
            // helmet are cleared.
            for (const std::string& slot : kHairAndBeard)
                if (auto* s = SlotState().Find(slot)) s->SetHidden(false);
        }
    }
    auto* weapon = SlotState().Find(V::Weapon);
    const std::string& weaponName = weapon ? weapon->attachment : kNoWeapon;
    const bool dualWield = weaponName.starts_with(SetPart::Daggers);
    // The off hand follows the main hand for daggers and is hidden for every other weapon. So
    // hiding Weapon alone is enough to hide both daggers.
    for (const char* slot : {V::WeaponOff, V::WeaponOffClaw})
        if (auto* s = SlotState().Find(slot)) s->SetHidden(dualWield && weapon ? weapon->Hidden() : true);
    auto* shield = SlotState().Find(V::Shield);
    if (dualWield) {
        // Both hands carry the same attachment, so a change of daggers reaches the off hand here.
        if (auto* off = SlotState().Find(V::WeaponOff)) off->SetAttachment(weaponName);
        // The shield's attachment is taken away, not just its flag, so showing the Shield slot
        // later does not bring it back. The one-handed branch below restores it only while it is
        // still AttachmentNone, so a shield put on in the meantime is not overwritten.
        if (shield) shield->SetAttachment(AttachmentNone);
    } else if (weapon && IsTwoHanded()) {
        if (shield) shield->SetAttachment(AttachmentNone);
    } else if (weapon && IsOneHanded() && shield && shield->attachment == AttachmentNone) {
        // The shield worn before the weapon took both hands comes back. The raw previous field is
        // read: "" there means there was no shield (the default attachment would bring back one
        // the hero never owned).
        shield->SetAttachment(shield->previousAttachment);
    }
    if (BuildSettings::GameStore() == GameStore::Kartridge) {
        // That storefront's build has extra accessories and tattoos: always shown.
        Show(V::Tattoo);
        Show(V::Accessory);
    } else {
        // The last enumerator serves as the highest valid number, so both enums must end with
        // their largest value. The limits are worked out once, at the first call that gets here.
        static const auto lastAccessory = static_cast<long long>(engine::EnumValues<Accesory>().back());
        static const auto lastTattoo = static_cast<long long>(engine::EnumValues<Tattoo>().back());
        if (auto* s = SlotState().Find(V::Accessory))
            if (Beyond(s->attachment, lastAccessory))
                s->SetHidden(true);
        if (auto* s = SlotState().Find(V::Tattoo))
            if (Beyond(s->attachment, lastTattoo))
                s->SetHidden(true);
    }
    // Comes last so that the base skin sees the flags and attachments settled above. ApplyRaw goes
    // straight to this call and skips all those rules.
    ZBSkin::Apply(anim, debug);
}

}  // namespace AnimationArmature
