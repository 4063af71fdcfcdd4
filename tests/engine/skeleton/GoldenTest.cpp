// The generated Vize rig drawn by the software renderer, compared with the PNGs under
// tests/golden/skeleton/: its setup pose, and the middle of "attackMelee" in a dressed skin.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace golden = engine::testing::golden;

namespace {

class SkeletonGolden : public ::testing::Test {
protected:
    SkeletonGolden() {
        canvas.Attach(h.Platform());
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 2.8f, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(3.0f);
        camera->SetBackgroundColor(Color::Bytes(70, 92, 110));
    }
    WorldSkeleton* Figure(float x) {
        SceneObject* o = SceneObject::Create("Vize");
        o->GetTransform().SetPosition({x, 0, 0});
        auto* w = o->AddComponent<WorldSkeleton>();
        EXPECT_TRUE(w->Initialize("Animation/Character/Vize/Vize_SkeletonData"));
        w->SetSortingLayerName("fighters");
        return w;
    }
    golden::Comparison Match(const char* name) {
        return golden::MatchFile(canvas.Capture(), std::filesystem::path(VIZE_GOLDEN_DIR) / "skeleton" / name);
    }

    golden::Canvas canvas{640, 360};  // 6 world units high: 60 pixels a unit
    engine::testing::Harness h{{.frameTime = 0.05f}};
    Camera* camera = nullptr;
};

TEST_F(SkeletonGolden, VizeInItsSetupPoseAndMidAttackMelee) {
    Figure(-2.2f);  // the new hero's look: basic clothes, messy hair, a stick
    WorldSkeleton* fighter = Figure(2.2f);
    Skeleton& s = *fighter->GetSkeleton();
    // An iron knight with a sword, a shield on the back arm and a beard.
    for (const char* slot : {"Body", "Foot1", "Foot2", "Hand1", "Hand1Inside", "Hand2", "Shoulder1", "Shoulder2", "Helmet",
                             "HelmetBack", "Shield"})
        EXPECT_TRUE(s.SetAttachment(slot, "Iron")) << slot;
    s.SetAttachment("Weapon", "SwordIron");
    s.SetAttachment("WeaponClaw", "SwordIron");
    s.SetAttachment("Beard", "3");
    s.SetAttachment("Hair", "");
    s.SetAttachment("HairBack", "");
    s.FindSlot("Beard")->color = Color(0.537f, 0.408f, 0.129f);
    auto entry = fighter->GetAnimationState()->SetAnimation(0, "attackMelee", false);
    h.Step(8);  // 0.4 s of 0.9: the blow lands
    ASSERT_NEAR(entry->TrackTime(), 0.4f, 1e-4);
    auto result = Match("VizeSetupAndAttackMelee.png");
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
