// The hero-creation screen as it first appears after the title's empty slot (the fade-in over,
// the deck blurred behind the panels), drawn by the software renderer and compared with
// tests/golden/app/HeroCreation.png. With VIZE_SHOTS=<folder> set, the same road is drawn at
// 1280x720 and 1920x1080 on to the town's top bar after a level-up, for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ShellFixture.h"
#include "state/Tutorial.h"
#include "app/MainTitle.h"
#include "scenes/ScenesManager.h"
#include "state/XpHero.h"
#include "ui/ZBButton.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "ui/SaveSlot.h"

namespace shell {
namespace {

/// A new game from the title's empty slot 0, drawn into a picture of the size; `then` runs on the
/// creation screen as it first appears.
void FromTheTitle(int width, int height,
                  const std::function<void(engine::testing::Harness&, engine::testing::golden::Canvas&)>& then) {
    {
        PictureWorld run(width, height);
        engine::testing::Harness& harness = run.harness;
        RUzevivur::SaveSystem::Setup(System::SaveManager::NbSlot, true);
        engine::World& world = harness.GetWorld();
        ASSERT_TRUE(world.LoadSceneNow("MainTitle"));
        harness.Step(40);
        auto* title = world.ActiveScene().FindRoot("MainTitle")->GetComponent<System::MainTitle>();
        title->SaveSlots().at(0)->OnPointerDown();
        ASSERT_TRUE(harness.RunUntil([&] { return world.ActiveSceneName() == "HeroCreation"; }, 400));
        ASSERT_TRUE(harness.RunUntil([] { return !ScenesManager::Transitioning(); }, 400));
        harness.Step(2);
        then(harness, run.picture);
    }
}

TEST(CreationGolden, FirstAppearance) {
    FromTheTitle(640, 360, [](engine::testing::Harness&, engine::testing::golden::Canvas& picture) {
        auto result = engine::testing::golden::MatchFile(picture.Capture(),
                                                         std::string(VIZE_GOLDEN_DIR) + "/app/HeroCreation.png");
        EXPECT_TRUE(result.matches) << result.message;
    });
}

TEST(Shots, CreationAndTownTopBar) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        FromTheTitle(w, h, [&](engine::testing::Harness& harness, engine::testing::golden::Canvas& picture) {
            engine::testing::golden::SaveFrame(picture, folder, "creation");
            engine::World& world = harness.GetWorld();
            world.ActiveScene().FindRoot("MainHeroCreation")->FindPath("UI/ButtonProceed")
                ->GetComponent<RUzevivur::UI::ZBButton>()->OnPointerDown();
            harness.StepSeconds(0.15f);
            engine::testing::golden::SaveFrame(picture, folder, "creation-proceed");
            // The tutorial that Proceed begins is skipped to its end state in the town.
            ASSERT_TRUE(harness.RunUntil([] { return Tutorial::Running(); }, 120));
            engine::ProjectContext::Get().Container().Resolve<Tutorial*>()->Skip();
            ASSERT_TRUE(harness.RunUntil([&] { return world.ActiveSceneName() == "Town"; }, 400));
            ASSERT_TRUE(harness.RunUntil([] { return !ScenesManager::Transitioning(); }, 400));
            auto& xp = *engine::ProjectContext::Get().Container().Resolve<resources::XpHero*>();
            xp.Increase(static_cast<float>(xp.GetNeededForLevel()) + 1);
            harness.StepSeconds(1.5f);
            engine::testing::golden::SaveFrame(picture, folder, "town-topbar");
        });
    }
}

}  // namespace
}  // namespace shell
