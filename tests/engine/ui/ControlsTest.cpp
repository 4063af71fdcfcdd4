#include "UiFixture.h"
#include "engine/loc/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class Controls : public UiFixture {
protected:
    void Type(const std::string& utf8) {
        h.Platform().Push([utf8](InputState& in) { in.OnText(utf8); });
        Step();
    }
    void Tap(KeyCode k, bool ctrl = false, bool shift = false) {
        if (ctrl) h.PressKey(KeyCode::LeftControl);
        if (shift) h.PressKey(KeyCode::LeftShift);
        h.PressKey(k);
        Step();
        h.ReleaseKey(k);
        if (ctrl) h.ReleaseKey(KeyCode::LeftControl);
        if (shift) h.ReleaseKey(KeyCode::LeftShift);
        Step();
    }
    InputField* MakeField() {
        RectTransform* rt = Widget(root, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 80});
        auto* field = rt->Owner().AddComponent<InputField>();
        RectTransform* label = Widget(&rt->Owner(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, 0}, false);
        auto* text = label->Owner().AddComponent<Text>();
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->EndEdit.Add([this](const std::string& s) { ended.push_back(s); });
        return field;
    }
    std::vector<std::string> ended;
};

TEST_F(Controls, InputFieldTypesEditsClampsAndEndsTheEdit) {
    InputField* f = MakeField();
    f->SetCharacterLimit(8);
    f->SetUpperCase(true);
    ClickAt({960, 540});
    ASSERT_TRUE(f->IsFocused());
    Type("élan ");
    Type("вперёд");  // only what fits the limit gets in
    EXPECT_EQ(f->GetText(), "ÉLAN ВПЕ");
    EXPECT_EQ(f->TextComponent()->GetText(), "ÉLAN ВПЕ");
    Tap(KeyCode::Backspace);
    Tap(KeyCode::Home);
    Tap(KeyCode::RightArrow, false, true);  // select the first letter
    EXPECT_EQ(f->SelectedText(), "É");
    Tap(KeyCode::C, true);
    Tap(KeyCode::End);
    Tap(KeyCode::V, true);
    EXPECT_EQ(f->GetText(), "ÉLAN ВПÉ");
    Tap(KeyCode::Return);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ÉLAN ВПÉ"});

    // Escape restores the text the edit began with; pressing elsewhere also ends an edit.
    ClickAt({960, 540});
    Tap(KeyCode::A, true);
    Type("x");
    Tap(KeyCode::Escape);
    EXPECT_EQ(f->GetText(), "ÉLAN ВПÉ");
    ClickAt({960, 540});
    Type("!");
    ClickAt({100, 100});
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended.back(), f->GetText());
}

TEST_F(Controls, QuickTapsInOneFrameEachEditTheText) {
    InputField* f = MakeField();
    ClickAt({960, 540});
    Type("abcdefghijklmnop");
    for (int i = 0; i < 11; ++i) {
        h.PressKey(KeyCode::Backspace);
        h.ReleaseKey(KeyCode::Backspace);
    }
    Step();
    EXPECT_EQ(f->GetText(), "abcde");
    for (int i = 0; i < 3; ++i) {
        h.PressKey(KeyCode::LeftArrow);
        h.ReleaseKey(KeyCode::LeftArrow);
    }
    Step();
    Type("X");
    EXPECT_EQ(f->GetText(), "abXcde");
    Tap(KeyCode::Return);
}

TEST_F(Controls, SliderFollowsThePointerAndReportsChanges) {
    RectTransform* rt = Widget(root, "Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40});
    auto* slider = rt->Owner().AddComponent<Slider>();
    RectTransform* fill = Widget(&rt->Owner(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, true);
    fill->Owner().GetComponent<Image>()->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    slider->SetRange(0, 10);
    std::vector<float> values;
    slider->ValueChanged.Add([&](float v) { values.push_back(v); });

    MoveTo({760 + 100, 540});  // a quarter along
    Press();
    EXPECT_NEAR(slider->NormalizedValue(), 0.25f, 1e-4f);
    MoveTo({760 + 300, 540});  // dragging
    MoveTo({2000, 540});       // beyond the end: clamped
    Release();
    EXPECT_NEAR(slider->Value(), 10, 1e-4f);
    EXPECT_NEAR(fill->Width(), 400, 1e-3f);
    slider->SetWholeNumbers(true);
    slider->SetNormalizedValue(0.33f);
    EXPECT_EQ(slider->Value(), 3);
    slider->SetValueWithoutNotify(5);
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(values.back(), 3);
    EXPECT_NEAR(fill->Width(), 200, 1e-3f);
}

class LocalizeTest : public UiFixture {
protected:
    LocalizeTest() {
        Paths::SetAssetsRoot(UI_TEST_ASSETS);
        Localization::Reset();
    }
    ~LocalizeTest() override { Paths::SetAssetsRoot({}); }
};

TEST_F(LocalizeTest, TranslatesWhenTheTermOrTheLanguageChanges) {
    RectTransform* rt = Widget(root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 80}, false);
    auto* text = rt->Owner().AddComponent<Text>();
    auto* loc = rt->Owner().AddComponent<Localize>();
    loc->SetTerm("Common/Max");
    EXPECT_EQ(text->GetText(), "max");
    ASSERT_TRUE(Localization::SetLanguage("Russian"));
    EXPECT_EQ(text->GetText(), "макс");
    loc->SetTerm("Interface/PopUp/Confirm");
    EXPECT_EQ(text->GetText(), "Вы уверены?");
    loc->SetTerm("Missing/Term");
    EXPECT_EQ(text->GetText(), "");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Missing/Term"));

    // Switched off, it leaves a plain text alone, even across a language change.
    loc->SetEnabled(false);
    text->SetText("Hero");
    ASSERT_TRUE(Localization::SetLanguage("English"));
    EXPECT_EQ(text->GetText(), "Hero");
    // Destroyed, it no longer listens.
    h.GetWorld().DestroyImmediate(&rt->Owner());
    EXPECT_TRUE(Localization::SetLanguage("Russian"));
}

}  // namespace
