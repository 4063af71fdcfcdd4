// Dialog terms, the lines of a dialog, and the parsing of one line.
#include <gtest/gtest.h>


#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextCase.h"
#include "state/StageDataBehaviour.h"
#include "presentation/Music.h"
#include "state/HeroState.h"
#include "library/ZBInput.h"
#include "scenes/Dialog.h"
#include "ids/DialogId.h"
#include "scenes/DialogParser.h"

using engine::LogLevel;

namespace {

/// Terms of the test folder, restored afterwards.
class TestTerms : public ::testing::Test {
protected:
    // The root is switched before the reset, so that terms looked up afterwards come from the test
    // folder.
    TestTerms() {
        engine::Paths::SetAssetsRoot(STORY_TEST_ASSETS);
        engine::Localization::Reset();
    }
    // Only the root is restored. A test that needs the game's own texts afterwards resets the
    // localization itself, as DialogContent does.
    ~TestTerms() override { engine::Paths::SetAssetsRoot({}); }
    engine::testing::Harness h;
};

// The speaker picks the sheet: Barman has "DialogHops", VizeMerc3 falls under "DialogMerc",
// Trainer and Sailor under "DialogNpcTown", and the other speakers here under "DialogEnemy".
// "Barmanx" shows that a name merely beginning like a known one falls through to the enemies.
TEST(DialogTerms, SheetsAndTermPaths) {
    struct Case {
        const char* speaker;
        const char* dialog;
        // When false the speaker is left out of the path but still chooses the sheet: MoleBrown
        // gives "DialogEnemy/FirstSteps".
        bool speakerInTerm;
        const char* term;
    } cases[] = {
        {"Barman", "Chapter2", true, "DialogHops/Barman/Chapter2"},
        {"VizeMerc3", "Hire3Begin", true, "DialogMerc/VizeMerc3/Hire3Begin"},
        {"Trainer", "Tutorial4", true, "DialogNpcTown/Trainer/Tutorial4"},
        {"Sailor", "Intro", true, "DialogNpcTown/Sailor/Intro"},
        {"Zaze", "EndlessIntro", true, "DialogEnemy/Zaze/EndlessIntro"},
        {"GoblinBoss", "Begin", true, "DialogEnemy/GoblinBoss/Begin"},
        {"MoleBrown", "FirstSteps", false, "DialogEnemy/FirstSteps"},
        {"Barmanx", "Chat1", true, "DialogEnemy/Barmanx/Chat1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Dialog::GetTerm(c.speaker, c.dialog, c.speakerInTerm), c.term) << c.speaker;

    // Steps 1 to 8 have texts of their own; from 9 on the same loop text serves, so step 20 gives
    // "HireLoopBegin" just as step 9 does.
    const std::pair<int, const char*> hires[] = {{1, "Hire1"}, {8, "Hire8"}, {9, "HireLoop"}, {20, "HireLoop"}};
    for (const auto& [step, stem] : hires) {
        EXPECT_EQ(DialogId::HireBegin(step), std::string(stem) + "Begin");
        EXPECT_EQ(DialogId::HireEnd(step), std::string(stem) + "End");
    }
}

TEST_F(TestTerms, LinesOfADialog) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Dialog::GetLines("Barman", "Both"), Lines{"The plain line"});
    // Without the speaker the lines are looked up under "DialogEnemy/Gapped", and they come back
    // in order.
    EXPECT_EQ(Dialog::GetLines("GoblinBoss", "Gapped", false), (Lines{"One", "Two", "Three"}));
    // Step 9 is the first loop step, so this reads "HireLoopBegin" of VizeMerc3.
    EXPECT_EQ(Dialog::GetLines("VizeMerc3", DialogId::HireBegin(9)), Lines{"Again?"});
    // A dialog without any term gives an empty list, and the log check below shows that asking for
    // it is no error.
    EXPECT_TRUE(Dialog::GetLines("Zaze", "Nothing").empty());
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning) + h.Logs().Count(LogLevel::Error), 0);
}

TEST_F(TestTerms, ParsingALine) {
    // Bound before parsing, because the parser replaces [input][Pause] with the key bound at that
    // moment. "Nope" has no binding and therefore stays as written.
    RUzevivur::ZBInput::SetBinding("Pause", std::vector<engine::KeyCode>{engine::KeyCode::Escape});
    struct Case {
        // The player name set for the case. The cut form counts characters, not bytes: "Éloïse"
        // has 6, so 6 / 2 + 1 = 4 remain, "Éloï"; "Bob" keeps 3 / 2 + 1 = 2.
        const char* name;
        const char* line;
        // A line has one emotion, and its position does not decide which: Neutral wins over an
        // earlier [shout], and Slow over a later one. Each tag of the winning emotion is removed,
        // as the two [declaim] show, while tags of the losing one stay in the text.
        EmotionId emotion;
        const char* shown;  // the text as it appears on screen
    } cases[] = {
        {"Al", "[slow]Well[shout]!", EmotionId::Slow, "Well[shout]!"},
        {"Al", "[neutral]Hello", EmotionId::Neutral, "Hello"},
        {"Al", "[shout]Hey [neutral]you", EmotionId::Neutral, "[shout]Hey you"},
        {"Al", "[declaim]A [declaim]B", EmotionId::Declaim, "A B"},
        {"Al", "No tag", EmotionId::Neutral, "No tag"},
        // The key bound to an id, in capitals; anything else after [input] stays as written.
        {"Al", "Press [input][Pause]", EmotionId::Neutral, "Press ESCAPE"},
        {"Al", "[input][Pause] or [input][Pause]", EmotionId::Neutral, "ESCAPE or ESCAPE"},
        {"Al", "Press [input]", EmotionId::Neutral, "Press [input]"},
        {"Al", "[input][Nope] then [input][Pause]", EmotionId::Neutral, "[input][Nope] then ESCAPE"},
        {"Al", "[input][Pause", EmotionId::Neutral, "[input][Pause"},
        {"Al", "[input][input][Pause]", EmotionId::Neutral, "[input]ESCAPE"},
        // The name in full and cut to (length / 2) + 1 characters.
        {"Al", "[playerName]!", EmotionId::Neutral, "Al!"},
        {"Al", "[playerNameCut]", EmotionId::Neutral, "Al"},
        {"Bob", "[playerNameCut]", EmotionId::Neutral, "Bo"},
        {"Marcel", "[playerNameCut]...[playerName]", EmotionId::Neutral, "Marc...Marcel"},
        {"X", "[playerNameCut]", EmotionId::Neutral, "X"},
        {"Éloïse", "[playerNameCut]", EmotionId::Neutral, "Éloï"},
        // A name is shown as typed: never parsed, never taken as rich text.
        {"[playerNameCut]<b>Al", "Hi [playerName]", EmotionId::Neutral, "Hi [playerNameCut]<b>Al"},
        {"[shout]", "[playerName]", EmotionId::Neutral, "[shout]"},
        {"<i>Bob!", "[playerNameCut]", EmotionId::Neutral, "<i>B"},
    };
    for (const auto& c : cases) {
        // The name is static state that the parser reads by itself, so it has to be set before
        // ParseLine.
        HeroState::SetName(c.name);
        ParsedLine parsed = DialogParser::ParseLine(c.line);
        EXPECT_EQ(parsed.Emotion, c.emotion) << c.line;
        // The parsed line may carry rich text, so it is stripped before comparing. This also shows
        // that a "<b>" typed in a name survives as plain characters.
        EXPECT_EQ(engine::RichText::Strip(parsed.Line), c.shown) << c.line << " / " << c.name;
        // Typing counts each shown character once.
        EXPECT_EQ(engine::RichText::VisibleLength(parsed.Line), engine::utf8::Length(c.shown)) << c.line;
    }

    // The stretched name is drawn once per line.
    HeroState::SetName("Bob");
    std::string shown = engine::RichText::Strip(DialogParser::ParseLine("[playerNameStretched] [playerNameStretched]").Line);
    // Two words "B", 5 to 7 "o", "b", alike, a space between.
    const size_t space = shown.find(' ');
    // Must stop here: with npos, space + 1 wraps to 0, both words would be the whole text and the
    // comparison below would pass for nothing.
    ASSERT_NE(space, std::string::npos) << shown;
    const std::string first = shown.substr(0, space), second = shown.substr(space + 1);
    EXPECT_EQ(first, second) << shown;
    // Also guards the size() - 2 below, which would wrap around for a word shorter than two.
    ASSERT_GE(first.size(), 7u) << shown;
    EXPECT_LE(first.size(), 9u) << shown;
    // Rebuilds the word from its length: 8 characters must be "B", six "o" and "b".
    EXPECT_EQ(first, "B" + std::string(first.size() - 2, 'o') + "b") << shown;
}

TEST(DialogMusic, TheRevelationTagStartsItsClipOnceAndLeavesTheText) {
    engine::testing::Harness h;
    // The tag starts music during parsing, so the audio manager is created before the first
    // ParseLine.
    engine::SceneObject::Create("Audio")->AddComponent<engine::AudioManager>();
    engine::PlaylistController& music = engine::AudioSystem::Current().GetPlaylistController(Music::PlaylistControler);
    // The tag appears twice, and both are taken out of the text.
    EXPECT_EQ(DialogParser::ParseLine("[revelation]Behold[revelation]!").Line, "Behold!");
    EXPECT_EQ(music.CurrentClipName(), Music::Revelation);
    // Lets the clip advance, so that a restart would show as a lower position.
    h.StepSeconds(1);
    const float position = music.PlayPosition();
    // Without this, a clip standing still at 0 would also pass the comparison at the end.
    EXPECT_GT(position, 0.5f);
    // Already playing: it goes on where it is.
    EXPECT_EQ(DialogParser::ParseLine("[shout][revelation]Again").Line, "Again");
    EXPECT_EQ(music.CurrentClipName(), Music::Revelation);
    // No time passes between the two readings, so a restart at 0 would fall below the stored
    // position.
    EXPECT_GE(music.PlayPosition(), position);
    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 0);
}

// The game's own dialogs: every line the town, the fights and the calendar name exists and parses
// to plain text.
TEST(DialogContent, EveryListedDialogExistsAndParsesClean) {
    engine::testing::Harness h;
    // Drops terms that an earlier test may have loaded from the test folder.
    engine::Localization::Reset();
    // Parsing a line with the revelation tag plays music, so the audio has to be ready before the
    // dialogs are checked.
    engine::SceneObject::Create("Audio")->AddComponent<engine::AudioManager>();
    engine::AudioSystem::Current().GetPlaylistController(Music::PlaylistControler);
    // An unbound [input] tag stays in the text and would fail the bracket check below.
    RUzevivur::ZBInput::SetBinding("Inventory", std::vector<engine::KeyCode>{engine::KeyCode::I});
    // A plain name on purpose: names are shown as typed, so a bracket in it would be taken for a
    // leftover tag.
    HeroState::SetName("Robin");
    std::vector<std::pair<std::string, std::string>> dialogs;
    auto add = [&](const std::string& speaker, std::initializer_list<std::string> ids) {
        for (const auto& id : ids) dialogs.emplace_back(speaker, id);
    };
    // These lists are kept by hand. An id newly queued by the dialog rules has to be added here to
    // be covered.
    add("Barman", {"Chapter1", "Chapter2", "Chapter3", "Chapter4", "Chapter5", "Chapter6", "Chat1"});
    add("Trainer", {"TrainingLock", "Chat1", "Chat2", "HunterTrioKilled", "RankUpFirst", "RankVizeMaster",
                    "RankVizeMasterAll", "VizeScarletSwordKilled", "TrainerKilled", "Begin", "End"});
    add("Blacksmith", {"Chat1", "Chat2", "Chat3", "Chat4", "Chat5", "Chat6", "MoleMamaKilled", "Complete"});
    add("Historian", {"Chat1", "Chat2", "Chat3", "Chat4", "Chat5", "Chat6", "Chat7", "Complete"});
    add("Merchant1", {"Chat1", "Chat2"});
    add("Merchant2", {"Chat1", "Chat2"});
    add("Zaze", {"EndlessIntro"});
    // The stage loop below skips trio fights, so their dialogs are listed here.
    for (const char* boss : {"GoblinBoss", "VizePirateBoss", "OrcBoss"}) add(boss, {"Trio"});
    for (const char* merc : {"VizeMerc1", "VizeMerc2", "VizeMerc3"}) add(merc, {"EncounterBegin", "EncounterEnd"});

    // Every boss of the stage table says Begin and End; every stage dialog is said by its first enemy.
    engine::SceneObject* stages = engine::Instantiate("Map/Stages");
    // The next loop dereferences the prefab, so a failed load has to end the test.
    ASSERT_NE(stages, nullptr);
    std::vector<std::pair<std::string, std::string>> stageDialogs;
    for (auto* d : stages->GetComponentsInChildren<Map::StageDataBehaviour>(true)) {
        if (d->Boss() && !d->BossTrio()) {
            // The boss is taken from the last wave: the second enemy if there are several,
            // otherwise the only one.
            const auto& last = d->Waves().back().EnemiesString;
            add(last.size() > 1 ? last[1] : last[0], {"Begin", "End"});
        }
        // Kept apart from the other dialogs because these terms do not contain the speaker.
        if (!d->DialogId().empty() && !d->BossTrio()) stageDialogs.emplace_back(d->Waves()[0].EnemiesString[0], d->DialogId());
    }

    // Looks up one dialog and checks that it has one to five lines and that each parses to plain
    // text.
    auto check = [&](const std::string& speaker, const std::string& id, bool speakerInTerm) {
        std::vector<std::string> lines = Dialog::GetLines(speaker, id, speakerInTerm);
        EXPECT_GE(lines.size(), 1u) << Dialog::GetTerm(speaker, id, speakerInTerm);
        EXPECT_LE(lines.size(), 5u) << Dialog::GetTerm(speaker, id, speakerInTerm);
        for (const std::string& line : lines) {
            std::string shown = engine::RichText::Strip(DialogParser::ParseLine(line).Line);
            // A bracket left over means a tag the parser did not replace, such as a misspelt one,
            // an unbound key or a second emotion.
            EXPECT_EQ(shown.find('['), std::string::npos) << line;
            EXPECT_EQ(shown.find('<'), std::string::npos) << line;
        }
    };
    for (const auto& [speaker, id] : dialogs) check(speaker, id, true);
    // Guards against an empty result: with no stage dialogs collected, the loop below would pass
    // without checking anything.
    EXPECT_GE(stageDialogs.size(), 6u);
    // The first enemy still decides the sheet, even though its name is not part of the term.
    for (const auto& [speaker, id] : stageDialogs) check(speaker, id, false);

    // Names of the town characters and the calendar's terms.
    for (const char* npc : {"Blacksmith", "Barman", "Historian", "Merchant1", "Merchant2", "Sailor", "Trainer"})
        EXPECT_TRUE(engine::Localization::Has(std::string("Npc/Name/") + npc)) << npc;
    EXPECT_TRUE(engine::Localization::Has("Common/Year"));
    for (int m = 1; m <= 12; ++m) EXPECT_TRUE(engine::Localization::Has("Interface/Month/Month" + std::to_string(m)));
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning) + h.Logs().Count(LogLevel::Error), 0);
}

}  // namespace
