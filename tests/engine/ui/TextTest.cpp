/*
 * Checks text handling from single strings up to drawn widgets: case conversion, font lookup and
 * closing, rich text parsing, timed reveals, layout and texture reuse. The string and font tests
 * call static functions directly, and the font ones run inside a harness world because open fonts
 * and given warnings are tied to it. The reveal and layout tests build a text under the fixture's
 * canvas, then step frames, ask for a layout or draw. Visible characters are the common measure:
 * prefixes, reveal limits and layout counts all leave out tags that take effect.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/TextReveal.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// The table covers letters whose capital lies in another Unicode block, such as ÿ to Ÿ, and ß,
// which stays as it is. The invalid-byte input is split into two literals because a hex escape
// takes in every hex digit that follows, and b is one.
TEST(TextCase, UpperCasingHandlesAccentedAndCyrillicLetters) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"élan", "ÉLAN"},
        {"привет", "ПРИВЕТ"},
        {"ёжик і ї є ґ", "ЁЖИК І Ї Є Ґ"},
        {"ÿ œ ß ç ñ", "Ÿ Œ ß Ç Ñ"},
        {"ąčęėįšųūž łść", "ĄČĘĖĮŠŲŪŽ ŁŚĆ"},
        {"ÆØÅ already", "ÆØÅ ALREADY"},
        {"a1!?", "A1!?"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUpper(c.in), c.out) << c.in;
    EXPECT_EQ(ToLower("ÉLAN ПРИВЕТ Ÿ"), "élan привет ÿ");
    // Bytes that are not UTF-8 pass through untouched.
    EXPECT_EQ(ToUpper(std::string("a\xff" "b")), std::string("A\xff" "B"));
}

// The open fonts and the faces already warned about belong to the world: a new world warns again.
TEST(FontLibraryTest, AMissingFaceIsReportedOncePerWorld) {
    // Each round has its own world. A warning record that outlived the first world would make the
    // second round count 0, and one that was not kept within a world would make either round count
    // 2.
    for (int round = 0; round < 2; ++round) {
        engine::testing::Harness h;
        EXPECT_NE(FontLibrary::Get("NoSuchFace", 16, false, false), nullptr) << "the default face stands in";
        EXPECT_NE(FontLibrary::Get("NoSuchFace", 16, false, false), nullptr);
        EXPECT_EQ(h.Logs().Count(LogLevel::Warning), 1) << round;
    }
}

// Fonts belong to the scenes that ask for them: a scene change closes what the coming scene never
// asked for, keeps what it asked for on an earlier visit, and a font closed opens again when asked.
TEST(FontLibraryTest, ASceneChangeClosesTheFontsTheComingSceneNeverAskedFor) {
    engine::testing::Harness h;
    // Starts from no open fonts, so the counts below are of this test's fonts alone.
    FontLibrary::CloseAll();
    auto open = [] { return FontLibrary::OpenCount(); };
    FontLibrary::OnSceneLoaded("Town");
    ASSERT_NE(FontLibrary::Get("DejaVuSans", 20), nullptr);  // the town's load
    h.Step();

    // The return value is the number of fonts closed. The map has asked for nothing so far, so the
    // town's size 20 goes and none stay open.
    EXPECT_EQ(FontLibrary::OnSceneLoaded("Map"), 1u);
    EXPECT_EQ(open(), 0u);
    // Sizes count as separate fonts. After these two calls the map has asked for both 40 and 20,
    // while the town has asked for 20 only.
    EXPECT_NE(FontLibrary::Get("DejaVuSans", 40), nullptr);
    EXPECT_NE(FontLibrary::Get("DejaVuSans", 20), nullptr) << "closed, opened again";
    h.Step();

    EXPECT_EQ(FontLibrary::OnSceneLoaded("Town"), 1u);  // the map's own 40 goes, the shared 20 stays
    EXPECT_EQ(open(), 1u);
    h.Step();
    // The map asked for 20 on its earlier visit, so nothing closes. Its 40 stays closed until it
    // is asked for again, which is why one font is open and not two.
    EXPECT_EQ(FontLibrary::OnSceneLoaded("Map"), 0u);
    EXPECT_EQ(open(), 1u);
}

// The faces found are remembered, the missing ones are not: a face added to the folder later is
// found, and another folder is searched afresh.
TEST(FontLibraryTest, AFaceAddedLaterOrMissingFromAnotherFolderIsSeen) {
    namespace fs = std::filesystem;
    // Taken before the environment variable is set, since both copies below read their source from
    // here.
    const fs::path system = FontLibrary::Directory();
    // The process id keeps test runs that share the temporary directory apart.
    const fs::path folder = fs::temp_directory_path() / ("vize-fonts-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(system / "DejaVuSans.ttf", folder / "DejaVuSans.ttf", fs::copy_options::overwrite_existing);
    ::setenv("VIZE_FONTS", folder.c_str(), 1);
    {
        // The inner scope ends the world before the folder is removed below.
        engine::testing::Harness h;
        // Kept for comparison: equal pointers mean the same open font, so this one must match the
        // default face at the same size.
        auto* standIn = FontLibrary::Get("Late", 16, false, false);
        EXPECT_EQ(standIn, FontLibrary::Get("DejaVuSans", 16, false, false)) << "not there yet: the default";
        // The bold face is copied under the missing name, which gives a valid font file that only
        // a lookup by file name can find.
        fs::copy_file(system / "DejaVuSans-Bold.ttf", folder / "Late.ttf", fs::copy_options::overwrite_existing);
        auto* late = FontLibrary::Get("Late", 16, false, false);
        EXPECT_NE(late, nullptr);
        EXPECT_NE(late, standIn) << "added to the folder: found";
        ::unsetenv("VIZE_FONTS");  // the system folder, which has no "Late"
        // Size 18 has not been asked for before, so a font already open at 16 cannot answer and
        // the face has to be looked up in the new folder.
        EXPECT_EQ(FontLibrary::Get("Late", 18, false, false), FontLibrary::Get("DejaVuSans", 18, false, false));
    }
    fs::remove_all(folder);
}

// The four spans are "a ", a bold "b", a bold red "c" and a "d" of size 20. Closing a tag restores
// the style around it, so the last span is no longer bold.
TEST(RichTextParse, TagsStyleSpansAndBrokenTagsStayText) {
    auto spans = RichText::Parse("a <b>b<color=#ff0000>c</color></b><size=20>d</size>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "a ");
    EXPECT_TRUE(spans[1].style.bold);
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_TRUE(spans[2].style.hasColor && spans[2].style.bold);
    EXPECT_EQ(spans[2].style.color, Color::Red());
    EXPECT_EQ(spans[3].style.size, 20);
    EXPECT_FALSE(spans[3].style.bold);
    // An unknown colour, a closing tag with nothing open, an unknown tag and a lone angle bracket
    // are all kept as text. The closing colour tag stays too, because its opening one was never
    // accepted.
    EXPECT_EQ(RichText::Strip("<color=nope>x</color> </b> <q> 3 < 4"), "<color=nope>x</color> </b> <q> 3 < 4");
    EXPECT_EQ(RichText::Strip("<color=red>x</color>"), "x");
    // Characters are counted, not bytes: these six letters take twelve bytes in UTF-8.
    EXPECT_EQ(RichText::VisibleLength("<b>привет</b>"), 6u);
}

TEST(RichTextParse, PrefixesNeverCutATagAndCloseWhatIsOpen) {
    const std::string line = "a <color=red>bc</color>";
    const std::vector<std::string> want = {"", "a", "a ", "a <color=red>b</color>", "a <color=red>bc</color>"};
    // The index is the number of visible characters. At 2 the prefix is "a " with no empty colour
    // pair, and at 3 the tag is opened, one letter shown and the tag closed again.
    for (size_t n = 0; n < want.size(); ++n) EXPECT_EQ(RichText::VisiblePrefix(line, n), want[n]) << n;
    // Open tags are closed innermost first, so the nesting stays valid.
    EXPECT_EQ(RichText::VisiblePrefix("<b><i>xy</i></b>z", 1), "<b><i>x</i></b>");
}

// The reveal's incremental prefixes are the prefixes, step after step and after a restart.
TEST(RichTextParse, IncrementalPrefixesEqualThePrefixesAtEveryCount) {
    // The inputs add a stray closing tag that counts as text, an escaped tag, two-byte letters
    // before a tag that is never closed, and an empty line.
    for (const std::string& line : {std::string("a <color=red>bc</color>"), std::string("<b><i>xy</i></b>z</b>"),
                                   "Hi " + RichText::Escape("<b>Al</b>") + "!", std::string("\xD0\x9F\xD1\x80<size=40>!"),
                                   std::string()}) {
        SCOPED_TRACE(line);
        RichPrefixes prefixes(line);
        EXPECT_EQ(prefixes.Total(), RichText::VisibleLength(line));
        // Runs one past the total, so a count beyond the end is compared as well.
        for (size_t n = 0; n <= prefixes.Total() + 1; ++n) EXPECT_EQ(prefixes.At(n), RichText::VisiblePrefix(line, n)) << n;
        EXPECT_EQ(prefixes.At(1), RichText::VisiblePrefix(line, 1));  // back to the start
    }
}

TEST(RichTextParse, AnEscapedTextShowsAsTypedAndCountsEachCharacterOnce) {
    // The 13 characters are 3 for "Hi ", 9 for the tags and name shown as typed, and 1 for the
    // exclamation mark. The escaped tags open no style, so a single plain span results.
    const std::string line = "Hi " + RichText::Escape("<b>Al</b>") + "!";
    auto spans = RichText::Parse(line);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "Hi <b>Al</b>!");
    EXPECT_FALSE(spans[0].style.bold);
    EXPECT_EQ(RichText::Strip(line), "Hi <b>Al</b>!");
    EXPECT_EQ(RichText::VisibleLength(line), 13u);
    // A prefix never cuts the escape, so it is itself valid rich text.
    EXPECT_EQ(RichText::Strip(RichText::VisiblePrefix(line, 4)), "Hi <");
    EXPECT_EQ(RichText::Strip(RichText::VisiblePrefix(line, 5)), "Hi <b");
}

class Reveal : public UiFixture {
protected:
    // The text goes on an object without an Image, in a box wide enough for the short lines used
    // here.
    Text* MakeText(const std::string& name = "Line") {
        RectTransform* rt = Widget(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 200}, false);
        return rt->Owner().AddComponent<Text>();
    }
};

TEST_F(Reveal, TypesOneVisibleCharacterAtATimeAndNeverAPartialTag) {
    Text* text = MakeText();
    auto* reveal = text->Owner().AddComponent<TextReveal>();
    std::vector<std::string> steps;
    reveal->Start("a <color=red>bc</color>", 0.05f, [&](const std::string& v) { steps.push_back(v); });
    // Long frames make several characters due at once; each still comes as its own step.
    h.Platform().SetFrameTime(0.11f);
    // The listener is added after Start and still hears the completion, because that comes from a
    // later frame. Three frames of 0.11 s exceed the 0.2 s that four characters at 0.05 s need.
    int completed = 0;
    reveal->Completed.Add([&] { ++completed; });
    Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "a ", "a <color=red>b</color>", "a <color=red>bc</color>"}));
    EXPECT_EQ(completed, 1);
    // A limit of -1 means that no characters are held back. The text itself holds the full line
    // with its tags.
    EXPECT_EQ(text->MaxVisibleCharacters(), -1);
    EXPECT_EQ(text->GetText(), "a <color=red>bc</color>");
}

TEST_F(Reveal, PausesOnPunctuationResumesAndCompletesAtOnce) {
    Text* text = MakeText();
    auto* reveal = text->Owner().AddComponent<TextReveal>();
    std::vector<std::string> steps;
    // The callback pauses the reveal from inside its own step, which must stop it right there. The
    // condition holds only for the prefix "Hi, ", so playing on does not pause again.
    reveal->Start("Hi, you there.", 0.01f, [&](const std::string& v) {
        steps.push_back(v);
        if (v.ends_with(", ")) reveal->Pause();
    });
    // Far more frames than four characters need, so stopping at 4 is the pause's doing.
    Step(20);
    EXPECT_EQ(steps.back(), "Hi, ");
    EXPECT_TRUE(reveal->IsPaused());
    EXPECT_EQ(text->MaxVisibleCharacters(), 4);
    reveal->Play();
    Step(2);
    EXPECT_EQ(steps.back(), "Hi, y");  // picks up where it paused, no burst of skipped time
    // Completing delivers the whole line as one last step, and the frames after it must add none.
    reveal->Complete();
    EXPECT_EQ(steps.back(), "Hi, you there.");
    EXPECT_FALSE(reveal->IsRunning());
    size_t count = steps.size();
    Step(5);
    EXPECT_EQ(steps.size(), count);
}

class TextLayoutFixture : public UiFixture {
protected:
    Text* MakeText(Vector2 size, const std::string& s) {
        RectTransform* rt = Widget(root, "T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size, false);
        auto* t = rt->Owner().AddComponent<Text>();
        t->SetText(s);
        return t;
    }
};

TEST_F(TextLayoutFixture, WrapsAlignsTruncatesAndShrinksToFit) {
    const std::string words = "The quick brown fox jumps over the lazy dog again and again";
    Text* t = MakeText({300, 1000}, words);
    t->SetFontSize(32);
    const TextLayoutResult& wrapped = t->Layout();
    ASSERT_GT(wrapped.lines.size(), 2u);
    Rect rect = t->GetRectTransform().GetRect();
    for (const TextLine& line : wrapped.lines) EXPECT_LE(line.width, 300.5f);
    // Wrapping drops no character from the count, including the spaces where lines break.
    EXPECT_EQ(wrapped.charCount, RichText::VisibleLength(words));

    t->SetAlignment(TextAnchor::UpperRight);
    for (const TextLine& line : t->Layout().lines) EXPECT_NEAR(line.x + line.width, rect.XMax(), 0.01f);

    // A short rectangle keeps only whole lines that fit.
    t->GetRectTransform().SetSizeDelta({300, 80});
    // At size 32 the words need more than two lines, too many for a height of 80, so the layout
    // keeps the first lines and counts only their characters.
    size_t kept = t->Layout().lines.size();
    EXPECT_GE(kept, 1u);
    EXPECT_LT(t->Layout().charCount, RichText::VisibleLength(words));
    // The rectangle is read again because the resize moved its edges. With y pointing up, a line's
    // bottom is its top minus its height.
    rect = t->GetRectTransform().GetRect();
    for (const TextLine& line : t->Layout().lines) EXPECT_GE(line.top - line.height, rect.YMin() - 0.5f);

    // Best fit shrinks until everything fits.
    t->SetBestFit(true);
    // The size may now fall from 32 towards 8 until all the words fit.
    t->SetBestFitMinSize(8);
    const TextLayoutResult& fit = t->Layout();
    EXPECT_LT(fit.fontSize, 32);
    EXPECT_EQ(fit.charCount, RichText::VisibleLength(words));
    EXPECT_LE(fit.height, 80.5f);
}

TEST_F(TextLayoutFixture, UpperCaseKeepsRichTextAndColour) {
    // Upper-casing must reach the letters but not the tags, or the colour would be lost. The
    // second run keeps its leading space.
    Text* t = MakeText({600, 100}, "<color=red>élan</color> привет");
    t->SetUpperCase(true);
    const auto& runs = t->Layout().runs;
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "ÉLAN");
    EXPECT_TRUE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, " ПРИВЕТ");
}

// A text lays itself out again into the result it keeps: each layout equals a fresh one, with
// nothing left of the earlier runs, carets, colours or lines.
TEST_F(TextLayoutFixture, ALayoutBuiltOverAnEarlierOneKeepsNothingOfIt) {
    // Long, styled texts alternate with short or empty ones, so leftovers from a larger layout
    // would show in the next.
    const char* texts[] = {"<color=red>élan</color> <b>vif</b> and enough words to wrap twice over", "7", "",
                           "<size=20>big</size> small\nline", "-1234", "<i>a</i> b c d e f g h i j k l m n o p q"};
    TextSettings s;
    s.fontSize = 30;
    const Rect rect{-150, -100, 300, 200};
    // Lives outside both loops, so the best-fit round also starts over an earlier result.
    TextLayoutResult kept;
    for (bool bestFit : {false, true}) {
        s.bestFit = bestFit;
        for (const char* t : texts) {
            SCOPED_TRACE(std::string(t) + (bestFit ? " (best fit)" : ""));
            TextLayout::Build(t, s, rect, kept);
            const TextLayoutResult fresh = TextLayout::Build(t, s, rect);
            EXPECT_EQ(kept.charCount, fresh.charCount);
            EXPECT_EQ(kept.totalChars, fresh.totalChars);
            EXPECT_EQ(kept.fontSize, fresh.fontSize);
            EXPECT_EQ(kept.width, fresh.width);
            EXPECT_EQ(kept.height, fresh.height);
            // The sizes are asserted first, since the loop indexes both results by the same
            // position.
            ASSERT_EQ(kept.lines.size(), fresh.lines.size());
            for (size_t i = 0; i < kept.lines.size(); ++i) {
                EXPECT_EQ(kept.lines[i].firstChar, fresh.lines[i].firstChar);
                EXPECT_EQ(kept.lines[i].x, fresh.lines[i].x);
                EXPECT_EQ(kept.lines[i].top, fresh.lines[i].top);
            }
            ASSERT_EQ(kept.runs.size(), fresh.runs.size());
            for (size_t i = 0; i < kept.runs.size(); ++i) {
                const TextRun &a = kept.runs[i], &b = fresh.runs[i];
                EXPECT_EQ(a.text, b.text);
                EXPECT_EQ(a.caret, b.caret);
                EXPECT_EQ(a.pixelSize, b.pixelSize);
                EXPECT_EQ(a.bold, b.bold);
                EXPECT_EQ(a.italic, b.italic);
                EXPECT_EQ(a.hasColor, b.hasColor);
                EXPECT_EQ(a.color, b.color);
                EXPECT_EQ(a.x, b.x);
                EXPECT_EQ(a.top, b.top);
                EXPECT_EQ(a.line, b.line);
                EXPECT_EQ(a.firstChar, b.firstChar);
            }
        }
    }
}

TEST_F(TextLayoutFixture, TheGlyphTextureIsBuiltOnlyWhenTheTextChanges) {
    Text* t = MakeText({600, 100}, "Gold: 120");
    DrawList list;
    auto draw = [&] {
        list.Clear();
        Ui().Draw(list);
    };
    draw();
    draw();
    EXPECT_EQ(t->TextureBuilds(), 1);
    // Setting an equal string, a new colour or a new position needs no new texture, so the count
    // stays at 1.
    t->SetText("Gold: 120");
    t->SetColor(Color::Yellow());
    t->GetTransform().SetLocalPosition({10, 0, 0});
    draw();
    EXPECT_EQ(t->TextureBuilds(), 1);
    // One changed digit costs one build, however many draws follow.
    t->SetText("Gold: 125");
    draw();
    draw();
    EXPECT_EQ(t->TextureBuilds(), 2);
    // A reveal shows a prefix without building anything.
    t->SetMaxVisibleCharacters(3);
    draw();
    EXPECT_EQ(t->TextureBuilds(), 2);
}

}  // namespace
