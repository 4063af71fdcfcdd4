// The hero menu open on its stats tab over the town, a hero of level 12 with Melee and Defense
// trained, drawn by the software renderer and compared with tests/golden/heromenu/TabStats.png.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "data/XpHero.h"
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

}  // namespace
}  // namespace shell
