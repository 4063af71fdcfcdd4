// A text with an outline and a shadow, drawn by the software renderer and compared with
// tests/golden/ui/TextOutlineShadow.png; a text whose words change, drawn scaled.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace golden = engine::testing::golden;

namespace {

// The main camera over a dark blue background, and a screen canvas (returned).
SceneObject* CameraAndCanvas() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::Bytes(40, 44, 60));
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    return root;
}

TEST(UiGolden, TextWithOutlineAndShadow) {
    golden::Canvas picture(640, 360);  // outlives the world
    engine::testing::Harness h;
    picture.Attach(h.Platform());
    SceneObject* root = CameraAndCanvas();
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

// A text keeps its texture when its words change. The software renderer keeps copies of a picture
// scaled to the size it is drawn at; the new words must never be drawn from the old words' copy,
// even when the new picture has the old one's size (digits are equally wide).
TEST(UiGolden, ATextGivenNewWordsNeverShowsTheOldOnesThroughScaledCopies) {
    struct Shot {
        golden::Image image;
        bool kept = false;  // the texture object after the change is the one before it
        int widthBefore = 0, width = 0, height = 0;
    };
    auto shoot = [](const char* first, const char* then) {
        Shot shot;
        golden::Canvas picture(320, 180);
        engine::testing::Harness h;
        picture.Attach(h.Platform());
        SceneObject* root = CameraAndCanvas();
        SceneObject* label = SceneObject::Create("Label", root);
        label->AddComponent<RectTransform>()->SetSizeDelta({260, 100});
        label->GetTransform().SetLocalScale({1.1f, 1.1f, 1});  // rasterised at 1, drawn at 1.1: scaled
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(64);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText(first);
        h.Step(3);  // the scaled copy is made the second frame its size is asked for
        const Texture* before = text->GlyphTexture();
        shot.widthBefore = before ? before->Width() : 0;
        if (then) {
            text->SetText(then);
            h.Step(3);
        }
        const Texture* after = text->GlyphTexture();
        shot.kept = after && after == before;
        shot.width = after ? after->Width() : 0;
        shot.height = after ? after->Height() : 0;
        shot.image = picture.Capture();
        return shot;
    };
    const golden::Tolerance exact{0, 0};
    const Shot changed = shoot("1234", "5678");
    const Shot fresh = shoot("5678", nullptr);
    const Shot old = shoot("1234", nullptr);
    EXPECT_TRUE(changed.kept);
    EXPECT_EQ(changed.widthBefore, changed.width) << "equally wide words: the same size";
    EXPECT_EQ(changed.width, fresh.width);
    EXPECT_EQ(changed.height, fresh.height);
    EXPECT_FALSE(golden::Compare(old.image, fresh.image, exact).matches) << "the two words look different";
    auto same = golden::Compare(changed.image, fresh.image, exact);
    EXPECT_TRUE(same.matches) << same.message;

    // Words of another size take the texture too, at their own size.
    const Shot longer = shoot("12", "12345678");
    const Shot longerFresh = shoot("12345678", nullptr);
    EXPECT_TRUE(longer.kept);
    EXPECT_EQ(longer.width, longerFresh.width);
    EXPECT_EQ(longer.height, longerFresh.height);
    same = golden::Compare(longer.image, longerFresh.image, exact);
    EXPECT_TRUE(same.matches) << same.message;
}

}  // namespace
