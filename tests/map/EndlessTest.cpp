// The endless generator over the real stage table: the stages it draws for their index, their
// enemy levels and ids, a served stage, and the enemy pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "state/EndlessData.h"
#include "state/EndlessGenerator.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StageDataStru.h"

using Map::EnvironmentId;

namespace {

// Compares the stages the endless generator draws with a table of expected ones, then covers a
// served stage, the index limits, the shell ranks and the enemy pool. The fixture fills the stage
// table from the authored map and hands it to the generator together with the state. A test picks
// a stage by setting the state's index and then calling GetNext, which leaves the index where it
// is. The enemy level is read after that call, when it belongs to the stage just handed out. The
// rank and pool tests use no fixture.
class EndlessTest : public ::testing::Test {
protected:
    EndlessTest() {
        // The table is filled before the generator gets it. If the map cannot be instantiated
        // nothing is stored, and the check of table.Data() at the start of the first test is there
        // to report it.
        if (engine::SceneObject* root = engine::Instantiate("Map/Stages"))
            table.StoreBehaviourData(root->GetComponentsInChildren<Map::StageDataBehaviour>(true));
        generator.Init(state, table);
    }

    /// The waves of a stage as "A B / C", in draw order.
    static std::string Waves(const Map::StageDataStru& stage) {
        std::string text;
        for (const Map::CombatWave& wave : stage.Waves()) {
            // A slash goes in only when there is text before it, so the first wave has none. Waves
            // of {MoleMama} and {VizePirateSpear, VizeOrderPriest} give "MoleMama /
            // VizePirateSpear VizeOrderPriest", the form used in the table of expected draws.
            if (!text.empty()) text += " / ";
            for (size_t i = 0; i < wave.EnemiesString.size(); ++i)
                text += (i ? " " : "") + wave.EnemiesString[i];
        }
        return text;
    }

    // Declared first, so the harness exists before the table, the state and the generator are
    // built and is destroyed after them.
    engine::testing::Harness h;
    Map::StageData table;
    EndlessState state;
    // Declared after the state and the table it is given, so it is destroyed before them.
    EndlessGenerator generator;
};

// Stages 0 to 29 and the first two final-boss stages, as the algorithm draws them from seed index + 1
// (worked out apart from the game's code: the subtractive generator and the draws in order).
struct Drawn {
    // Rows must stay in ascending order of index, because the test adds up the enemy level from
    // one row to the next and cannot go back.
    int index;
    // Compared with the enumeration's printed name, so it must match what engine::Str gives.
    const char* environment;
    bool flip, trio;
    // The whole stage in one string, in the form Waves() builds; the order of enemies within a
    // wave counts too.
    const char* waves;
} const kDrawn[] = {
    {0, "Cliff", true, true, "MoleMama / VizePirateSpear VizeOrderPriest / OrcBoss Pupsy"},
    {1, "Plain", true, false,
     "VizeAnticBlunt Turtle VizeMarisse / OrcBlunt / VizeBoneSpear GoblinSword BatBlack"},
    {2, "Ship", true, false,
     "VizePirateBoss / GoblinSpear VizeMageBlueSupport GoblinBlunt / Pupsy / WarthugSword VizeBronzeStaff"},
    {3, "Beach", true, false,
     "Trainer VizeMageBlueSupport VizeAnticBow / Gnobul / VizeBoneSpear VizeBoneStaff VizePirateIntern / "
     "VizeMageDarkGreat / VizeMageBlueThunder VizePirateSword"},
    {4, "Grotto", true, false,
     "KoboldBoss KoboldSpitter / VizeBoneGreat VizeWildlingSword / Pupsy / MoskitoBlue VizeMarisse / Golem "
     "Golem / Stumpy VizeBrannoc / VizeRogueSword"},
    {5, "Beach", true, false,
     "VizeMageDarkDaggers VizeQuillet VizeScarletBlunt / VizeRogueDaggers VizeMageDarkSpear VizeBoneSpear / "
     "VizeBronzeDaggers VizePirateBow Stumpy"},
    {6, "Cave", false, false,
     "VizeScarletSword VizeOrderPriest / WarthugSpear / FoxMountain VizeQuillet VizeScarletGreat"},
    {7, "Plain", true, false,
     "Turtle WarthugSpear KoboldSpitter / VizeMageBlueThunder VizeBronzeDaggers VizeBoneSpear / GoblinSword "
     "GoblinDaggers VizePirateBow / VizeOrderCleric"},
    {8, "Beach", false, false,
     "VizeBoneGreat Gnobul / KoboldSpitter VizeAnticStaff / VizeQuillet MoleDark VizeMageDarkGreat / "
     "VizeBronzeDaggers VizeRogueThrow Stumpy / VizeOrderKnight"},
    {9, "Ship", false, false,
     "VizePirateIntern VizePirateStaff VizePirateBoss / OrcBlunt WarthugGreat VizeBoneGreat / VizeQuillet / "
     "KoboldBoomer VizeBronzeRanger / VizeMarisse KoboldBoomer Golem / Pupsy / Mushroom"},
    {10, "HillTop", true, true,
     "FoxMountain VizeBoneGreat / Turtle Turtle VizeScarletBlunt / OrcSword OrcStaff VizeAnticBlunt"},
    {11, "MountainLow", false, true,
     "OrcSword Stumpy MoskitoBlue / FoxMountain KoboldBoomer / VizeBoneGreat VizePirateBoss"},
    {12, "Beach", true, false,
     "VizeOrderCleric VizeScarletStaff / MoleBrown / VizePirateDaggers VizeBrannoc VizeMageDarkGreat / "
     "VizeScarletSword"},
    {13, "MountainHigh", false, false,
     "VizeWildlingSpear / VizeMageBlueThunder VizeBronzeSpear / GoblinBlunt VizeBoneGreat VizePirateBow / "
     "VizeMageDarkSword VizeAnticBlunt / VizePirateIntern"},
    {14, "Grotto", false, false,
     "GoblinStaff KoboldMiner / VizeMarisse VizeOrderHighPriest VizeOrderBow / VizeScarletBlunt "
     "VizeRogueSword OrcSword / Pupsy / VizeBronzeDaggers / Turtle KoboldBoss / MoskitoBlue"},
    {15, "HillTop", true, false,
     "VizeBronzeRanger / VizeBrannoc VizeAnticStaff VizeMageBlueFire / VizeBoneGreat"},
    {16, "Beach", false, true,
     "VizeRogueSword VizeOrderKnight / VizeWildlingBow / VizeBronzeSpear VizeBrannoc"},
    {17, "Grotto", true, false,
     "MoleMama / VizeAnticBlunt OrcStaff / VizeBrannoc / GoblinSpear VizeWildlingRanger"},
    {18, "ForestMagic", false, false,
     "WarthugGreat FoxMountain / VizePirateSword Turtle / VizeBrannoc OrcStaff / KoboldBoss / "
     "VizePirateBoss"},
    {19, "MountainHigh", true, false,
     "VizeOrderSquire / VizeRogueThrow GoblinBoss FoxHill / VizeBoneStaff VizeBoneSpear VizeOrderKnight / "
     "MoleBrown / VizeScarletSword VizeMarisse / KoboldSpitter VizeAnticBlunt / Gnobul"},
    {20, "Hill", true, false,
     "VizeMarisse VizeBoneSpear FoxMountain / VizeWildlingRanger OrcGreat VizeMarisse / CrabRed "
     "VizePirateStaff"},
    {21, "Grotto", false, false, "KoboldBoomer / KoboldMiner / VizePirateSword"},
    {22, "Swamp", false, true,
     "VizeMageBlueSupport VizeScarletGreat VizeBoneGreat / VizeOrderPriest GoblinStaff / VizeRogueThrow "
     "VizePirateStaff GoblinBoss / VizeAnticGreat VizeAnticGreat"},
    {23, "Plain", false, false,
     "VizeScarletStaff / VizeOrderSquire FoxMountain / VizeOrderPriest VizeBronzeDaggers / MoskitoRed "
     "VizeBrannoc GoblinSpear / VizeQuillet"},
    {24, "Cave", true, false,
     "Stumpy GoblinBoss VizeWildlingBlunt / VizeAnticBlunt MoleMama / Golem VizeBronzeDaggers VizePirateBow "
     "/ VizeRogueThrow VizeBoneStaff VizeBoneStaff / WarthugSword VizeBronzeStaff / Trainer Mushroom / "
     "GoblinStaff VizePirateSpear Stumpy"},
    {25, "Cave", false, false,
     "VizeBoneSpear / MoleMama Pupsy KoboldBoomer / VizeBronzeDaggers GoblinDaggers"},
    {26, "HillTop", false, false,
     "VizePirateDaggers VizeOrderCleric OrcStaff / Stumpy BatBlack / OrcGreat GoblinSword GoblinBlunt"},
    {27, "Plain", false, false,
     "FoxHill OrcSword / VizeScarletGreat FoxHill / VizeBronzeDaggers VizeAnticGreat / VizeWildlingSpear "
     "OrcStaff"},
    {28, "PlainMeteor", true, true,
     "OrcStaff FoxMountain VizePirateIntern / VizeWildlingRanger / Trainer VizeMageBlueSupport VizeBrannoc / "
     "MoleMama VizeMageDarkDaggers / KoboldBoomer Mushroom"},
    {29, "Cliff", false, false,
     "VizeOrderBow VizePirateDaggers / VizePirateIntern VizePirateSpear OrcBoss / VizeOrderSquire OrcSword / "
     "VizeWildlingBow KoboldMiner / VizeMarisse / VizeBoneStaff VizeMageDarkSpear VizeBronzeDaggers / "
     "VizeRogueSword GoblinSpear Golem"},
    {30, "MountainTop", false, false,
     "VizeWildlingRanger VizeAnticGreat GoblinBlunt / VizeOrderKnight / Zaze"},
    {60, "MountainTop", true, false,
     "VizePirateBow VizeAnticBlunt / VizePirateIntern VizeScarletSword / Zaze"},
};

TEST_F(EndlessTest, EachIndexGivesItsOwnStageAndTheSameOneEveryTime) {
    ASSERT_NE(table.Data(), nullptr);
    // Endless ids carry on from the story's count of fights: index s is named "Combat" followed by
    // this count + s + 1.
    const int story = table.TotalNbCombat();
    // The level of index s is one after the story's last wave, plus the waves of every stage before s.
    int level = 1 + table.TotalNbWave();
    // The first stage whose waves are not yet added to the level; it carries over from row to row.
    int expectedIndex = 0;
    for (const Drawn& d : kDrawn) {
        SCOPED_TRACE(d.index);
        // Adds the waves of each stage passed since the last row, including those without a row,
        // such as 31 to 59. The counts repeat every five stages as 3, 3, 4, 5 and 7, or 22 in all,
        // so index 5 starts 22 levels above index 0 and index 30 starts 132 above it.
        for (; expectedIndex < d.index; ++expectedIndex) level += EndlessGenerator::nbWave[expectedIndex % 5];
        state.SetStageIndex(d.index);
        // The index was set just before, and the generator reads it from the state at this call.
        std::shared_ptr<Map::StageDataStru> stage = generator.GetNext();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(engine::Str(stage->Environment()), d.environment);
        EXPECT_EQ(stage->FlipEnvironment(), d.flip);
        EXPECT_EQ(stage->BossTrio(), d.trio);
        EXPECT_EQ(Waves(*stage), d.waves);
        EXPECT_EQ(stage->NbWaves(), EndlessGenerator::nbWave[d.index % 5]);
        // Must follow GetNext, since the level reported is that of the stage handed out last.
        EXPECT_EQ(generator.GetEnemyLevel(), level);
        EXPECT_EQ(stage->Id(), "Combat" + std::to_string(story + d.index + 1));
        // Every endless stage: a boss at its end, no dialog, no story boss, Antic and no equipment.
        EXPECT_EQ(stage->Chapter(), "");
        EXPECT_TRUE(stage->Boss());
        EXPECT_TRUE(stage->Combat());
        EXPECT_FALSE(stage->StoryBoss());
        EXPECT_EQ(stage->DialogId(), "");
        EXPECT_EQ(stage->LootId(), SetId::Antic);
        EXPECT_EQ(stage->LootType(), EquipmentLoot::None);
        EXPECT_EQ(stage->LootNb(), 0);
        EXPECT_EQ(stage->TargetScene(), ScenesId::Combat);
        EXPECT_EQ(table.Get(stage->Id()), nullptr);  // never in the stage table

        // The index has not changed, so the second call has to repeat the draw. This shows that
        // the seed comes from the index alone and not from the number of calls made so far.
        std::shared_ptr<Map::StageDataStru> again = generator.GetNext();
        EXPECT_EQ(Waves(*again), Waves(*stage));
        EXPECT_EQ(again->Environment(), stage->Environment());
        EXPECT_EQ(again->Id(), stage->Id());
    }
    // Every thirtieth stage ends on the final boss alone, in MountainTop; the index 0 does not.
    state.SetStageIndex(90);
    EXPECT_EQ(generator.GetNext()->Waves().back().EnemiesString, std::vector<std::string>{"Zaze"});
    // 34 % 5 is 4, the last place of the five-stage cycle, which has seven waves. 34 is no
    // multiple of 30, so the last wave is an ordinary one.
    state.SetStageIndex(34);  // seven waves, no final boss
    const std::shared_ptr<Map::StageDataStru> seven = generator.GetNext();
    EXPECT_EQ(seven->NbWaves(), 7);
    EXPECT_NE(seven->Waves().back().EnemiesString, std::vector<std::string>{"Zaze"});
    EXPECT_NE(seven->Environment(), EnvironmentId::None);
    // Checks the expected table itself: only the rows for 30 and 60 may end on the final boss, so
    // no ordinary row can hide one.
    EXPECT_EQ(std::count_if(std::begin(kDrawn), std::end(kDrawn),
                            [](const Drawn& d) { return std::string(d.waves).ends_with("Zaze"); }),
              2);
}

TEST_F(EndlessTest, AServedStageIsFoughtOnceThenTheGeneratorDrawsAgain) {
    state.SetStageIndex(3);
    // Works on a copy of a generated stage, so it is complete in every field and can be renamed
    // without touching the generator's own.
    auto file = std::make_shared<Map::StageDataStru>(*generator.Generate(0));
    // A name the generator never makes, which tells the served stage from a drawn one.
    file->SetId("FromFile");
    generator.Serve(file, 12);
    // The served level counts as soon as the stage is handed in, even before GetNext gives it out.
    EXPECT_EQ(generator.GetEnemyLevel(), 12);
    EXPECT_EQ(generator.GetNext()->Id(), "FromFile");
    EXPECT_EQ(generator.GetEnemyLevel(), 12);  // the level of the stage just handed out
    // The served stage is used up, and it did not move the index: the state still says 3, so the
    // id ends in the story's count + 4.
    EXPECT_EQ(generator.GetNext()->Id(), "Combat" + std::to_string(table.TotalNbCombat() + 4));
    // The level follows the same change, from the served 12 back to the one worked out for index
    // 3.
    EXPECT_EQ(generator.GetEnemyLevel(), generator.EnemyLevelAt(3));
}

TEST_F(EndlessTest, TheFarthestIndexKeepsItsSeedIdAndLevelsWithinRange) {
    // Seven past the last index must give the same id as the last index itself, as the next check
    // shows.
    state.SetStageIndex(EndlessData::MaxStageIndex +
                        7);  // only a cheat gets here: the generator stops at the last
    const std::shared_ptr<Map::StageDataStru> last = generator.GetNext();
    EXPECT_EQ(last->Id(), "Combat" + std::to_string(table.TotalNbCombat() + EndlessData::MaxStageIndex + 1));
    const int level = generator.GetEnemyLevel();
    // Every stage before this one adds at least three waves to the level, so the level has to
    // exceed the index.
    EXPECT_GT(level, EndlessData::MaxStageIndex);
    // Keeps room below the largest int, so that what is still added to the level during a stage
    // cannot overflow.
    EXPECT_LT(level, std::numeric_limits<int>::max() - 7 - 2);  // the last wave and a hired mercenary
    // A negative index is held at the other end: -4 gives the stage of index 0.
    state.SetStageIndex(-4);
    EXPECT_EQ(generator.GetNext()->Id(), generator.Generate(0)->Id());
}

// The shells take turns of five stages: 0 to 4 fill A, 5 to 9 fill B, 10 to 14 fill A again. A
// shell gains a rank when its five are done, so the rank of A is (index + 5) / 10 and that of B is
// index / 10, both rounded down. Index 55 gives 6 and 5, index 999 gives 100 and 99. The clamped
// rank follows the plain one up to 6 and stays there.
TEST(EndlessRanks, EachShellTypeRanksUpOnTheFifthStageOfItsShellAndTheClampedRankStopsAtSix) {
    EndlessState state;
    struct Case {
        // currStage is the place within the current five, index % 5, so 54 and 999 both give 4.
        int index, rankA, rankB, clampedA, clampedB, currStage;
        ShellType filling;
    } const cases[] = {
        {0, 0, 0, 0, 0, 0, ShellType::A},  {4, 0, 0, 0, 0, 4, ShellType::A},
        {5, 1, 0, 1, 0, 0, ShellType::B},  {9, 1, 0, 1, 0, 4, ShellType::B},
        {10, 1, 1, 1, 1, 0, ShellType::A}, {14, 1, 1, 1, 1, 4, ShellType::A},
        {15, 2, 1, 2, 1, 0, ShellType::B}, {19, 2, 1, 2, 1, 4, ShellType::B},
        {20, 2, 2, 2, 2, 0, ShellType::A}, {54, 5, 5, 5, 5, 4, ShellType::A},
        {55, 6, 5, 6, 5, 0, ShellType::B}, {60, 6, 6, 6, 6, 0, ShellType::A},
        {65, 7, 6, 6, 6, 0, ShellType::B}, {999, 100, 99, 6, 6, 4, ShellType::B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        state.SetStageIndex(c.index);
        // The second argument chooses the clamped rank. The two differ only above 6, as for A at
        // index 65, where the plain rank is 7 and the clamped one 6.
        EXPECT_EQ(state.GetRank(ShellType::A, false), c.rankA);
        EXPECT_EQ(state.GetRank(ShellType::B, false), c.rankB);
        EXPECT_EQ(state.GetRank(ShellType::A, true), c.clampedA);
        EXPECT_EQ(state.GetRank(ShellType::B, true), c.clampedB);
        EXPECT_EQ(state.CurrStage(), c.currStage);
        EXPECT_EQ(state.ShellType(), c.filling);
    }
}

TEST(EndlessData, ThePoolHoldsEveryFoeButTheFinalBossAndTheMercenariesInIdOrder) {
    const std::vector<NpcId>& pool = EndlessData::Enemies();
    ASSERT_EQ(pool.size(), 81u);
    EXPECT_EQ(pool.front(), NpcId::BatBlack);
    // Position 76 comes right before the last four entries, 77 to 80, so this check and the next
    // one together pin down the end of the pool.
    EXPECT_EQ(pool[76], NpcId::Pupsy);
    EXPECT_EQ(
        std::vector<NpcId>(pool.end() - 4, pool.end()),
        (std::vector<NpcId>{NpcId::VizeQuillet, NpcId::VizeBrannoc, NpcId::VizeMarisse, NpcId::Trainer}));
    // Each id kept out is looked up on its own, and its name is printed if it turns up in the
    // pool.
    for (NpcId left :
         {NpcId::None, NpcId::Zaze, NpcId::Zaze2, NpcId::VizeMerc1, NpcId::VizeMerc2, NpcId::VizeMerc3})
        EXPECT_EQ(std::find(pool.begin(), pool.end(), left), pool.end()) << engine::Str(left);
    // Enumeration values compare by number, so this is the order of the ids and not of their
    // names.
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
}

}  // namespace
