// A text with an outline and a shadow, drawn by the software renderer and compared with
// tests/golden/ui/TextOutlineShadow.png.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace golden = engine::testing::golden;

namespace {

TEST(UiGolden, TextWithOutlineAndShadow) {
    golden::Canvas picture(640, 360);  // outlives the world
    engine::testing::Harness h;
    picture.Attach(h.Platform());
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::Bytes(40, 44, 60));

    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* panel = SceneObject::Create("Panel", root);
    auto* prt = panel->AddComponent<RectTransform>();
    prt->SetSizeDelta({1500, 600});
    panel->AddComponent<Image>()->SetColor(Color::Bytes(70, 90, 120));

    SceneObject* label = SceneObject::Create("Label", panel);
    auto* rt = label->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-60, -60});
    auto* text = label->AddComponent<Text>();
    text->SetText("Victory! <color=#FFD040>+120</color>\nПРИВЕТ élan");
    text->SetFontSize(120);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    auto* shadow = label->AddComponent<Shadow>();
    shadow->SetEffectDistance({10, -10});
    shadow->SetEffectColor({0, 0, 0, 0.6f});
    auto* outline = label->AddComponent<Outline>();
    outline->SetEffectDistance({5, 5});
    outline->SetEffectColor(Color::Bytes(150, 30, 30));

    h.Step();
    auto result = golden::MatchFile(picture.Capture(), VIZE_GOLDEN_DIR "/ui/TextOutlineShadow.png");
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
