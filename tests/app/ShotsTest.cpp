// Pictures of the shell's screens for a person to look at (not a test of their pixels): with
// VIZE_SHOTS=<folder> set, the splash and the title are drawn at 1280x720 and 1920x1080 through
// SDL's software renderer and saved there. Without it the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "scenes/EscapeMenu.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "ui/ButtonShowHide.h"
#include "engine/render/GoldenImage.h"

namespace shell {
namespace {

TEST(Shots, SplashAndTitle) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        PictureWorld run(w, h);
        engine::testing::golden::Canvas& picture = run.picture;
        engine::testing::Harness& harness = run.harness;
        auto& project = engine::ProjectContext::Get();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        auto shot = [&](const std::string& name) {
            engine::testing::golden::SavePng(picture.Capture(), std::filesystem::path(folder) / (name + "-" + size + ".png"));
        };
        ASSERT_TRUE(harness.GetWorld().LoadSceneNow("Splash"));
        harness.StepSeconds(1.5f);
        shot("splash");
        harness.StepSeconds(3);
        harness.RunUntil([&] { return harness.GetWorld().ActiveSceneName() == "MainTitle"; }, 2000);
        harness.StepSeconds(1.5f);
        shot("title");
        auto* menu = project.Container().Resolve<engine::Ref<EscapeMenu>>().Get();
        menu->BtnEscapeMenu()->OnPointerDown();
        harness.StepSeconds(1);
        shot("menu");
        menu->MenuOptions()->Enable();
        harness.StepSeconds(1);
        shot("options");
        menu->MenuOptions()->Disable();
        menu->BtnEscapeMenu()->OnPointerDown();
        harness.StepSeconds(0.5f);
        // A saved game, then the placeholders.
        RUzevivur::SaveSystem::SetCurrentSlot(2);
        project.Container().Resolve<System::SaveManager*>()->Load();
        for (const char* scene : {"HeroCreation", "Town", "Map", "Training"}) {
            ASSERT_TRUE(harness.GetWorld().LoadSceneNow(scene));
            harness.StepSeconds(1);
            if (std::string(scene) == "HeroCreation") project.Container().Resolve<System::SaveManager*>()->Save();
            shot(scene);
        }
        ASSERT_TRUE(harness.GetWorld().LoadSceneNow("MainTitle"));
        harness.StepSeconds(1.5f);
        shot("title-saved");
    }
}

}  // namespace
}  // namespace shell
