/*
 * Drives input fields, a slider and localized text the way a user would, then checks the resulting
 * text, selection, caret mesh and callbacks. The helpers queue input on the harness platform, and
 * the frame stepped afterwards delivers it, so expectations about input belong after a step.
 * Fields built by the shared helper report each finished edit into a list kept by the fixture. The
 * localization test works on process-wide state, the assets root and the language, which its own
 * fixture prepares before the test body runs.
 */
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
    // The modifiers go down before the key and come up after it, so a shortcut such as Ctrl+C sees
    // Ctrl held when C arrives. The second step delivers the releases, so a later Tap of the same
    // key starts from a key that is up.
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
        // The label covers most of the field, so it must not be a raycast target or it would be
        // hit in place of the field.
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->EndEdit.Add([this](const std::string& s) { ended.push_back(s); });
        return field;
    }
    std::vector<std::string> ended;
};

TEST_F(Controls, InputFieldTypesEditsClampsAndEndsTheEdit) {
    InputField* f = MakeField();
    // The limit counts characters, not UTF-8 bytes: "ÉLAN " takes 5 of the 8 and leaves 3 for
    // "ВПЕ", although the result is 12 bytes long.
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
    // Backspace had freed one place, leaving 7 characters, so the copied É just fits within the
    // limit of 8.
    Tap(KeyCode::V, true);
    EXPECT_EQ(f->GetText(), "ÉLAN ВПÉ");
    Tap(KeyCode::Return);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ÉLAN ВПÉ"});

    // Escape restores the text the edit began with; pressing elsewhere also ends an edit.
    ClickAt({960, 540});
    // Selecting everything makes the typed letter replace the whole text, which gives Escape a
    // real change to undo.
    Tap(KeyCode::A, true);
    Type("x");
    Tap(KeyCode::Escape);
    EXPECT_EQ(f->GetText(), "ÉLAN ВПÉ");
    ClickAt({960, 540});
    Type("!");
    ClickAt({100, 100});
    EXPECT_FALSE(f->IsFocused());
    // Return, Escape and the press elsewhere each raise EndEdit once, so a cancelled edit is
    // reported too, with the restored text.
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended.back(), f->GetText());
}

TEST_F(Controls, QuickTapsInOneFrameEachEditTheText) {
    InputField* f = MakeField();
    ClickAt({960, 540});
    Type("abcdefghijklmnop");
    // All 11 presses and releases are queued before one step, so the field has to handle each key
    // event and not just the keys still held at the end of the frame. 16 letters less 11 leaves 5.
    for (int i = 0; i < 11; ++i) {
        h.PressKey(KeyCode::Backspace);
        h.ReleaseKey(KeyCode::Backspace);
    }
    Step();
    EXPECT_EQ(f->GetText(), "abcde");
    // The caret moves from 5 to 2, so the X lands between b and c.
    for (int i = 0; i < 3; ++i) {
        h.PressKey(KeyCode::LeftArrow);
        h.ReleaseKey(KeyCode::LeftArrow);
    }
    Step();
    Type("X");
    EXPECT_EQ(f->GetText(), "abXcde");
    Tap(KeyCode::Return);
}

// The pixel of a caret index of the field's text (its insertion point, halfway up the line).
Vector2 CaretPixel(const InputField& f, const Canvas& canvas, size_t index) {
    const Text& t = *f.TextComponent();
    const TextLayoutResult& L = t.Layout();
    Vector2 at = L.CaretPosition(index);
    // A layout without lines has no height to read, so the font size stands in for it.
    const float line = L.lines.empty() ? static_cast<float>(t.FontSize()) : L.lines.front().height;
    // The caret position is at the top of the line and y points up, so half a line is subtracted
    // to aim at its middle.
    Vector3 world = t.GetTransform().TransformPoint({at.x, at.y - line / 2, 0});
    return canvas.CanvasToScreen(canvas.WorldToCanvas(world));
}

TEST_F(Controls, InputFieldInsertsAndErasesWhereItWasClickedAndShowsItsCaretThere) {
    InputField* f = MakeField();
    f->SetCaretColor(Color::White());
    struct Case {
        size_t at;
        const char* typed;  // nullptr: the key instead
        KeyCode key;
        const char* expected;
    };
    // Indices lie between letters: at 3 the caret stands between C and D, so Backspace takes C and
    // Delete takes D.
    const Case cases[] = {
        {0, "x", KeyCode::None, "xABCDEF"},         {3, "x", KeyCode::None, "ABCxDEF"},
        {6, "xy", KeyCode::None, "ABCDEFxy"},       {1, "é", KeyCode::None, "AéBCDEF"},
        {3, nullptr, KeyCode::Backspace, "ABDEF"}, {3, nullptr, KeyCode::Delete, "ABCEF"},
    };
    for (const Case& c : cases) {
        f->SetText("ABCDEF");
        Step();
        ClickAt(CaretPixel(*f, *canvas, c.at));
        ASSERT_TRUE(f->IsFocused());
        EXPECT_EQ(f->CaretPosition(), c.at) << c.expected;
        EXPECT_EQ(f->SelectionAnchor(), c.at) << c.expected;

        // The caret is drawn at the insertion point, in its colour, wider than a hairline.
        UiMesh mesh;
        f->Populate(mesh);
        // One quad: with nothing selected, the field's own mesh holds just the caret.
        ASSERT_EQ(mesh.vertices.size(), 4u) << c.expected;
        float x0 = 1e9f, x1 = -1e9f;
        for (const UiVertex& v : mesh.vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            EXPECT_TRUE(v.color == Color::White());
        }
        // The layout is in the label's space and the mesh in the field's, so the point goes
        // through world space before the two are compared. Only x is used, hence the zero y.
        const Vector3 caretLocal = f->GetTransform().InverseTransformPoint(f->TextComponent()->GetTransform().TransformPoint(
            {f->TextComponent()->Layout().CaretPosition(c.at).x, 0, 0}));
        EXPECT_NEAR((x0 + x1) / 2, caretLocal.x, 0.5f) << c.expected;
        EXPECT_GE(x1 - x0, 2.f);

        if (c.typed) Type(c.typed);
        else Tap(c.key);
        EXPECT_EQ(f->GetText(), c.expected);
        // Ends the edit, so the next case sets its text on an unfocused field and its click begins
        // a new edit.
        Tap(KeyCode::Return);
    }
}

TEST_F(Controls, InputFieldRefusesCharactersItsFontCannotDraw) {
    InputField* f = MakeField();
    ClickAt({960, 540});
    struct Case {
        const char* typed;
        const char* kept;
    };
    // DejaVu draws Latin, Greek and Cyrillic; it has neither ideographs nor Hangul. Full-width
    // Latin letters, digits and the ideographic space (an East Asian keyboard's) become their
    // plain forms.
    const Case cases[] = {{"Ab漢字c", "Abc"}, {"Ðörð", "Ðörð"}, {"Жук", "Жук"}, {"名", ""}, {"a한b", "ab"},
                          {"ＩＶＡＲ２", "IVAR2"}, {"Ａ\u3000Ｂ", "A B"}};
    for (const Case& c : cases) {
        // Typing over a full selection replaces it even when no typed character is accepted: "名"
        // removes the "Жук" left by the case before and leaves the field empty.
        Tap(KeyCode::A, true);
        Type(c.typed);
        EXPECT_EQ(f->GetText(), c.kept) << c.typed;
    }
    Tap(KeyCode::Return);
    f->SetText("李Ivar");
    EXPECT_EQ(f->GetText(), "Ivar") << "set by code too";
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

    // The slider is 400 wide and centred on 960, so it runs from 760 to 1160, and 860 is a quarter
    // of the way.
    MoveTo({760 + 100, 540});  // a quarter along
    Press();
    EXPECT_NEAR(slider->NormalizedValue(), 0.25f, 1e-4f);
    MoveTo({760 + 300, 540});  // dragging
    MoveTo({2000, 540});       // beyond the end: clamped
    Release();
    EXPECT_NEAR(slider->Value(), 10, 1e-4f);
    EXPECT_NEAR(fill->Width(), 400, 1e-3f);
    slider->SetWholeNumbers(true);
    // 0.33 of the range 0 to 10 is 3.3, which whole numbers round to 3.
    slider->SetNormalizedValue(0.33f);
    EXPECT_EQ(slider->Value(), 3);
    slider->SetValueWithoutNotify(5);
    ASSERT_GE(values.size(), 3u);
    // The silent change to 5 moves the fill to half of 400 but adds nothing to the list, so the
    // last reported value is still 3.
    EXPECT_EQ(values.back(), 3);
    EXPECT_NEAR(fill->Width(), 200, 1e-3f);
}

class LocalizeTest : public UiFixture {
protected:
    LocalizeTest() {
        Paths::SetAssetsRoot(UI_TEST_ASSETS);
        // The language outlives a test, and the test below ends on Russian, so it is reset before
        // each one.
        Localization::Reset();
    }
    ~LocalizeTest() override { Paths::SetAssetsRoot({}); }
};

TEST_F(LocalizeTest, TranslatesWhenTheTermOrTheLanguageChanges) {
    RectTransform* rt = Widget(root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 80}, false);
    auto* text = rt->Owner().AddComponent<Text>();
    auto* loc = rt->Owner().AddComponent<Localize>();
    loc->SetTerm("Common/Max");
    // No frame is stepped in this test: a new term or language must reach the text at once.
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
    // The language must really change here, from English to Russian, for listeners to be told; a
    // subscription left behind would call into the destroyed component.
    EXPECT_TRUE(Localization::SetLanguage("Russian"));
}

}  // namespace
