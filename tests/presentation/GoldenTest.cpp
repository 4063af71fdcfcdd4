// A dressed Vize figure drawn by the software renderer with its slots filled half-way toward a
// colour by the animation wrapper, compared with tests/golden/presentation/.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

namespace golden = engine::testing::golden;

TEST(PresentationGolden, AFigureFilledHalfWay) {
    golden::Canvas canvas{640, 360};
    engine::testing::Harness h{{.frameTime = 0.05f}};
    canvas.Attach(h.Platform());
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 2.8f, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.0f);
    camera->SetBackgroundColor(engine::Color::Bytes(70, 92, 110));

    RUzevivur::ZBAnimation* figures[2];
    for (int i = 0; i < 2; ++i) {
        auto* a = engine::SceneObject::Create(i ? "Filled" : "Plain")->AddComponent<RUzevivur::ZBAnimation>();
        a->GetTransform().SetPosition({i ? 2.2f : -2.2f, 0, 0});
        a->SetFromResources(i ? "Filled" : "Plain", "fighters", "Animation/Character/Vize/Vize_SkeletonData");
        AnimationArmature::VizeSkin skin;
        skin.SetSlotState(Hero::HeroSkinDefault::Default());
        skin.SetAttachment("Weapon", "SwordIron");
        skin.Apply(a, false);
        figures[i] = a;
    }
    // The left figure keeps its looks; the right one is half red except its weapon.
    figures[1]->FillSmoothSlotsExcept(engine::Color(0.9f, 0.15f, 0.1f, 1), 0.5f, 0.2f, engine::Ease::Linear, {"Weapon"});
    h.Step(6);
    auto result =
        golden::MatchFile(canvas.Capture(), std::filesystem::path(VIZE_GOLDEN_DIR) / "presentation" / "FilledHalfWay.png");
    EXPECT_TRUE(result.matches) << result.message;
}
