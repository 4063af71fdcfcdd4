/*
 * Builds one skin per NPC id the first time Get is called and hands out plain pointers to it
 * afterwards. The fill runs in two passes over one map: creatures get slots from their family's
 * list, then the Vize ids are written out by hand, entry by entry. The map owns the skins, so
 * callers must not delete what they receive, and a change made through one pointer shows on every
 * figure of that id. A Vize id left out of the second pass has no skin at all, which is why a
 * debug run ends with a search for such ids.
 */
#include "state/NpcSkinData.h"

#include "state/NpcHelper.h"
#include "engine/core/Log.h"
#include "library/ZBDebug.h"
#include "state/VizeSkin.h"

using namespace AnimationArmature;
using RUzevivur::Animation::ZBSkin;

// The keys are compared with what NpcHelper::GetRadical returns, so a family must be spelled
// exactly as that radical. The lambda runs once, on the first call, and the references returned
// stay valid until the program exits.
const engine::OrderedMap<std::string, std::vector<std::string>>& NpcSkinData::CreatureSkinnable() {
    static const engine::OrderedMap<std::string, std::vector<std::string>> table = [] {
        engine::OrderedMap<std::string, std::vector<std::string>> t;
        // An empty list still makes the family skinnable: IsSkinnable asks only for the key, while
        // initialize finds no slot to fill and leaves the skin without any.
        t.Set("Bat", {});
        t.Set("Crab", {});
        t.Set("Dragoon", {});
        t.Set("Fox", {"Head", "Body", "Tail", "Foot1", "Foot2", "Hand1", "Hand2", "Ear2"});
        t.Set("Moskito", {"Head", "Wing1", "Wing2", "Body"});
        t.Set("Mole", {"Head", "Body", "Hand1", "Hand2", "Foot1", "Foot2"});
        // Goblin and Orc agree on their first twelve names except for Helmet and the beard, so the
        // lists can't be merged: Goblin has one Beard, Orc has Beard1, Beard2 and BeardBack.
        t.Set("Goblin", {"Head", "Body", "Hand1", "Hand2", "Shoulder1", "Shoulder2", "Foot1", "Foot2",
                         "Weapon", "Shield", "Hair", "HairBack", "Helmet", "Beard", "Ear", "Accessory"});
        t.Set("Orc", {"Head", "Body", "Hand1", "Hand2", "Shoulder1", "Shoulder2", "Foot1", "Foot2", "Weapon",
                      "Shield", "Hair", "HairBack", "Beard1", "Beard2", "BeardBack"});
        // No body part is listed here or for Warthug, so their variants differ only in the slots
        // named.
        t.Set("Kobold", {"Weapon", "Hair", "Beard", "Barrel"});
        t.Set("Warthug", {"Weapon", "Shield", "ShieldFront"});
        return t;
    }();
    return table;
}

// A null pointer means "not built yet", which an empty map could not express. Returning the
// pointer by reference lets initialize install the map, and the local static exists before its
// first use, whatever the start-up order of other files.
std::unique_ptr<std::map<NpcId, std::unique_ptr<ZBSkin>>>& NpcSkinData::data() {
    static std::unique_ptr<std::map<NpcId, std::unique_ptr<ZBSkin>>> table;
    return table;
}

// Looks the id up with find, not with operator[], which would insert a null skin for an unknown
// id. The pointer stays owned by the map.
ZBSkin* NpcSkinData::Get(NpcId id) {
    if (!data()) initialize();
    auto it = data()->find(id);
    return it == data()->end() ? nullptr : it->second.get();
}

// None is ruled out before its radical is asked for. A false result does not mean that there is no
// skin: a creature outside the family table still gets one without slots.
bool NpcSkinData::IsSkinnable(NpcId id) {
    return id != NpcId::None && CreatureSkinnable().ContainsKey(NpcHelper::GetRadical(id));
}

// Runs from Get while data() is null. The creature pass and the Vize pass cover separate ids,
// because the first skips whatever NpcHelper::IsVize accepts.
void NpcSkinData::initialize() {
    using N = NpcId;
    using S = SetId;
    // Installed before it is filled, so the local reference below stays good for the whole method
    // and Get no longer sees a null pointer.
    data() = std::make_unique<std::map<NpcId, std::unique_ptr<ZBSkin>>>();
    auto& table = *data();
    for (NpcId id : engine::EnumValues<NpcId>()) {
        // None never enters the map, which is what makes Get return nullptr for it.
        if (id == N::None || NpcHelper::IsVize(id)) continue;
        auto skin = std::make_unique<ZBSkin>();
        const std::string family = NpcHelper::GetRadical(id);
        // At is reached only after ContainsKey has confirmed the family. A creature without a
        // family keeps the bare skin, so Get gives it a usable object and not nullptr.
        if (CreatureSkinnable().ContainsKey(family)) {
            const std::string variant = NpcHelper::GetSkinAttachment(id);
            // Each slot receives the same attachment name. A Kobold, for instance, gets four
            // slots, Weapon, Hair, Beard and Barrel, all pointing at its one variant.
            for (const std::string& slot : CreatureSkinnable().At(family)) skin->AddSlot(slot, variant, "");
        }
        table[id] = std::move(skin);
    }
    // Creates the skin, stores it and returns it for the chained setters. The reference is taken
    // before the move because the unique_ptr is empty afterwards; the object itself does not move,
    // so the reference stays valid. Calling this twice for one id would destroy the first skin and
    // keep the second.
    auto vize = [&table](NpcId id) -> VizeSkin& {
        auto skin = std::make_unique<VizeSkin>();
        VizeSkin& ref = *skin;
        table[id] = std::move(skin);
        return ref;
    };
    // The four Antic entries differ only in their weapons. Weapon names are plain strings, so a
    // misspelling passes the compiler; "" leaves a place without a weapon.
    vize(N::VizeAnticBlunt)
        .SetArmor(S::Antic, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("BluntAntic", "", "ThrowAntic", false);
    // The last weapon argument is true on seven entries: the four whose first name is empty, and
    // three bow carriers that also name a sword.
    vize(N::VizeAnticBow)
        .SetArmor(S::Antic, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("", "BowAntic", "", true);
    vize(N::VizeAnticStaff)
        .SetArmor(S::Antic, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("StaffAntic", "", "", false);
    vize(N::VizeAnticGreat)
        .SetArmor(S::Antic, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("GreatAntic", "", "", false);
    // Bone entries share bow and throw names and change only the first weapon. Naming a bow does
    // not by itself call for a true last argument: it is false on all three.
    vize(N::VizeBoneSpear)
        .SetArmor(S::Bone, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("SpearBone", "BowBone", "ThrowBone", false);
    vize(N::VizeBoneGreat)
        .SetArmor(S::Bone, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("GreatBone", "BowBone", "ThrowBone", false);
    vize(N::VizeBoneStaff)
        .SetArmor(S::Bone, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("StaffBone", "BowBone", "ThrowBone", false);
    // The Bronze group shares head rope, full mouth and black hair; eyes, tattoo and haircut tell
    // its members apart.
    vize(N::VizeBronzeDaggers)
        .SetArmor(S::Bronze, true)
        .SetFace(Eyes::GirlNormal, Accesory::HeadRope, Tattoo::Scar, Mouth::Full)
        .SetHair(Hair::LongBraded, HairColor::Black, Beard::None)
        .SetWeapon("DaggersBronze", "", "", false);
    vize(N::VizeBronzeStaff)
        .SetArmor(S::Bronze, true)
        .SetFace(Eyes::GirlSimple, Accesory::HeadRope, Tattoo::None, Mouth::Full)
        .SetHair(Hair::Long2, HairColor::Black, Beard::None)
        .SetWeapon("StaffBronze", "", "", false);
    vize(N::VizeBronzeRanger)
        .SetArmor(S::Bronze, true)
        .SetFace(Eyes::GirlSimple, Accesory::HeadRope, Tattoo::ScarMulti, Mouth::Full)
        .SetHair(Hair::LongPony2, HairColor::Black, Beard::None)
        .SetWeapon("", "BowBronze", "ThrowBronze", true);
    // The only Bronze entry with a false armour flag, although it has hair. Across the table a
    // true flag goes only with entries whose hair is not None, but hair does not require it.
    vize(N::VizeBronzeSpear)
        .SetArmor(S::Bronze, false)
        .SetFace(Eyes::GirlSimple, Accesory::HeadRope, Tattoo::None, Mouth::Full)
        .SetHair(Hair::Long, HairColor::Black, Beard::None)
        .SetWeapon("SpearBronze", "", "", false);
    // Weapons are not derived from the armour set: this MageBlue figure carries StaffBronze, while
    // the next two carry MageBlue weapons.
    vize(N::VizeMageBlueFire)
        .SetArmor(S::MageBlue, false)
        .SetFace(Eyes::GirlNormal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("StaffBronze", "", "", false);
    vize(N::VizeMageBlueThunder)
        .SetArmor(S::MageBlue, false)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("StaffMageBlue", "", "", false);
    vize(N::VizeMageBlueSupport)
        .SetArmor(S::MageBlue, false)
        .SetFace(Eyes::GirlBig, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("SwordMageBlue", "", "", false);
    // All four MageDark entries have the same face, hair, bow and throw names, so a change to the
    // group's look must be made four times.
    vize(N::VizeMageDarkDaggers)
        .SetArmor(S::MageDark, false)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("DaggersMageDark", "BowMageDark", "ThrowMageDark", false);
    vize(N::VizeMageDarkGreat)
        .SetArmor(S::MageDark, false)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("GreatMageDark", "BowMageDark", "ThrowMageDark", false);
    vize(N::VizeMageDarkSpear)
        .SetArmor(S::MageDark, false)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("SpearMageDark", "BowMageDark", "ThrowMageDark", false);
    vize(N::VizeMageDarkSword)
        .SetArmor(S::MageDark, false)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("SwordMageDark", "BowMageDark", "ThrowMageDark", false);
    // Uses the SetArmor overload that takes six sets, for outfits mixed from several; the short
    // overload takes a single set. The argument order matters and the compiler can't check it,
    // since all six have the same type.
    vize(N::VizeOrderBow)
        .SetArmor(S::Leather, S::Leather, S::Leather, S::Leather, S::Basic, S::Basic, false)
        .SetFace(Eyes::Bad, Accesory::None, Tattoo::Scar, Mouth::None)
        .SetHair(Hair::Bowl, HairColor::Blond2, Beard::None)
        .SetWeapon("SwordIron", "BowIron", "", true);
    vize(N::VizeOrderCleric)
        .SetArmor(S::Basic, S::Iron, S::Iron, S::Basic, S::Iron, S::Iron, true)
        .SetFace(Eyes::Small, Accesory::HeadRope, Tattoo::None, Mouth::None)
        .SetHair(Hair::Bowl, HairColor::Blond2, Beard::None)
        .SetWeapon("BluntLeather", "", "", false);
    vize(N::VizeOrderKnight)
        .SetArmor(S::Iron, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("SwordIron", "", "", false);
    // Differs from plain Basic in the second place alone, which is MageBlue.
    vize(N::VizeOrderPriest)
        .SetArmor(S::Basic, S::MageBlue, S::Basic, S::Basic, S::Basic, S::Basic, true)
        .SetFace(Eyes::Small, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Old, HairColor::Grey1, Beard::Full)
        .SetWeapon("StaffAntic", "", "", false);
    // Repeats the priest's eyes, haircut and beard; the third and fourth armour places, head rope,
    // white hair and iron staff set the two apart.
    vize(N::VizeOrderHighPriest)
        .SetArmor(S::Basic, S::MageBlue, S::MageBlue, S::Iron, S::Basic, S::Basic, true)
        .SetFace(Eyes::Small, Accesory::HeadRope, Tattoo::None, Mouth::None)
        .SetHair(Hair::Old, HairColor::White, Beard::Full)
        .SetWeapon("StaffIron", "", "", false);
    vize(N::VizeOrderSquire)
        .SetArmor(S::Basic, S::Basic, S::Leather, S::Leather, S::Basic, S::Basic, true)
        .SetFace(Eyes::Sad, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Bowl, HairColor::Brown1, Beard::None)
        .SetWeapon("SwordBasic", "", "ThrowBasic", false);
    vize(N::VizePirateBoss)
        .SetArmor(S::Pirate, false)
        .SetFace(Eyes::GirlNormal, Accesory::EyePatch, Tattoo::ScarMulti, Mouth::Full)
        .SetHair(Hair::Emo, HairColor::Black, Beard::None)
        .SetWeapon("GreatPirate", "BowPirate", "", false);
    // Pirate in five places and Basic in the sixth, hence the long overload where most other
    // pirates need one set.
    vize(N::VizePirateBow)
        .SetArmor(S::Pirate, S::Pirate, S::Pirate, S::Pirate, S::Pirate, S::Basic, false)
        .SetFace(Eyes::Bad, Accesory::EyePatch, Tattoo::None, Mouth::Full)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("", "BowPirate", "", true);
    vize(N::VizePirateBlunt)
        .SetArmor(S::Pirate, true)
        .SetFace(Eyes::GirlBig, Accesory::EyePatch, Tattoo::None, Mouth::Full)
        .SetHair(Hair::Long, HairColor::Brown1, Beard::None)
        .SetWeapon("BluntPirate", "", "", false);
    vize(N::VizePirateDaggers)
        .SetArmor(S::Pirate, false)
        .SetFace(Eyes::GirlNormal, Accesory::HeadRope, Tattoo::ScarMetal, Mouth::Full)
        .SetHair(Hair::Tied, HairColor::Brown3, Beard::None)
        .SetWeapon("DaggersPirate", "", "", false);
    // One Pirate piece among five Basic ones. It is the only entry whose sole weapon is the thrown
    // one, and its last argument is true as on the other entries without a first weapon.
    vize(N::VizePirateIntern)
        .SetArmor(S::Basic, S::Basic, S::Basic, S::Pirate, S::Basic, S::Basic, true)
        .SetFace(Eyes::Sad, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Parting, HairColor::Brown2, Beard::None)
        .SetWeapon("", "", "ThrowPirate", true);
    vize(N::VizePirateStaff)
        .SetArmor(S::Pirate, false)
        .SetFace(Eyes::GirlSimple, Accesory::Glasses, Tattoo::None, Mouth::Full)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("StaffPirate", "", "", false);
    vize(N::VizePirateSpear)
        .SetArmor(S::Pirate, true)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::Scar, Mouth::None)
        .SetHair(Hair::Tied, HairColor::Brown4, Beard::Chinese)
        .SetWeapon("SpearPirate", "", "", false);
    // The only hairless entry with a beard, and the only hairless one whose colour is not Blond1.
    // Elsewhere Hair::None comes with Beard::None and Blond1.
    vize(N::VizePirateSword)
        .SetArmor(S::Pirate, false)
        .SetFace(Eyes::Small, Accesory::None, Tattoo::None, Mouth::Full)
        .SetHair(Hair::None, HairColor::Brown1, Beard::Side)
        .SetWeapon("SwordPirate", "", "", false);
    // The rogues wear Leather but carry Iron weapons; no weapon here is named after their armour.
    vize(N::VizeRogueDaggers)
        .SetArmor(S::Leather, true)
        .SetFace(Eyes::GirlNormal, Accesory::HeadRope, Tattoo::None, Mouth::None)
        .SetHair(Hair::Tied, HairColor::Blond2, Beard::None)
        .SetWeapon("DaggersIron", "", "", false);
    vize(N::VizeRogueSword)
        .SetArmor(S::Leather, true)
        .SetFace(Eyes::GirlBig, Accesory::HeadRope, Tattoo::None, Mouth::None)
        .SetHair(Hair::Messy, HairColor::Blond1, Beard::None)
        .SetWeapon("SwordIron", "", "", false);
    vize(N::VizeRogueThrow)
        .SetArmor(S::Leather, false)
        .SetFace(Eyes::GirlBig, Accesory::HeadRope, Tattoo::None, Mouth::None)
        .SetHair(Hair::Messy, HairColor::Brown1, Beard::None)
        .SetWeapon("DaggersIron", "", "ThrowIron", false);
    // The one Scarlet entry without hair, and the one with a false armour flag; the other three
    // have Red1 hair and a true flag.
    vize(N::VizeScarletBlunt)
        .SetArmor(S::RedPlate, false)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("BluntRedPlate", "", "", false);
    vize(N::VizeScarletGreat)
        .SetArmor(S::RedPlate, true)
        .SetFace(Eyes::Big, Accesory::None, Tattoo::TattooMask, Mouth::None)
        .SetHair(Hair::PonyBald1, HairColor::Red1, Beard::Full)
        .SetWeapon("GreatRedPlate", "", "", false);
    vize(N::VizeScarletStaff)
        .SetArmor(S::RedPlate, true)
        .SetFace(Eyes::Big, Accesory::HeadChain, Tattoo::TattooMask, Mouth::None)
        .SetHair(Hair::Old, HairColor::Red1, Beard::Full)
        .SetWeapon("StaffRedPlate", "", "", false);
    vize(N::VizeScarletSword)
        .SetArmor(S::RedPlate, true)
        .SetFace(Eyes::GirlBig, Accesory::HeadChain, Tattoo::Scar, Mouth::Full)
        .SetHair(Hair::Half, HairColor::Red1, Beard::None)
        .SetWeapon("SwordRedPlate", "", "", false);
    // The only mixed outfit among the Wildlings: Chitin in the first and fourth places, Leather
    // and Basic in the others. Its sword is Iron, its bow Chitin.
    vize(N::VizeWildlingBow)
        .SetArmor(S::Chitin, S::Leather, S::Leather, S::Chitin, S::Basic, S::Basic, true)
        .SetFace(Eyes::Big, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Punk2, HairColor::Red4, Beard::None)
        .SetWeapon("SwordIron", "BowChitin", "", true);
    vize(N::VizeWildlingBlunt)
        .SetArmor(S::Chitin, true)
        .SetFace(Eyes::Big, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Punk1, HairColor::Red4, Beard::None)
        .SetWeapon("BluntBasic", "", "", false);
    vize(N::VizeWildlingRanger)
        .SetArmor(S::Chitin, false)
        .SetFace(Eyes::Blind, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Punk2, HairColor::Black, Beard::None)
        .SetWeapon("SwordChitin", "BowChitin", "", true);
    vize(N::VizeWildlingSpear)
        .SetArmor(S::Chitin, true)
        .SetFace(Eyes::Small, Accesory::None, Tattoo::Scar, Mouth::None)
        .SetHair(Hair::Punk2, HairColor::Red4, Beard::None)
        .SetWeapon("SpearChitin", "", "", false);
    vize(N::VizeWildlingSword)
        .SetArmor(S::Chitin, true)
        .SetFace(Eyes::Sad, Accesory::None, Tattoo::Scar, Mouth::Full)
        .SetHair(Hair::Punk2, HairColor::Red4, Beard::None)
        .SetWeapon("SwordChitin", "", "", false);
    // The only user of the Black set, with a weapon name in all three places.
    vize(N::VizeQuillet)
        .SetArmor(S::Black, true)
        .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Messy, HairColor::Blond2, Beard::None)
        .SetWeapon("SwordBlack", "BowBlack", "ThrowBlack", false);
    vize(N::VizeBrannoc)
        .SetArmor(S::Basic, true)
        .SetFace(Eyes::Weary, Accesory::None, Tattoo::ScarMulti, Mouth::None)
        .SetHair(Hair::PonyBald1, HairColor::Green2, Beard::Mustach)
        .SetWeapon("GreatLeather", "", "ThrowBasic", false);
    // Wears the MageDark set like the four mages above, but with hair, head rope and a true armour
    // flag, and with a staff only.
    vize(N::VizeMarisse)
        .SetArmor(S::MageDark, true)
        .SetFace(Eyes::GirlSimple, Accesory::HeadRope, Tattoo::None, Mouth::Full)
        .SetHair(Hair::Long, HairColor::Black, Beard::None)
        .SetWeapon("StaffMageDark", "", "", false);
    // The gallery order leaves the mercenaries out, yet they need entries here like any other Vize
    // id.
    vize(N::VizeMerc1)
        .SetArmor(S::Leather, S::Bronze, S::Leather, S::Leather, S::Leather, S::Leather, true)
        .SetFace(Eyes::GirlNormal, Accesory::HeadRope, Tattoo::Scar, Mouth::Full)
        .SetHair(Hair::Long, HairColor::Blond1, Beard::None)
        .SetWeapon("SwordIron", "BowIron", "ThrowIron", false);
    vize(N::VizeMerc2)
        .SetArmor(S::MageBlue, false)
        .SetFace(Eyes::Sad, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::None, HairColor::Blond1, Beard::None)
        .SetWeapon("StaffIron", "", "", false);
    vize(N::VizeMerc3)
        .SetArmor(S::RedPlate, true)
        .SetFace(Eyes::Blind, Accesory::None, Tattoo::None, Mouth::Full)
        .SetHair(Hair::Punk3, HairColor::Grey2, Beard::None)
        .SetWeapon("GreatBronze", "", "", false);

    // The check below is for developers; outside debug mode the method ends here with the table
    // complete as written.
    if (!RUzevivur::ZBDebug::DebugOn()) return;
    // rfind with position 0 tests the start of the name only, so "VizeMerc1" matches and a name
    // with "Vize" further on does not. The check logs and adds nothing: Get keeps returning
    // nullptr for the reported id.
    for (NpcId id : engine::EnumValues<NpcId>())
        if (id != N::None && engine::Str(id).rfind("Vize", 0) == 0 && !table.count(id))
            engine::Log::Error("Please add " + engine::Str(id) + " into NpcSkinData.data");
}
