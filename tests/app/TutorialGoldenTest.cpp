// The tutorial's forced click as the software renderer draws it, against tests/golden/app/: the
// window over the training camp's melee card and over the hero's portrait, the rest of the screen
// shaded and blocked, the hand beside the window.

#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GoldenImage.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "scenes/HeroAvatar.h"
#include "scenes/MainBase.h"
#include "ui/ZBButton.h"
#include "scenes/ScenesManager.h"
#include "ui/ForceClick.h"

namespace shell {
namespace {

using RUzevivur::UI::ForceClick;

/// The training camp's lobby drawn at 640x360 with the forced click shown on the object at `path`
/// (from the training's root), compared with the golden picture `name`.
void ForcedClickOver(const std::string& path, engine::Vector2 ForceClick::*window, const std::string& name) {
    PictureWorld run(640, 360);
    engine::testing::Harness& harness = run.harness;
    RUzevivur::SaveSystem::Setup(System::SaveManager::NbSlot, true);
    engine::World& world = harness.GetWorld();
    ASSERT_TRUE(world.LoadSceneNow("Training"));
    ASSERT_TRUE(harness.RunUntil([&] {
        return world.ActiveSceneName() == "Training" && !ScenesManager::Transitioning() &&
               MainBase::bootedFrom() == ScenesId::None && !world.IsSceneLoadPending();
    }, 2400));
    harness.StepSeconds(1.5f);
    engine::SceneObject* target = world.ActiveScene().FindRoot("MainTraining")->FindPath(path);
    ASSERT_NE(target, nullptr) << path;
    // The portrait is pointed at through its button, as the tutorial does.
    if (auto* avatar = target->GetComponent<Hero::HeroAvatar>(); avatar && avatar->Button())
        target = &avatar->Button()->Owner();
    ForceClick* fc = engine::ProjectContext::Get().Container().Resolve<engine::Ref<ForceClick>>().Get();
    ASSERT_NE(fc, nullptr);
    fc->Show(*target, fc->*window, 0);
    harness.StepSeconds(0.6f);
    auto result = engine::testing::golden::MatchFile(run.picture.Capture(),
                                                     std::string(VIZE_GOLDEN_DIR) + "/app/" + name + ".png");
    EXPECT_TRUE(result.matches) << result.message;
}

TEST(TutorialGolden, ForcedClickOverTheMeleeCard) {
    ForcedClickOver("UI/Lobby/Melee", &ForceClick::TrainingCard, "ForceClickTrainingCard");
}

TEST(TutorialGolden, ForcedClickOverTheHeroPortrait) {
    ForcedClickOver("UI/Common/HeroAvatar", &ForceClick::HeroAvatar, "ForceClickHeroAvatar");
}

}  // namespace
}  // namespace shell
