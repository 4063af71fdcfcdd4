// Term lookup per language, joined terms, and the language-changed event.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/loc/Localization.h"

using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        previousRoot_ = Paths::AssetsRoot();
        Paths::SetAssetsRoot(LOC_TEST_ASSETS);
        Localization::Reset();
    }
    void TearDown() override {
        Paths::SetAssetsRoot(previousRoot_);
        Localization::Reset();
        Log::SetConsoleEnabled(true);
    }
    std::filesystem::path previousRoot_;
};

TEST_F(LocalizationTest, TellsMissingTermsFromEmptyTexts) {
    LogCapture logs;
    EXPECT_EQ(Localization::Language(), "English");
    struct Case {
        const char* term;
        std::optional<std::string> text;
    } cases[] = {
        {"Common/Empty", "Empty"},
        {"Common/Blank", ""},
        {"Interface/PopUp/ButtonYes", "Yes"},  // nested objects read as paths
        {"Interface/RomanNumeral/4", "IV"},    // a path inside a nested object
        {"Interface/PopUp", std::nullopt},     // a folder of terms is no term
        {"Common/Missing", std::nullopt},
        {"common/empty", std::nullopt},        // paths are exact
        {"Broken/Number", std::nullopt},       // not a text: reported, left out
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(Localization::Find(c.term), c.text);
        EXPECT_EQ(Localization::Has(c.term), c.text.has_value());
        EXPECT_EQ(Localization::Get(c.term), c.text.value_or(""));
    }
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Broken/Number"));
}

TEST_F(LocalizationTest, JoinedTermsKeepOneBlankEachEvenForMissingOnes) {
    EXPECT_EQ(Localization::Get({"Interface/PopUp/ButtonYes", "Interface/PopUp/ButtonNo"}), "Yes No");
    EXPECT_EQ(Localization::Get({"Interface/PopUp/ButtonYes", "Nope", "Interface/PopUp/ButtonNo"}), "Yes  No");
    EXPECT_EQ(Localization::Get({"Nope", "Common/Empty"}), " Empty");
    std::vector<std::string> terms = {"Common/Empty", "Common/Blank", "Common/Empty"};
    EXPECT_EQ(Localization::Get(terms), "Empty  Empty");
    EXPECT_EQ(Localization::Get(std::span<const std::string>{}), "");
}

TEST_F(LocalizationTest, SwitchingLanguageReplacesTheTableAndTellsListeners) {
    std::vector<std::string> heard;
    EventToken token = Localization::LanguageChanged().Add([&](const std::string& name) {
        heard.push_back(name + ":" + Localization::Get("Npc/Name/Barman"));  // the new table is in place
    });
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "French"}));

    EXPECT_TRUE(Localization::SetLanguage("French"));
    EXPECT_EQ(Localization::Language(), "French");
    EXPECT_EQ(Localization::Get("Common/Empty"), "Vide");
    EXPECT_FALSE(Localization::Has("Common/Blank"));  // no fallback to English

    EXPECT_TRUE(Localization::SetLanguage("French"));  // no change, no event
    {
        LogCapture logs;
        EXPECT_FALSE(Localization::SetLanguage("Klingon"));
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Klingon"));
    }
    EXPECT_EQ(Localization::Language(), "French");
    EXPECT_EQ(Localization::Get("Interface/PopUp/ButtonYes"), "Oui");

    EXPECT_TRUE(Localization::SetLanguage("English"));
    EXPECT_EQ(heard, (std::vector<std::string>{"French:Houblon", "English:Hops"}));
    Localization::LanguageChanged().Remove(token);
}

TEST(LocalizationAssetsTest, TheShippedEnglishTableReadsCleanly) {
    Localization::Reset();
    LogCapture logs;
    EXPECT_TRUE(Localization::SetLanguage("English"));
    EXPECT_EQ(Localization::Get("Common/Empty"), "Empty");
    EXPECT_FALSE(Localization::Terms().empty());
    EXPECT_EQ(logs.Count(LogLevel::Warning) + logs.Count(LogLevel::Error), 0);
    Localization::Reset();
}

}  // namespace

TEST_F(LocalizationTest, ALanguageFolderAddsItsFilesInNameOrder) {
    LogCapture logs;
    EXPECT_EQ(Localization::Get("Map/Title"), "World map");
    EXPECT_EQ(Localization::Get("Town/Name"), "Town");
    // A term given again in a part file is reported and the later text is kept.
    EXPECT_EQ(Localization::Get("Shared/Twice"), "second");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Shared/Twice"));
    auto terms = Localization::Terms();
    auto at = [&](const char* t) { return std::find(terms.begin(), terms.end(), t) - terms.begin(); };
    EXPECT_LT(at("Map/Title"), at("Town/Name"));
    // The folder is no language of its own.
    auto languages = Localization::Languages();
    EXPECT_EQ(std::count(languages.begin(), languages.end(), "English"), 1);
}

// A term beyond the length limit (a 10 MB line from a careless edit) is left out with an error
// naming the file and the term, at once; the terms beside it stay.
TEST_F(LocalizationTest, ATermBeyondTheLengthLimitIsLeftOutNamingTheFileAndTheTerm) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vize-loc-hostile";
    std::filesystem::create_directories(root / "Localization");
    const std::filesystem::path file = root / "Localization" / "English.json";
    std::ofstream(file) << R"({"Dialog": {"Long": ")" << std::string(10'000'000, 'a') << R"(", "Edge": ")"
                        << std::string(Localization::MaxTermBytes, 'b') << R"("}, "Common": {"Empty": "Empty"}})";
    Paths::SetAssetsRoot(root);
    LogCapture logs;
    const auto start = std::chrono::steady_clock::now();
    Localization::Reset();
    EXPECT_EQ(Localization::Get("Common/Empty"), "Empty");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(Localization::Find("Dialog/Long").has_value());
    EXPECT_EQ(Localization::Get("Dialog/Edge").size(), Localization::MaxTermBytes);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, file.string() + ": the term 'Dialog/Long' is 10000000 bytes long"));
    std::filesystem::remove_all(root);
}
