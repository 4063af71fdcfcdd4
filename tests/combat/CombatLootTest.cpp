// The fight's loot, headless: drops thrown while every spawner is busy wait for one and none is
// lost; a way out is held back (everything collected at once) while pieces are on the field; the
// chest gives its loot once, and not before the tutorial's chest step.

#include <gtest/gtest.h>

#include "FightFixture.h"
#include "combat/CombatLoot.h"
#include "ui/Chest.h"
#include "presentation/Loot.h"
#include "ui/LootManager.h"
#include "state/Tutorial.h"

using namespace Combat;
using combattest::FightTest;

namespace {

class CombatLootTest : public FightTest {
public:
    void TestBody() override {}
    CombatLoot& Loot() { return *runner->Loot(); }
    resources::LootManager& Manager() { return *C().Resolve<engine::Ref<resources::LootManager>>().Get(); }
};

}  // namespace

TEST_F(CombatLootTest, DropsWaitForAFreeSpawnerAndAWayOutCollectsEverythingFirst) {
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    int pieces = 0;
    Loot().Dropped.Add(runner, [&](FighterEnemy&, int n) { pieces += n; });
    for (bool clickAtOnce : {false, true}) {
        SCOPED_TRACE(clickAtOnce ? "a way out clicked while drops wait" : "the drops wait, then fly");
        ASSERT_TRUE(RunUntil([&] { return Manager().PoolSize() == 0 && Loot().checkLootBeforeNavigate(); }, 10));
        pieces = 0;
        // More drops in one frame than the scene has enemy spawners.
        for (int i = 0; i < 6; ++i) Loot().LootEnemy(*Enemy(0));
        ASSERT_GT(pieces, 0);
        EXPECT_GT(Loot().Waiting(), 0u);
        EXPECT_EQ(Manager().PoolSize(), static_cast<size_t>(pieces));
        if (!clickAtOnce) {
            ASSERT_TRUE(RunUntil([&] { return Loot().Waiting() == 0; }, 10)) << "a spawner comes free";
            for (const auto* piece : W().FindObjectsOfType<resources::Loot>(true))
                if (piece->Alive()) {
                    EXPECT_TRUE(piece->Owner().ActiveInHierarchy()) << "every waiting piece was thrown";
                }
        }
        EXPECT_FALSE(Loot().checkLootBeforeNavigate()) << "pieces on the field hold the way out";
        // The click started collecting: every piece, thrown or waiting, reaches its counter.
        ASSERT_TRUE(RunUntil([&] { return Loot().Waiting() == 0 && Manager().PoolSize() == 0; }, 10));
        EXPECT_TRUE(Loot().checkLootBeforeNavigate()) << "the next click navigates";
    }
}

TEST_F(CombatLootTest, TheChestGivesItsLootOnceAndWaitsForTheTutorialsChestStep) {
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    ASSERT_TRUE(RunUntil([&] { return Manager().PoolSize() == 0; }, 10));

    ::Tutorial::SetRunning(true);
    ::Tutorial::SetStep(::Tutorial::StepBattleChest - 1);
    Loot().openChest();
    EXPECT_FALSE(Loot().ChestOpened()) << "before the tutorial's chest step";
    EXPECT_EQ(Manager().PoolSize(), 0u);

    ::Tutorial::SetStep(::Tutorial::StepBattleChest);
    Loot().openChest();
    EXPECT_TRUE(Loot().ChestOpened());
    const size_t chestLoot = Manager().PoolSize();
    EXPECT_GT(chestLoot, 0u);
    ::Tutorial::SetRunning(false);
    Loot().openChest();  // a second click on the open chest
    EXPECT_EQ(Manager().PoolSize(), chestLoot);
}
