// The generated Vize rig against the game's own tables, where they exist: every slot name and
// slot list of VizeArmature, the new hero's default skin, the face-part enumerations (the rig's
// attachment counts size hero creation's sliders) and every equipment piece of every set.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "ids/SetId.h"
#include "state/SetPart.h"
#include "ids/Accesory.h"
#include "ids/Beard.h"
#include "ids/Eyes.h"
#include "ids/Hair.h"
#include "state/HeroSkinDefault.h"
#include "ids/Mouth.h"
#include "ids/Tattoo.h"
#include "ids/VizeArmature.h"

using namespace engine;
using AnimationArmature::VizeArmature;

namespace {

// Loads the shipped Vize rig anew for each test. Most checks go through the skeleton made from it,
// by slot name and attachment name, the same way a skin addresses them.
class GameTables : public ::testing::Test {
protected:
    // Must stay declared before the skeleton: members are initialized in the order of declaration,
    // and the skeleton is built from this data. A read error is reported with its text but does
    // not stop the construction.
    std::shared_ptr<const SkeletonData> data = [] {
        std::string error;
        auto d = SkeletonJson::ReadFile(Paths::ResourcesRoot() / "Animation/Character/Vize/Vize_SkeletonData.json", &error);
        EXPECT_TRUE(d) << error;
        return d;
    }();
    Skeleton skeleton{data};
};

TEST_F(GameTables, EverySlotNameAndSlotListOfVizeArmatureIsASlot) {
    const std::vector<std::string> constants = {
        VizeArmature::Accessory, VizeArmature::Beard, VizeArmature::BeardBack, VizeArmature::Eyes, VizeArmature::Face,
        VizeArmature::Hair, VizeArmature::HairBack, VizeArmature::HairBack2, VizeArmature::HairAccessory,
        VizeArmature::HairTop, VizeArmature::Mouth, VizeArmature::Tattoo, VizeArmature::Body, VizeArmature::Bow,
        VizeArmature::Foot1, VizeArmature::Foot2, VizeArmature::Hand1, VizeArmature::Hand2, VizeArmature::Hand1Inside,
        VizeArmature::Helmet, VizeArmature::HelmetBack, VizeArmature::HelmetExtent, VizeArmature::HelmetExtentBack,
        VizeArmature::Shoulder1, VizeArmature::Shoulder2, VizeArmature::Shield, VizeArmature::ShieldFront,
        VizeArmature::Throw, VizeArmature::Weapon, VizeArmature::WeaponClaw, VizeArmature::WeaponOff,
        VizeArmature::WeaponOffClaw, VizeArmature::FishingRod, VizeArmature::FishingReel1, VizeArmature::FishingReel2,
        VizeArmature::FishingReel3, VizeArmature::FishingHook, VizeArmature::Arrow, VizeArmature::DummyHead,
        VizeArmature::DummyBody, VizeArmature::DummyArm1, VizeArmature::DummyArm2, VizeArmature::Instrument,
        VizeArmature::Potion, VizeArmature::FishingHookTip, VizeArmature::FishingRodTip, VizeArmature::Hand2Content,
        VizeArmature::Head};
    // A slot that is not on the rig gives a negative index, and the message then names the
    // constant at fault.
    for (const std::string& s : constants) EXPECT_GE(skeleton.FindSlotIndex(s), 0) << s;
    // Ring is only the base of a name. The slots are "Ring1" to "Ring5", counted from 1.
    for (int i = 1; i <= 5; ++i) EXPECT_GE(skeleton.FindSlotIndex(std::string(VizeArmature::Ring) + std::to_string(i)), 0);
    for (const auto* list : {&VizeArmature::FishingSkinSlots, &VizeArmature::ArmorSlotsWithPair, &VizeArmature::ArmorSlots,
                             &VizeArmature::ArmorSlotsProtecting, &VizeArmature::FaceSkin, &VizeArmature::WeaponsSlots,
                             &VizeArmature::AllHelmetAndHair, &VizeArmature::AllToHideForArmorDisplay})
        for (const std::string& s : *list) EXPECT_GE(skeleton.FindSlotIndex(s), 0) << s;
}

TEST_F(GameTables, TheNewHerosSkinShowsOnlyAttachmentsTheRigHas) {
    auto table = Hero::HeroSkinDefault::Default();
    // Pins the size of the table, so a slot that drops out of the default skin is noticed even
    // though the loop below would never visit it.
    EXPECT_EQ(table.Count(), 41u);
    for (const auto& [slot, state] : table) {
        // The slot itself must exist even when it is hidden or skipped further down, so this check
        // comes before the exceptions.
        ASSERT_GE(skeleton.FindSlotIndex(slot), 0) << slot;
        // A sourced slot shows its source's attachment; "" and "none" are hidden by the skin.
        std::string shown = state.Attachment();
        // Follows one step only: the source's own attachment is taken as it is, and a source that
        // has a source in turn is not followed further.
        if (!state.SourceSlot().empty()) shown = table.At(state.SourceSlot()).Attachment();
        if (shown.empty() || shown == "none") continue;
        // These four slots are let through without an attachment check, but they have already
        // passed the slot check above.
        if (slot == "HairBack2" || slot == "HairTop" || slot == "HairAccessory" || slot == "BeardBack") continue;  // style parts
        EXPECT_TRUE(skeleton.GetAttachment(slot, shown)) << slot << " shows " << shown;
    }
}

TEST_F(GameTables, FaceSlotsHoldEveryFacePartAndTheStorefrontExtras) {
    // Counts by slot name. A misspelt slot would hand a negative index to the count, so these
    // names have to match the rig exactly.
    auto count = [&](const char* slot) { return skeleton.AttachmentCount(skeleton.FindSlotIndex(slot)); };
    using namespace AnimationArmature;
    // Equality works in both directions: a new enumeration value without an attachment fails, and
    // so does a new attachment without a value.
    EXPECT_EQ(count("Eyes"), static_cast<int>(EnumValues<Eyes>().size()));
    EXPECT_EQ(count("Mouth"), static_cast<int>(EnumValues<Mouth>().size()));
    EXPECT_EQ(count("Hair"), static_cast<int>(EnumValues<Hair>().size()));
    EXPECT_EQ(count("Beard"), static_cast<int>(EnumValues<Beard>().size()));
    // Outside the storefront build, hero creation offers the count minus 5 accessories and minus
    // 3 tattoos: up to the last value of each enumeration.
    EXPECT_EQ(count("Accessory") - 5, static_cast<int>(Accesory::Monocle));
    // Compares with the number behind the last enumerator, not with how many there are. If that
    // number were 10, the slot would need 13 attachments.
    EXPECT_EQ(count("Tattoo") - 3, static_cast<int>(Tattoo::TattooMask));
}

// Builds each attachment name from a set and a part, so a new set fails here until the rig has all
// its pieces. The naming differs by kind of part, as the loops below show.
TEST_F(GameTables, EveryPieceOfEverySetHasItsAttachment) {
    for (SetId set : EnumValues<SetId>()) {
        const std::string s(Str(set));
        // Armour: the part is the slot, and the attachment is the bare set name.
        for (const std::string& part : SetPart::ArmorParts) EXPECT_TRUE(skeleton.GetAttachment(part, s)) << part << " " << s;
        // Melee weapons all share the slot "Weapon", so the part moves into the attachment name,
        // in the form "SwordIron".
        for (const std::string& part : SetPart::MeleeParts) EXPECT_TRUE(skeleton.GetAttachment("Weapon", part + s)) << part << s;
        // Ranged parts have a slot of their own and still repeat the part in the attachment, in
        // the form slot "Bow" with "BowBasic".
        for (const std::string& part : SetPart::RangeParts) EXPECT_TRUE(skeleton.GetAttachment(part, part + s)) << part << s;
        // Every ring must be in all five ring slots, not just in one, so each part and set is
        // looked up five times.
        for (const std::string& part : SetPart::RingsParts)
            for (int i = 1; i <= 5; ++i) EXPECT_TRUE(skeleton.GetAttachment("Ring" + std::to_string(i), part + s)) << part << s;
    }
    // Checked separately because the loops above only try names made of a part and a set.
    EXPECT_TRUE(skeleton.GetAttachment("Weapon", Hero::HeroSkinDefault::DefaultWeapon));
}

}  // namespace
