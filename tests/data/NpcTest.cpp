// The NPC fighter table, the questions asked about an NPC id, the gallery order and the trophy
// names of the lost children.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "state/NpcOrder.h"
#include "state/NpcSkinData.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/tween/AnimationCurve.h"
#include "library/ZBDebug.h"
#include "state/Trophy.h"
#include "presentation/ResourcePath.h"
#include "ids/Accesory.h"
#include "ids/Beard.h"
#include "ids/Eyes.h"
#include "ids/Hair.h"
#include "ids/Mouth.h"
#include "ids/Tattoo.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "library/ZBSkin.h"

namespace {

using Combat::ActionId;
using Combat::Element;
using N = NpcId;

// Collects the ids whose row meets the predicate. Has is asked before Get because Get reports an
// error for an id without a row, as the None test shows. A plain function pointer is enough, as
// the lambdas passed in capture nothing.
std::set<NpcId> RowsWhere(bool (*pred)(const Combat::NpcFighterDataStru&)) {
    std::set<NpcId> out;
    for (NpcId id : engine::EnumValues<NpcId>())
        if (NpcFighterData::Has(id) && pred(NpcFighterData::Get(id))) out.insert(id);
    return out;
}

// The traits are compared as whole sets, so a row that gains a trait by mistake fails just like
// one that loses it. Anyone who adds a fighter must update the row count and each set the new row
// belongs to.
TEST(NpcFighterTable, RowsDrawnFromTheTable) {
    EXPECT_EQ(NpcFighterData::Count(), 86);
    EXPECT_FALSE(NpcFighterData::Has(N::None));

    std::set<NpcId> confused{N::Golem,      N::MoleMama, N::Mushroom,    N::GoblinBoss,
                             N::KoboldBoss, N::OrcBoss,  N::Pupsy,       N::VizePirateBoss,
                             N::Zaze,       N::Zaze2,    N::VizeMarisse, N::Trainer};
    EXPECT_EQ(RowsWhere([](auto& r) { return r.Resistance.Get(StatusId::Confused) == 1.0f; }), confused);

    std::set<NpcId> unscaled{N::Zaze,      N::Zaze2,     N::VizeQuillet, N::VizeBrannoc, N::VizeMarisse,
                             N::VizeMerc1, N::VizeMerc2, N::VizeMerc3,   N::Trainer};
    EXPECT_EQ(RowsWhere([](auto& r) { return !r.Scaled; }), unscaled);
    EXPECT_EQ(RowsWhere([](auto& r) { return r.Resistance.Get(Element::Thu) == 1.0f; }),
              (std::set<NpcId>{N::WarthugSpear, N::WarthugSword, N::WarthugGreat}));

    for (NpcId merc : {N::VizeMerc1, N::VizeMerc2, N::VizeMerc3})
        EXPECT_EQ(NpcFighterData::Get(merc).Pattern.size(), 5u) << engine::Str(merc);

    const auto& golem = NpcFighterData::Get(N::Golem);
    EXPECT_EQ(golem.Race, Race::Rock);
    // Health and Power in a row are small modifiers, not points. NpcHelper turns them into points
    // for a given level.
    EXPECT_EQ(golem.Health, 2);
    EXPECT_EQ(golem.Resistance.Get(Element::Fir), 1.0f);
    EXPECT_EQ(golem.Resistance.Get(Element::Phy), 0.0f);
    for (StatusId s : {StatusId::Poison, StatusId::Stun, StatusId::Burn, StatusId::Confused})
        EXPECT_EQ(golem.Resistance.Get(s), 1.0f);
    EXPECT_EQ(golem.Resistance.Get(StatusId::Weak), 0.0f);

    const auto& orc = NpcFighterData::Get(N::OrcGreat);
    // The pattern is an ordered list, so the comparison covers the sequence as well: one strong
    // action, then four melee attacks.
    EXPECT_EQ(orc.Pattern, (std::vector<ActionId>{ActionId::Strong, ActionId::AtkMelee, ActionId::AtkMelee,
                                                  ActionId::AtkMelee, ActionId::AtkMelee}));
    const auto& trainer = NpcFighterData::Get(N::Trainer);
    EXPECT_EQ(trainer.Race, Race::Other);
    EXPECT_EQ(trainer.Health, 3);
    EXPECT_EQ(trainer.Power, 3);
    for (NpcId id : engine::EnumValues<NpcId>())
        if (NpcFighterData::Has(id)) {
            EXPECT_EQ(NpcFighterData::Get(id).SfxAtk, SfxAtk::Fist);
        }
}

// Bad input is reported in the log and the caller still gets a usable object; nothing is thrown.
TEST(NpcFighterTable, NoneAndBadModifiersAreReported) {
    engine::LogCapture logs;
    // The reference returned for None is a row with an empty pattern, so code that walks the
    // pattern simply finds no action.
    const auto& none = NpcFighterData::Get(N::None);
    EXPECT_TRUE(none.Pattern.empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "None"));

    logs.Clear();
    // A health of 4 and a power of 0 are both reported, yet the row keeps them as given. The
    // constructor does not clamp, so a bad row goes on into the formulas with its bad numbers.
    Combat::NpcFighterDataStru row(Race::Beast, 4, 0, SfxAtk::Fist);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Invalid EnemyDataStru Health value"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Invalid EnemyDataStru Power value"));
    EXPECT_EQ(row.Health, 4);
    EXPECT_EQ(row.Power, 0);
}

TEST(NpcFighterTable, DebugCheckLogsNothing) {
    // The flag is global to the process. It is switched off again before the expectation, so it is
    // off for later tests even when this one fails.
    RUzevivur::ZBDebug::SetDebugOn(true);
    engine::LogCapture logs;
    NpcFighterData::CheckTable();
    RUzevivur::ZBDebug::SetDebugOn(false);
    // The streamed message is evaluated only on failure, when there is at least one entry for
    // front() to return.
    EXPECT_TRUE(logs.Entries().empty()) << logs.Entries().front().message;
}

// Pins the formulas at both ends: absolute values at level 1 for the modifiers 1 and 3, then the
// growth from level 99 to 100.
TEST(NpcFormulas, HealthAndPowerByLevel) {
    const auto& weak = NpcFighterData::Get(N::BatBlack);   // modifiers 1, 1
    const auto& strong = NpcFighterData::Get(N::Trainer);  // modifiers 3, 3
    EXPECT_NEAR(NpcHelper::Health(weak, 1), 7.06f, 0.01f);
    EXPECT_NEAR(NpcHelper::Health(strong, 1), 13.13f, 0.01f);
    EXPECT_NEAR(NpcHelper::Power(weak, 1), 5.59f, 0.01f);
    EXPECT_NEAR(NpcHelper::Power(strong, 1), 10.19f, 0.01f);
    for (const auto* row : {&weak, &strong}) {
        // Late in the game a level multiplies health by about 1.62 but power by only about 1.02.
        // The ratio is the same for both rows, so the modifier does not change the late growth.
        EXPECT_NEAR(NpcHelper::Health(*row, 100) / NpcHelper::Health(*row, 99), 1.62f, 0.01f);
        EXPECT_NEAR(NpcHelper::Power(*row, 100) / NpcHelper::Power(*row, 99), 1.02f, 0.005f);
    }
    // The coefficient is not the modifier itself: 2 gives 1.5.
    EXPECT_FLOAT_EQ(NpcHelper::getStatsCoef(2), 1.5f);
    // A pet has 60% of the health of a fighter with the same row and level.
    EXPECT_FLOAT_EQ(NpcHelper::HealthPet(weak, 10), NpcHelper::Health(weak, 10) * 0.6f);
}

// The radical names the family of a figure, while the description term may be wider or narrower
// than the id. VizeMerc3 drops its number and shares "Merc" with the other mercs, KoboldBoomer
// uses the text of all kobolds, but MoleDark keeps its own. MoleMama is a family of her own and
// not a Mole.
TEST(NpcWords, RadicalsTermsAndKinds) {
    struct Case {
        NpcId id;
        const char* radical;
        const char* desc;
    } cases[] = {
        {N::MoleMama, "MoleMama", "MoleMama"},
        {N::MoleDark, "Mole", "MoleDark"},
        {N::VizeOrderKnight, "Vize", "Order"},
        {N::VizeMageDarkSword, "Vize", "MageDark"},
        {N::VizeMageBlueFire, "Vize", "MageBlue"},
        {N::VizeMerc3, "Vize", "Merc"},
        {N::VizeMarisse, "Vize", "Marisse"},
        {N::KoboldBoomer, "Kobold", "Kobold"},
        {N::GoblinBoss, "Goblin", "Goblin"},
        {N::Pupsy, "Pupsy", "Pupsy"},
        {N::Zaze2, "Zaze", "Zaze2"},
        {N::Golem, "Golem", "Golem"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(NpcHelper::GetRadical(c.id), c.radical) << engine::Str(c.id);
        EXPECT_EQ(NpcHelper::GetDescTerm(c.id), std::string("Npc/Description/") + c.desc)
            << engine::Str(c.id);
    }
    // The skin attachment is what remains of the id after its radical: FoxMountain less Fox.
    EXPECT_EQ(NpcHelper::GetSkinAttachment(N::FoxMountain), "Mountain");
    EXPECT_EQ(NpcHelper::GetNameTerm(N::Golem), "Npc/Name/Golem");
    // The overload for a plain word puts the same prefix in front, so it also serves a name that
    // is passed as text.
    EXPECT_EQ(NpcHelper::GetNameTerm("Shopkeeper"), "Npc/Name/Shopkeeper");

    std::set<NpcId> mercs, pets;
    std::set<std::string> descWords;
    for (NpcId id : engine::EnumValues<NpcId>()) {
        if (NpcHelper::IsMerc(id)) mercs.insert(id);
        if (NpcHelper::IsPet(id)) pets.insert(id);
        if (NpcFighterData::Has(id)) descWords.insert(NpcHelper::GetDescTerm(id));
    }
    EXPECT_EQ(mercs, (std::set<NpcId>{N::VizeMerc1, N::VizeMerc2, N::VizeMerc3}));
    EXPECT_EQ(pets.size(), 11u);
    // MoleMama is left out of the pets even though her name begins like those of the moles.
    EXPECT_FALSE(pets.count(N::MoleMama));
    // Far fewer texts than the 86 rows, because many ids share one description.
    EXPECT_EQ(descWords.size(), 36u);
    for (NpcId id : engine::EnumValues<NpcId>()) {
        // Ids without a fighter row need no texts. Each id with a row needs both a name and a
        // description in the localization, so a new row must come with its terms.
        if (!NpcFighterData::Has(id)) continue;
        EXPECT_TRUE(engine::Localization::Has(NpcHelper::GetNameTerm(id))) << engine::Str(id);
        EXPECT_TRUE(engine::Localization::Has(NpcHelper::GetDescTerm(id))) << engine::Str(id);
    }
    EXPECT_TRUE(NpcHelper::IsVize(N::VizeQuillet));
    EXPECT_TRUE(NpcHelper::IsGreenskin(N::WarthugGreat));
    EXPECT_FALSE(NpcHelper::IsVize(N::Zaze));
}

// The suffix comes from what the figure holds in its Weapon slot, or from its phase when it is a
// figure like Zaze.
TEST(NpcWords, AnimationSuffixOfAFigure) {
    RUzevivur::Animation::ZBSkin vize, goblin, plain;
    // "SpearBronze" must yield "Spear": the material is dropped, so spears of different materials
    // can share one animation.
    vize.AddSlot("Weapon", "SpearBronze");
    goblin.AddManySlot({"Head", "Weapon"}, "Staff");
    EXPECT_EQ(NpcHelper::GetAnimSuffixForSkin(N::VizeBronzeSpear, Race::Vize, &vize), "Spear");
    EXPECT_EQ(NpcHelper::GetAnimSuffixForSkin(N::GoblinStaff, Race::GreenSkin, &goblin), "Staff");
    EXPECT_EQ(NpcHelper::GetAnimSuffixForSkin(N::Zaze, Race::Other, &plain, 2), "Phase2");
    // Without a phase argument there is no suffix. The same Zaze with phase 2 gets "Phase2".
    EXPECT_EQ(NpcHelper::GetAnimSuffixForSkin(N::Zaze, Race::Other, &plain), "");
    EXPECT_EQ(NpcHelper::GetAnimSuffixForSkin(N::FoxHill, Race::Beast, &plain, 1), "");
}

// The curve of the first call stays in use for the whole process, and a different curve passed
// later has no effect. Code that changes the curve at run time would go on seeing the old levels.
TEST(NpcWords, PetLevelKeepsItsFirstCurve) {
    const auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const auto steep = engine::AnimationCurve::Linear(0, 1, 1, 1);
    // This call has to come before the one with the other curve, since the second result is
    // compared with it.
    const int first = NpcHelper::GetPetLevel(5000, linear);
    EXPECT_GT(first, 1);
    EXPECT_EQ(NpcHelper::GetPetLevel(5000, steep), first);
    // Zero gives level 1, so levels do not start at 0.
    EXPECT_EQ(NpcHelper::GetPetLevel(0, steep), 1);
}

// The gallery must name each id except None, the three mercs and Zaze2. A new NpcId therefore
// fails here until it is put into the order.
TEST(NpcGallery, OrderHoldsEveryFoughtIdOnce) {
    const auto& list = NpcOrder::List();
    // The size matters beside the set comparison below: a set swallows duplicates, so an id listed
    // twice would show only in this count.
    EXPECT_EQ(list.size(), 82u);
    std::set<NpcId> expected;
    for (NpcId id : engine::EnumValues<NpcId>())
        if (id != N::None && !NpcHelper::IsMerc(id) && id != N::Zaze2) expected.insert(id);
    EXPECT_EQ(std::set<NpcId>(list.begin(), list.end()), expected);
    // The set comparison ignores order, so three fixed positions guard the sequence: the first,
    // the 42nd and the last.
    EXPECT_EQ(list.front(), N::MoskitoBlue);
    EXPECT_EQ(list[41], N::VizeOrderSquire);
    EXPECT_EQ(list.back(), N::Zaze);
}

// A lost child maps to one of two shared pictures, by gender. Another trophy keeps its own name,
// as Boss3 does, so the function can be called for it as well.
TEST(TrophyNames, LostChildrenByGender) {
    struct Case {
        TrophyId id;
        bool lost;
        const char* picture;
    } cases[] = {{TrophyId::LostChild2, true, "LostChildBoy"},
                 {TrophyId::LostChild15, true, "LostChildGirl"},
                 {TrophyId::LostChild16, true, "LostChildBoy"},
                 {TrophyId::Boss3, false, "Boss3"}};
    for (auto& c : cases) {
        EXPECT_EQ(Trophy::IsLostChild(c.id), c.lost) << engine::Str(c.id);
        EXPECT_EQ(Trophy::ToChildGender(c.id), c.picture);
    }
}

// Covers which ids can change skin, what a skin holds for each kind of figure, and that repeated
// lookups share one object.
TEST(NpcSkins, FamiliesVariantsAndVizeSkins) {
    struct Case {
        NpcId id;
        bool skinnable;
    } cases[] = {{N::MoleBrown, true}, {N::MoleMama, false},       {N::BatBlack, true},
                 {N::CrabRed, true},   {N::GoblinStaff, true},     {N::WarthugGreat, true},
                 {N::Golem, false},    {N::Pupsy, false},          {N::Zaze2, false},
                 {N::Trainer, false},  {N::VizeOrderKnight, false}};
    for (auto& c : cases) EXPECT_EQ(NpcSkinData::IsSkinnable(c.id), c.skinnable) << engine::Str(c.id);

    // Only None is expected to give null here. A figure with nothing to dress, such as Golem, gets
    // a skin with no slots, which can be walked without a special case.
    EXPECT_EQ(NpcSkinData::Get(N::None), nullptr);
    auto* goblin = NpcSkinData::Get(N::GoblinStaff);
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->SlotState().Count(), 16u);
    // All 16 slots of the goblin carry the same attachment name; the slot decides which piece of
    // the set is drawn.
    for (auto& [slot, state] : goblin->SlotState()) EXPECT_EQ(state.Attachment(), "Staff") << slot;
    for (NpcId id : {N::BatBlack, N::Golem, N::Zaze, N::Trainer, N::Pupsy, N::MoleMama}) {
        ASSERT_NE(NpcSkinData::Get(id), nullptr) << engine::Str(id);
        EXPECT_EQ(NpcSkinData::Get(id)->SlotState().Count(), 0u) << engine::Str(id);
    }

    int vizeSkins = 0;
    for (NpcId id : engine::EnumValues<NpcId>())
        if (dynamic_cast<AnimationArmature::VizeSkin*>(NpcSkinData::Get(id))) ++vizeSkins;
    EXPECT_EQ(vizeSkins, 50);
    // The pointer is the same on both calls, so a change made to a skin through one caller is seen
    // by the others.
    EXPECT_EQ(NpcSkinData::Get(N::VizeAnticBow), NpcSkinData::Get(N::VizeAnticBow));
    auto* intern = dynamic_cast<AnimationArmature::VizeSkin*>(NpcSkinData::Get(N::VizePirateIntern));
    ASSERT_NE(intern, nullptr);
    EXPECT_TRUE(intern->BowOnly);
}

// Loads the skeleton of each id and looks up what its skin puts in each slot. A slot takes one of
// three paths: a copy is checked through its source, a number through its group, and a name
// directly in its own slot.
TEST(NpcSkins, EveryFigureFindsItsSkeletonAndAttachments) {
    EXPECT_EQ(ResourcePath::GetSkeleton(N::VizeMerc2), "Animation/Character/Vize/Vize_SkeletonData");
    EXPECT_EQ(ResourcePath::GetSkeleton(N::FoxHill), "Animation/Character/Fox/Fox_SkeletonData");
    EXPECT_EQ(ResourcePath::GetSkeleton(N::MoleMama), "Animation/Character/MoleMama/MoleMama_SkeletonData");
    // Zaze2 has a skeleton of its own although its radical is Zaze, so the path can't be built
    // from the radical alone.
    EXPECT_EQ(ResourcePath::GetSkeleton(N::Zaze2), "Animation/Character/Zaze2/Zaze2_SkeletonData");
    // A face or hair part is a number of its enumeration. A single-slot part (eyes, mouth, tattoo,
    // accessory) must be drawn in its slot; a hair or beard style is drawn in the slots it uses
    // only (a style without a crest has no HairTop), and the skin hides the others.
    using namespace AnimationArmature;
    using V = VizeArmature;
    // Slots that share one numbering. The valid numbers run from 0 to values - 1.
    struct Group {
        std::vector<std::string> slots;
        size_t values;
    };
    const std::vector<Group> groups{
        {{V::Hair, V::HairBack, V::HairBack2, V::HairTop, V::HairAccessory}, engine::EnumValues<Hair>().size()},
        {{V::Beard, V::BeardBack}, engine::EnumValues<Beard>().size()},
        {{V::Eyes}, engine::EnumValues<Eyes>().size()},
        {{V::Mouth}, engine::EnumValues<Mouth>().size()},
        {{V::Tattoo}, engine::EnumValues<Tattoo>().size()},
        {{V::Accessory}, engine::EnumValues<Accesory>().size()},
        {{V::Face}, 1},  // the one face, tinted by the skin colour
    };
    // Count the checks made on the number and copy paths, so that the test can't pass by never
    // reaching them.
    int numbers = 0, copies = 0;
    for (NpcId id : engine::EnumValues<NpcId>()) {
        if (id == N::None) continue;
        auto rig = engine::SkeletonJson::Load(ResourcePath::GetSkeleton(id));
        ASSERT_TRUE(rig) << engine::Str(id);
        // True when at least one skin of the rig has the attachment in that slot. An unknown slot
        // has a negative index and counts as not found.
        auto has = [&](const std::string& slot, const std::string& attachment) {
            const int index = rig->FindSlotIndex(slot);
            bool found = false;
            if (index >= 0)
                for (auto& skin : rig->Skins()) found = found || skin->Find(index, attachment);
            return found;
        };
        RUzevivur::Animation::ZBSkin* npcSkin = NpcSkinData::Get(id);
        for (auto& [slot, state] : npcSkin->SlotState()) {
            const std::string& a = state.Attachment();
            // The slot must exist even if it is empty, so this stands before the skip. A misspelt
            // slot name would otherwise go unnoticed.
            ASSERT_GE(rig->FindSlotIndex(slot), 0) << engine::Str(id) << " " << slot;
            if (a.empty()) continue;
            if (!state.SourceSlot().empty()) {
                // A copied slot (a helmet's extent) shows its source's piece where the set has one.
                const auto* source = npcSkin->SlotState().Find(state.SourceSlot());
                ASSERT_NE(source, nullptr) << engine::Str(id) << " " << slot;
                // An empty source has no piece to look up, and the copy still counts.
                if (!source->Attachment().empty()) {
                    EXPECT_TRUE(has(state.SourceSlot(), source->Attachment()))
                        << engine::Str(id) << " " << state.SourceSlot() << " " << source->Attachment();
                }
                ++copies;
                continue;
            }
            // The attachment can't be empty here, so a[0] is valid. The cast is needed because
            // isdigit is undefined for negative char values.
            if (std::isdigit(static_cast<unsigned char>(a[0]))) {
                auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& gr) {
                    return std::find(gr.slots.begin(), gr.slots.end(), slot) != gr.slots.end();
                });
                // Stops before g is dereferenced. A numbered attachment is allowed only in a slot
                // that belongs to a group.
                ASSERT_NE(g, groups.end()) << engine::Str(id) << ": a number in " << slot;
                // In the Face group, with its single value, only 0 passes.
                EXPECT_LT(static_cast<size_t>(std::stoi(a)), g->values) << engine::Str(id) << " " << slot << " " << a;
                bool drawn = false;
                for (const std::string& s : g->slots) drawn = drawn || has(s, a);
                // With one slot the piece must be found in that very slot. With several it is
                // enough that one slot of the group draws the number: a hair style set on HairTop
                // passes if only HairBack has it.
                EXPECT_TRUE(g->slots.size() == 1 ? has(slot, a) : drawn) << engine::Str(id) << " " << slot << " " << a;
                ++numbers;
                continue;
            }
            EXPECT_TRUE(has(slot, a)) << engine::Str(id) << " " << slot << " " << a;
        }
    }
    // A lower bound leaves room for new NPCs, while a loop that stopped recognising numbers would
    // fall below it.
    EXPECT_GT(numbers, 250) << "the face and hair parts of the Vize NPCs";
    EXPECT_GT(copies, 0);
}

}  // namespace
