// Pictures given back at scene changes come back: the game's own scenes toured twice on SDL's
// software renderer, with no idle budget (every picture a scene leaves behind is given back) and
// pictures made on the worker as in the window, through the navigator's fades. Every picture the
// frame draws after each arrival has its device copy; nothing is missing in the second tour.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "ids/ScenesId.h"
#include "library/IScenesManager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "scenes/ScenesManager.h"

namespace shell {
namespace {

TEST(ScenePictures, APictureGivenBackAtASceneChangeIsThereWhenALaterSceneOfTheTourDrawsIt) {
    PictureWorld run(480, 270);
    engine::testing::Harness& harness = run.harness;
    engine::World& world = harness.GetWorld();
    RUzevivur::SaveSystem::Setup(System::SaveManager::NbSlot, true);
    engine::RenderSystem& rs = engine::RenderSystem::Get();
    rs.SetIdleBudget(0);
    rs.SetAsyncRasterising(true);
    ASSERT_TRUE(world.LoadSceneNow("MainTitle"));
    ASSERT_TRUE(harness.RunUntil([&] { return world.ActiveSceneName() == "MainTitle" && !ScenesManager::Transitioning(); }, 600));
    auto* nav = engine::ProjectContext::Get().Container().Resolve<RUzevivur::IScenesManager<ScenesId>*>();
    ASSERT_NE(nav, nullptr);
    // What the last frame drew without a picture on the device, by path.
    auto missing = [&rs] {
        std::string out;
        for (const engine::DrawItem& item : rs.List().Items())
            if (item.texture && item.texture->Width() > 0 && !item.texture->Native()) out += item.texture->Name() + " ";
        return out;
    };
    int reloadsAfterFirstTour = 0;
    for (int tour = 0; tour < 2; ++tour) {
        for (ScenesId scene : {ScenesId::Town, ScenesId::Map, ScenesId::Town, ScenesId::Training, ScenesId::Museum,
                               ScenesId::MainTitle}) {
            SCOPED_TRACE(std::string(engine::Str(scene)) + " in tour " + std::to_string(tour + 1));
            nav->NavigateTo(scene, true, -1, -1);
            ASSERT_TRUE(harness.RunUntil(
                [&] { return world.ActiveSceneName() == engine::Str(scene) && !ScenesManager::Transitioning(); }, 900));
            harness.Step(engine::RenderSystem::kSettleFrames + 2);  // settled: what it left is given back
            EXPECT_EQ(missing(), "");
        }
        if (tour == 0) reloadsAfterFirstTour = rs.Reloads();
    }
    // The second tour found the first one's pictures given back and made them again.
    EXPECT_GT(rs.Reloads(), reloadsAfterFirstTour);
    rs.SetIdleBudget(engine::RenderSystem::kDefaultIdleBudget);
    rs.SetAsyncRasterising(false);
}

}  // namespace
}  // namespace shell
