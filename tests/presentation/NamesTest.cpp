// The names shared with the skeleton data: every animation, variant list and event name the
// game plays or binds is in the generated rigs, and every slot constant is a slot of its rig.

#include <filesystem>
#include <set>

#include "PresentationFixture.h"
#include "engine/core/Resources.h"
#include "engine/skeleton/SkeletonJson.h"
#include "ids/AnimEvent.h"
#include "presentation/AnimHelper.h"
#include "presentation/AnimId.h"
#include "ids/VizeArmature.h"

using namespace presentation_test;
using AnimationArmature::BowArmature;
using AnimationArmature::EnemyArmature;

namespace {
// Gathers what the rigs on disk really contain. Animation and event names are pooled over every
// rig that loads, so a name counts as present if one rig has it, while the Vize and Bow rigs are
// also kept whole because their names are looked up on the rig itself.
struct Rigs {
    std::set<std::string> animations, events, creatureSlots;
    std::shared_ptr<const engine::SkeletonData> vize, bow;
    Rigs() {
        const auto root = engine::Paths::ResourcesRoot();
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / "Animation")) {
            // stem() drops only the last extension: "Vize_SkeletonData.json" gives
            // "Vize_SkeletonData" and is taken, while a name with a second extension after it
            // would still end in ".json" here and be skipped.
            const std::string name = file.path().stem().string();
            if (!name.ends_with("_SkeletonData")) continue;
            // Gives the form the loader is called with, relative to the resources root and without
            // extension, such as "Animation/Character/Vize/Vize_SkeletonData". generic_string()
            // keeps forward slashes on every platform, and the path comparisons below depend on
            // them.
            std::string path = std::filesystem::relative(file.path(), root).replace_extension().generic_string();
            auto d = engine::SkeletonJson::Load(path);
            // A rig that fails to load is passed over here. It shows up later, either as a null
            // vize or bow or as names that no rig holds.
            if (!d) continue;
            for (auto& a : d->Animations()) animations.insert(a->Name());
            for (auto& e : d->Events()) events.insert(e.name);
            if (path.ends_with("Vize/Vize_SkeletonData")) vize = d;
            if (path.ends_with("Bow/Bow_SkeletonData")) bow = d;
            // Slots of the hero's rig stay out of the creature set, otherwise an enemy slot
            // constant could pass merely because the hero has a slot of that name.
            if (path.find("Character/Vize") == std::string::npos)
                for (auto& s : d->Slots()) creatureSlots.insert(s.name);
        }
    }
};
}  // namespace

TEST(SkeletonNames, AnimationsEventsAndSlotsAreInTheRigs) {
    engine::testing::Harness h;
    Rigs rigs;
    // Both pointers are dereferenced further down, so the test has to stop here if either rig was
    // not found.
    ASSERT_TRUE(rigs.vize && rigs.bow);
    // Plain names, and the bases of numbered or directional variants ("attackOmnivizeMelee" + n).
    for (const char* name :
         {AnimId::ArmorDisplay, AnimId::AtkAgility, AnimId::AtkBow, AnimId::AtkBowCrit, AnimId::AtkBowCritTriple,
          AnimId::AtkBowStatus, AnimId::AtkCast, AnimId::AtkCastSuper, AnimId::AtkCastMega, AnimId::AtkLoad,
          AnimId::AtkMelee, AnimId::AtkMeleeAlt, AnimId::AtkMeleeCrit, AnimId::AtkMeleeCritAlt, AnimId::AtkMeleeQuick,
          AnimId::AtkMeleeSpe, AnimId::AtkMeleeStatus, AnimId::AtkOmnivizeMagic, AnimId::AtkOmnivizeMelee,
          AnimId::AtkOmnivizeBow, AnimId::AtkSelf, AnimId::AtkShieldBash, AnimId::AtkThrow, AnimId::AtkThrowStatus,
          AnimId::AtkThrowShowcase, AnimId::Block, AnimId::BlockDeflect, AnimId::BlockIdle, AnimId::Block360,
          AnimId::Cast, AnimId::Deny, AnimId::Die, AnimId::Dodge, AnimId::DodgeFront, AnimId::DodgeUp,
          AnimId::DodgeBack, AnimId::DodgeDown, AnimId::Drink, AnimId::Forge, AnimId::GetBlock, AnimId::GetHit,
          AnimId::GetHitAir, AnimId::GetHitWeak, AnimId::Greet, AnimId::Idle, AnimId::Idle3D, AnimId::IdleFight,
          AnimId::IdleStun, AnimId::Jump, AnimId::LoadArrow, AnimId::FishingBite, AnimId::FishingIdleOn,
          AnimId::FishingIdleOff, AnimId::FishingLoad, AnimId::FishingOut, AnimId::FishingOutCatch,
          AnimId::FishingOutLose, AnimId::FishingReel, AnimId::FishingReelStruggle, AnimId::FishingStruggle,
          AnimId::FishingCast, AnimId::PlayFlute, AnimId::Roll, AnimId::Shoot, AnimId::Special, AnimId::Talk,
          AnimId::TrainAtkCast, AnimId::TrainAtkMelee, AnimId::TrainAtkParry, AnimId::TrainCastDown,
          AnimId::TrainCastIdle, AnimId::TrainCastUp, AnimId::Walk, AnimId::OBow, AnimId::OMag, AnimId::OMel}) {
        const std::string n = name;
        // The exact lookup comes first and the scan runs only when it fails. A prefix match is
        // looser than a variant match: "idle" is also satisfied by "idleFight_Sword", so this loop
        // proves that a family of names exists, not one particular clip.
        const bool found = rigs.animations.count(n) ||
                           std::any_of(rigs.animations.begin(), rigs.animations.end(),
                                       [&](const std::string& a) { return a.starts_with(n); });
        EXPECT_TRUE(found) << n;
    }
    // Lists the hero's figures set mixes and restrictions with: on the Vize rig itself.
    std::vector<std::string> vizeLists = AnimId::WithAllMelee(AnimId::IdleFight);
    // Addresses are taken, so these functions must go on returning references to lists that
    // outlive the loop; one that returned by value would no longer compile here.
    for (const auto* list : {&AnimId::AllBlock(), &AnimId::AllAtkCast(), &AnimId::AllAtkOmni(), &AnimId::AllDodge(),
                             &AnimId::AllFishingThrow(), &AnimId::AllTrainAtkCast(), &AnimId::AllTrainAtkMelee(),
                             &AnimId::AllAtkAgility(), &AnimId::AllLoadAgility()})
        vizeLists.insert(vizeLists.end(), list->begin(), list->end());
    for (auto& [tier, order] : AnimId::OmnivizeAnimOrder()) vizeLists.insert(vizeLists.end(), order.begin(), order.end());
    // Stricter than the loop above: each full name must be on the Vize rig, with no prefix match
    // and no help from another rig.
    for (const std::string& n : vizeLists) EXPECT_NE(rigs.vize->FindAnimation(n), nullptr) << n;
    for (const char* e : AnimEvent::All) EXPECT_TRUE(rigs.events.count(e)) << e;
    // FindSlotIndex gives a negative index for an unknown slot, so 0 is already a valid answer.
    for (const char* s : BowArmature::All) EXPECT_GE(rigs.bow->FindSlotIndex(s), 0) << s;
    // An enemy slot needs to be in only one of the rigs outside the Vize folder, not in each of
    // them.
    for (const char* s : EnemyArmature::All) EXPECT_TRUE(rigs.creatureSlots.count(s)) << s;
}

TEST(AnimNames, ValuesListsAndVariants) {
    // Pins the spelling of constants whose text can't be guessed from their name: LoadArrow is
    // "load", and the "Crit" names are written "Critic".
    const std::pair<const char*, const char*> values[] = {
        {AnimId::AtkBowCritTriple, "attackBowCriticTriple"}, {AnimId::TrainAtkParry, "trainAttackParry"},
        {AnimId::Block360, "block360"}, {AnimId::Idle3D, "idle3D"}, {AnimId::AtkMeleeSpe, "attackMeleeSpecial"},
        {AnimId::LoadArrow, "load"}, {AnimId::Default, "_Default"}, {AnimId::AtkMeleeCritAlt, "attackMeleeCriticAlt"}};
    for (auto [value, expected] : values) EXPECT_STREQ(value, expected);
    // The phase list starts with the bare name itself. The melee list below does not: its first
    // entry already has a suffix, and "_Default" comes last.
    EXPECT_EQ(AnimId::WithAllPhase("idle"), (std::vector<std::string>{"idle", "idle_Phase1", "idle_Phase2"}));
    const auto melee = AnimId::WithAllMelee("idleFight");
    EXPECT_EQ(melee.size(), 7u);
    EXPECT_EQ(melee.front(), "idleFight_Sword");
    EXPECT_EQ(melee.back(), "idleFight_Default");
    EXPECT_EQ(AnimId::OmnivizeAnimOrder().at(SkillEvolution::Normal).size(), 6u);
    EXPECT_EQ(AnimId::OmnivizeAnimOrder().at(SkillEvolution::Super).size(), 8u);
    EXPECT_EQ(AnimId::OmnivizeAnimOrder().at(SkillEvolution::Mega).size(), 12u);
    // The position is checked as well as the length, because the order of this list is part of its
    // meaning.
    EXPECT_EQ(AnimId::OmnivizeAnimOrder().at(SkillEvolution::Mega)[1], "attackOmnivizeBow");
    EXPECT_EQ(AnimId::OmnivizeDmgMod().at(SkillEvolution::Super), 6);
    EXPECT_EQ(AnimId::AllTrainAtkMelee().size(), 10u);
    EXPECT_EQ(AnimId::AllTrainAtkMelee()[5], "trainAttackParry1");
}

// Walks through each step of the fallback. The Vize rig has the Spear variant, so the suffix is
// kept. The small figure has no "idle_Sword" but has "idle_Default", and for "walk" it has neither
// variant, so the base name returns. "fly" is not on the rig at all and still comes back, so a
// caller that can't be sure of the base name must check it before playing.
TEST_F(FigureTest, TrySuffixFallsBackToTheDefaultVariantThenToTheBaseName) {
    auto* a = engine::SceneObject::Create("Hero")->AddComponent<RUzevivur::ZBAnimation>();
    // The shipped rig is needed for the first case, since the small test figure has no "idleFight"
    // animation.
    a->SetFromResources("Hero", "fighters", "Animation/Character/Vize/Vize_SkeletonData");
    RUzevivur::ZBAnimation* figure = MakeFigure();
    const struct {
        RUzevivur::ZBAnimation* anim;
        const char *id, *suffix, *expected;
    } cases[] = {{a, "idleFight", "Spear", "idleFight_Spear"},
                 {figure, "idle", "Sword", "idle_Default"},
                 {figure, "walk", "Sword", "walk"},
                 {figure, "fly", "Sword", "fly"}};
    for (auto c : cases) EXPECT_EQ(RUzevivur::AnimHelper::TrySuffix(*c.anim, c.id, c.suffix), c.expected) << c.id;
}
