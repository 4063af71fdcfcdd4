// The pet table and the pets owned: melodies and shared records, taming, release, the equipped
// pet, and levels from experience.
#include <gtest/gtest.h>

#include "state/XPSettings.h"
#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "state/PetData.h"
#include "state/PetState.h"

namespace {

using Pet::PetData;
using Pet::PetState;

TEST(PetTable, MelodiesAndSharedRecords) {
    PetData data;
    // Initialize fills the table and has to come before the lookups.
    data.Initialize();
    EXPECT_EQ(PetData::NbTotalPet(), 11);
    EXPECT_EQ(data.GetLongestMelody(), 6);
    ASSERT_NE(data.Get(NpcId::BatBlack), nullptr);
    EXPECT_EQ(data.Get(NpcId::BatBlack)->Melody, (std::vector<int>{3, 1, 1, 3, 2}));
    EXPECT_EQ(data.Get(NpcId::Turtle)->AvatarPos, (engine::Vector3{-85, -90, 0}));
    // The comparison is of pointers: a variant and its kind share one record, so changing it for
    // FoxMountain would change FoxHill as well.
    const std::pair<NpcId, NpcId> shared[] = {{NpcId::FoxMountain, NpcId::FoxHill},
                                              {NpcId::MoskitoRed, NpcId::MoskitoBlue},
                                              {NpcId::MoleDark, NpcId::MoleBrown}};
    for (auto [variant, kind] : shared) EXPECT_EQ(data.Get(variant), data.Get(kind)) << engine::Str(variant);
    // None and an enemy that is no pet both give null, which callers have to expect.
    EXPECT_EQ(data.Get(NpcId::None), nullptr);
    EXPECT_EQ(data.Get(NpcId::GoblinBoss), nullptr);
    for (NpcId id : PetData::PetList)
        if (id != NpcId::None) {
            ASSERT_NE(data.Get(id), nullptr) << engine::Str(id);
            EXPECT_EQ(data.Get(id)->Ability, Pet::PetAbilityId::None);
        }
}

TEST(PetStateRules, TamingReleaseAndTheEquippedPet) {
    PetState pets;
    // Twelve entries are the eleven pets and one for None, which is why NbOwned stops at 11 after
    // DebugUnlockAll.
    EXPECT_EQ(pets.State().size(), 12u);
    EXPECT_EQ(pets.NbOwned(), 0);
    EXPECT_FALSE(pets.OwnAPet());
    EXPECT_EQ(pets.Get(NpcId::Turtle).Name(), "Unnamed");
    int changes = 0, switches = 0;
    pets.Change.Add([&] { ++changes; });
    pets.PetSwitch.Add([&] { ++switches; });

    pets.Catch(NpcId::Turtle, 120);
    EXPECT_TRUE(pets.Get(NpcId::Turtle).Owned());
    EXPECT_TRUE(pets.Get(NpcId::Turtle).IsNew());
    EXPECT_EQ(pets.Get(NpcId::Turtle).TotalXp(), 120);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pets.OwnAPet());
    pets.IncreaseXp(NpcId::Turtle, 30);
    EXPECT_EQ(pets.Get(NpcId::Turtle).TotalXp(), 150);
    EXPECT_EQ(changes, 2);

    pets.SetEquipped(NpcId::Turtle);
    pets.SetEquipped(NpcId::GoblinBoss);  // no pet: None, and both events all the same
    // The Turtle was equipped just before, so an id that is no pet replaces it with None instead
    // of being ignored.
    EXPECT_EQ(pets.Equipped(), NpcId::None);
    EXPECT_EQ(switches, 2);
    // Catch and IncreaseXp raised one change each, and the two SetEquipped calls one more each: 2
    // + 2 = 4.
    EXPECT_EQ(changes, 4);

    pets.SetEquipped(NpcId::Turtle);
    pets.Remove(NpcId::Turtle);
    EXPECT_EQ(pets.Equipped(), NpcId::Turtle) << "the caller clears it";
    // Release puts the record back to its default, so experience, name and flags go with the
    // ownership.
    EXPECT_EQ(pets.Get(NpcId::Turtle), Pet::PetStateStru());
    EXPECT_EQ(changes, 5) << "a release raises nothing";

    pets.DebugUnlockAll();
    EXPECT_EQ(pets.NbOwned(), 11);
    EXPECT_FALSE(pets.Get(NpcId::None).Owned());
}

TEST(PetStateRules, LevelsFromExperienceOnThePetCurve) {
    // The harness has to exist before Instantiate, which needs a running engine to create the
    // template's object.
    engine::testing::Harness h;
    auto* settings =
        engine::Instantiate(resources::XPSettings::TemplatePath)->GetComponent<resources::XPSettings>();
    ASSERT_NE(settings, nullptr);
    const engine::AnimationCurve& curve = settings->XpNeededCurve();
    EXPECT_EQ(PetState::LevelOf(0, curve), 1);
    int previous = 1;
    for (float total : {10.f, 100.f, 1000.f, 10000.f, 100000.f}) {
        const int level = PetState::LevelOf(total, curve);
        // Two totals may fall within the same level, so the level must not drop but need not rise
        // at each step.
        EXPECT_GE(level, previous) << total;
        previous = level;
    }
    // The largest total, 100000, has to land strictly between levels 10 and 300, a loose range
    // that leaves room for tuning the curve.
    EXPECT_GT(previous, 10);
    EXPECT_LT(previous, 300);
}

}  // namespace
