// The hero menu open over the town, a hero of level 12 with Melee and Defense trained, drawn by
// the software renderer and compared with tests/golden/heromenu/: the stats tab, and the inventory
// on its armour grid with a few pieces owned and worn.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "data/XpHero.h"
#include "hero/EquipmentState.h"
#include "heromenu/HeroMenu.h"
#include "persistence/SaveSystem.h"
#include "training/TrainingState.h"

namespace shell {
namespace {

TEST(HeroMenuGolden, StatsTab) {
    ResetRunState();
    {
        PictureWorld run(640, 360);
        RUzevivur::SaveSystem::Setup(4, true);
        ASSERT_TRUE(run.harness.GetWorld().LoadSceneNow("Town"));
        run.harness.Step(30);
        auto& c = engine::ProjectContext::Get().Container();
        auto& xp = *c.Resolve<resources::XpHero*>();
        xp.Increase(static_cast<float>(xp.GetTotalXpFromLevel(12)));
        auto& training = *c.Resolve<Training::TrainingState*>();
        training.Unlocked().At("Melee") = true;
        training.Unlocked().At("Defense") = true;
        HeroMenu::Instance()->Open();
        run.harness.StepSeconds(1);
        auto result = engine::testing::golden::MatchFile(run.picture.Capture(),
                                                         std::string(VIZE_GOLDEN_DIR) + "/heromenu/TabStats.png");
        EXPECT_TRUE(result.matches) << result.message;
    }
    ResetRunState();
}

TEST(HeroMenuGolden, InventoryTab) {
    ResetRunState();
    {
        PictureWorld run(640, 360);
        RUzevivur::SaveSystem::Setup(4, true);
        ASSERT_TRUE(run.harness.GetWorld().LoadSceneNow("Town"));
        run.harness.Step(30);
        auto& c = engine::ProjectContext::Get().Container();
        auto& equipment = *c.Resolve<EquipmentState*>();
        for (const char* piece : {"HelmetIron", "BodyIron", "ShieldBone", "Hand1Leather", "Shoulder1Chitin"})
            equipment.Unlock(piece, true);
        HeroMenu* menu = HeroMenu::Instance();
        menu->Open();
        menu->SetTab(1, 1, -1);
        run.harness.StepSeconds(1);
        auto result = engine::testing::golden::MatchFile(run.picture.Capture(),
                                                         std::string(VIZE_GOLDEN_DIR) + "/heromenu/TabInventory.png");
        EXPECT_TRUE(result.matches) << result.message;
    }
    ResetRunState();
}

}  // namespace
}  // namespace shell
