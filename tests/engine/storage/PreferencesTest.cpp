// Stored preferences: typed entries that survive a restart, and bad files that give defaults.
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/storage/FileLayer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    // Stands in for a new process: what the getters return afterwards has to come from the file,
    // not from values set earlier.
    void Restart() { Preferences::Reload(); }
};

TEST_F(PreferencesTest, TypedEntriesSurviveARestart) {
    EXPECT_FALSE(Preferences::HasKey("Master Volume"));
    EXPECT_EQ(Preferences::GetFloat("Master Volume", 0.75f), 0.75f);
    EXPECT_FALSE(Preferences::HasKey("Master Volume"));  // a getter alone does not store

    EXPECT_TRUE(Preferences::SetFloat("Master Volume", 0.8f));
    EXPECT_TRUE(Preferences::SetFloat("Music Volume", 1.0f));
    EXPECT_TRUE(Preferences::SetInt("Screen Shake", 0));
    EXPECT_TRUE(Preferences::SetString("Keyboard Layout", "AZERTY"));
    // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
    // "ais" would become part of \xa7.
    EXPECT_TRUE(Preferences::SetString("Language", "Fran\xc3\xa7" "ais"));
    // Stored and then deleted before the restart, so the deletion itself has to reach the file.
    Preferences::SetInt("Gone", 3);
    Preferences::DeleteKey("Gone");
    Restart();

    EXPECT_EQ(Preferences::GetFloat("Master Volume"), 0.8f);
    EXPECT_EQ(Preferences::GetFloat("Music Volume"), 1.0f);
    EXPECT_EQ(Preferences::GetInt("Screen Shake", 1), 0);
    EXPECT_EQ(Preferences::GetString("Keyboard Layout"), "AZERTY");
    EXPECT_EQ(Preferences::GetString("Language"), "Fran\xc3\xa7" "ais");
    EXPECT_FALSE(Preferences::HasKey("Gone"));

    // A float written as 1.0 stays a float; an int read as a float converts, the reverse does not.
    EXPECT_EQ(Preferences::GetInt("Music Volume", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("Screen Shake", -1), 0.f);
    // A number is not turned into text: a getter of the wrong type returns the caller's default.
    EXPECT_EQ(Preferences::GetString("Screen Shake", "none"), "none");

    auto text = Files::ReadText(Preferences::FilePath());
    ASSERT_TRUE(text);
    Json file = Json::parse(*text);
    // 0.8f widened to a double would print as 0.800000011920929. The file must hold the short
    // form, and "1.0" must keep its point so that it is read back as a float.
    EXPECT_EQ(file["Master Volume"].dump(), "0.8");
    EXPECT_EQ(file["Music Volume"].dump(), "1.0");
    EXPECT_EQ(file["Screen Shake"].dump(), "0");
    // Reading an entry as the wrong type is not a fault of the file, so the mismatches above log
    // nothing.
    EXPECT_EQ(harness.Logs().Count(LogLevel::Warning), 0);
}

TEST_F(PreferencesTest, EmptyTruncatedOrMistypedFilesGiveDefaultsWithAWarning) {
    // The brackets balance, so this is valid JSON and only its depth can be the reason to refuse
    // it.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // Also valid, with a well-typed volume, but over 9 MiB long (9 << 20 is 9,437,184 characters),
    // so size alone decides.
    const std::string huge = "{\"Sounds Volume\": 0.5, \"Pad\": \"" + std::string(9 << 20, 'x') + "\"}";
    // A file refused as a whole loses its good entries too and gives one warning. In a readable
    // file each bad entry is dropped with its own warning, so two mistyped entries give 2 and the
    // volume survives. 99999999999 is beyond a 32-bit int, and 1e300 fits a double but not a
    // float, whose limit is about 3.4e38.
    struct Case {
        const char* name;
        std::string text;
        bool keepsVolume;  // the well-typed entry survives
        int warnings;
    } cases[] = {
        {"empty", "", false, 1},
        {"truncated", "{\"Sounds Volume\": 0.5, \"Keyboard Lay", false, 1},
        {"not an object", "[0.5, 1]", false, 1},
        {"not JSON", "Sounds Volume = 0.5", false, 1},
        {"mistyped entries", "{\"Sounds Volume\": 0.5, \"Keyboard Layout\": true, \"Screen Shake\": [1]}", true, 2},
        {"out of range", "{\"Sounds Volume\": 0.5, \"Screen Shake\": 99999999999}", true, 1},
        {"beyond a float", "{\"Sounds Volume\": 1e300}", false, 1},
        {"nested 10,000 deep", "{\"Sounds Volume\": 0.5, \"Deep\": " + deep + "}", false, 1},
        {"a deep member followed by a key", "{\"Deep\": " + deep + ", \"Sounds Volume\": 0.5}", false, 1},
        {"larger than any preferences file", huge, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteText(Preferences::FilePath(), c.text));
        // Cleared just before the reload, so the count below belongs to this case alone.
        harness.Logs().Clear();
        Restart();
        EXPECT_EQ(Preferences::GetString("Keyboard Layout", "QWERTY"), "QWERTY");
        EXPECT_EQ(Preferences::GetInt("Screen Shake", 1), 1);
        EXPECT_EQ(Preferences::GetFloat("Sounds Volume", 1.f), c.keepsVolume ? 0.5f : 1.f);
        EXPECT_EQ(harness.Logs().Count(LogLevel::Warning), c.warnings);
        // The bad file is kept aside before the next write replaces it.
        std::filesystem::path aside = Preferences::FilePath();
        // += appends to the file name itself, as in "name.json.corrupt", where /= would name a
        // file inside a folder.
        aside += ".corrupt";
        EXPECT_EQ(Files::ReadText(aside), c.text);
        EXPECT_TRUE(Preferences::SetInt("Screen Shake", 0));
        Restart();
        EXPECT_EQ(Preferences::GetInt("Screen Shake", 1), 0);
        // An unchanged count shows that the second reload found a good file in place of the bad
        // one.
        EXPECT_EQ(harness.Logs().Count(LogLevel::Warning), c.warnings);
        // Otherwise the next case could find this copy and pass without having kept its own.
        Files::Remove(aside);
    }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndTheValueInMemory) {
    ASSERT_TRUE(Preferences::SetFloat("Master Volume", 0.5f));
    {
        FaultInjectingFileLayer faults;
        ScopedFileLayer use(faults);
        // Failing at the rename leaves the stored 0.5 untouched. The setter returns false, yet the
        // getter already gives 0.25.
        faults.FailAt(FileStep::Rename);
        EXPECT_FALSE(Preferences::SetFloat("Master Volume", 0.25f));
        EXPECT_EQ(Preferences::GetFloat("Master Volume"), 0.25f);
        EXPECT_TRUE(harness.Logs().Contains(LogLevel::Warning, "could not be saved"));
    }
    EXPECT_TRUE(Preferences::SetInt("Screen Flash", 1));  // the next change writes both
    // Drops the values in memory, so the 0.25 read below can only come from the later, successful
    // save.
    Restart();
    EXPECT_EQ(Preferences::GetFloat("Master Volume"), 0.25f);
    EXPECT_EQ(Preferences::GetInt("Screen Flash"), 1);
}

TEST_F(PreferencesTest, AFreshDataFolderStartsEmpty) {
    Preferences::SetInt("Screen Shake", 0);
    {
        engine::testing::Harness other;  // another data folder: another file
        EXPECT_FALSE(Preferences::HasKey("Screen Shake"));
    }
    // Once the inner harness is gone, the outer one's folder and its stored 0 must be in use
    // again. The default of 1 would give away a lost entry.
    EXPECT_EQ(Preferences::GetInt("Screen Shake", 1), 0);
}

// A run's own file choice ends with the run: the next one reads its data folder's file.
TEST(PreferencesRuns, AFilePathSetInOneRunIsNotTheNextRunsFile) {
    // Declared outside the block so that the path can still be compared after its run has ended.
    std::filesystem::path chosen;
    {
        engine::testing::Harness run;
        chosen = run.DataFolder() / "Elsewhere.json";
        Preferences::SetFilePath(chosen);
        EXPECT_TRUE(Preferences::SetInt("Screen Shake", 0));
    }
    engine::testing::Harness next;
    // Comparing the paths catches a choice that was carried over even if the first run's file no
    // longer exists, when the key check alone would pass.
    EXPECT_NE(Preferences::FilePath(), chosen);
    EXPECT_FALSE(Preferences::HasKey("Screen Shake"));
}

}  // namespace
