// The training's saved entries read from records that hold values out of their range: each field
// is clamped on its own and the rest of the record is kept.

#include <gtest/gtest.h>

#include "SavedGame.h"
#include "engine/testing/Harness.h"
#include "library/BuildSettings.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSystem.h"

namespace {

using engine::OrderedMap;
using RUzevivur::SaveSystem;
using System::SaveId;
using Training::MissionStateStru;

// Used for both the saved entries and the expected ones, so fields not set here hold their
// defaults on both sides of a comparison.
MissionStateStru record(int num, int curr) {
    MissionStateStru m;
    m.num = num;
    m.curr = curr;
    return m;
}

TEST(TrainingRecord, NegativeMissionFieldsAndCampLevelsOutOfRangeAreClampedOnTheirOwn) {
    engine::testing::Harness h;
    BuildSettings::SetVersion(0.882f);
    struct Case {
        int campLevel, expectedCampLevel;
    };
    // The camp levels cover far above, below zero, one past the maximum of 35, and a value in
    // range that must come back untouched.
    for (Case c : {Case{99, 35}, Case{-4, 0}, Case{36, 35}, Case{17, 17}}) {
        SCOPED_TRACE(c.campLevel);
        // Clears what the previous round wrote before a new SavedGame is built, so each case loads
        // only its own record.
        SaveSystem::ResetForTests();
        SavedGame g;
        SaveSystem::Write(SaveId::heroName, std::string("Bob"));
        SaveSystem::WriteDictionary(SaveId::missionState,
                                    OrderedMap<std::string, MissionStateStru>{{"Magic", record(-3, 5)},
                                                                              {"Range", record(7, -2)},
                                                                              {"Melee", record(12, 4)}});
        SaveSystem::Write(SaveId::trainingCampLevel, c.campLevel);
        SaveSystem::WriteDictionary(SaveId::trainingUnlocked,
                                    OrderedMap<std::string, bool>{{"None", true}, {"Melee", true}});
        // The writes must be pushed before Load. Both steps are asserted, since the checks below
        // would mean nothing without a loaded record.
        ASSERT_TRUE(SaveSystem::Push(-1));
        ASSERT_TRUE(g.manager.Load());
        // Only the negative field becomes 0; its valid neighbour survives, so (-3, 5) loads as (0,
        // 5).
        EXPECT_EQ(g.missionState.State().At("Magic"), record(0, 5));
        EXPECT_EQ(g.missionState.State().At("Range"), record(7, 0));
        EXPECT_EQ(g.missionState.State().At("Melee"), record(12, 4));
        // Agility is absent from the saved record, yet its entry must still exist after loading,
        // with zeros.
        EXPECT_EQ(g.missionState.State().At("Agility"), record(0, 0));
        EXPECT_EQ(g.trainingState.CampLevel(), c.expectedCampLevel);
        // The record says true for None, but None is never reported as unlocked here, while Melee
        // from the same record is.
        EXPECT_FALSE(g.trainingState.IsUnlocked(MainStats::None));
        EXPECT_TRUE(g.trainingState.IsUnlocked(MainStats::Melee));
    }
}

}  // namespace
