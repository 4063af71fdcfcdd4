// The one JSON reader: nesting and size limits, linear objects, short excerpts of values in
// messages, range-checked whole numbers; and scenes, templates and fields read through it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TestTypes.h"
#include "engine/core/JsonFile.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Repeats open and close the same number of times around inner, so Nested("[", "", "]", 3) is
// "[[[]]]". It makes plain text, which lets a test go far deeper than the parser accepts.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

// Too much nesting has to end in an error, not in recursion that runs out of stack. The limit
// counts lists and objects alike, and the cases at 64 and 65 levels pin down its edge.
TEST(JsonReader, NestingBeyondTheLimitIsAClearErrorWherePlacedWhateverItsShape) {
    const std::string deepList = Nested("[", "", "]", 10000);
    const std::string deepObject = Nested("{\"a\":", "1", "}", 10000);
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    } cases[] = {
        {"a list 10,000 deep", deepList, false},
        {"an object 10,000 deep", deepObject, false},
        {"a deep member followed by a key", "{\"deep\": " + deepList + ", \"next\": 1}", false},
        {"unclosed brackets", std::string(10000, '['), false},
        {"64 levels", Nested("[", "", "]", kJsonMaxDepth), true},
        {"65 levels", Nested("[", "", "]", kJsonMaxDepth + 1), false},
        {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\\\"{{\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<Json> j = ParseJson(c.text, "f.json", JsonKind::Content, &error);
        EXPECT_EQ(j.has_value(), c.ok) << error;
        // The message must begin with the file name: rfind with position 0 matches only at the
        // very start.
        if (!c.ok) {
            EXPECT_EQ(error.rfind("f.json: not valid JSON: ", 0), 0u) << error;
        }
    }
    std::string error;
    ParseJson("{\n  \"a\": " + Nested("[", "", "]", 100) + "}", "f.json", JsonKind::Content, &error);
    EXPECT_EQ(error, "f.json: not valid JSON: nested deeper than 64 levels at line 2, column 71");
    // The word tru takes columns 7 to 9, and the fault is noticed at column 10, where the closing
    // brace stands in place of the missing e.
    ParseJson("{\"a\": tru}", "f.json", JsonKind::Content, &error);
    EXPECT_NE(error.find("line 1, column 10"), std::string::npos) << error;

    // Without an error text the fault is logged once.
    LogCapture logs;
    // No error text is passed here, so the reader writes to the log itself. A caller that passes
    // one gets the message there instead.
    EXPECT_FALSE(ParseJson(deepList, "g.json", JsonKind::Save));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "g.json: not valid JSON: nested deeper than 64 levels"));
}

TEST(JsonReader, ObjectsKeepTheirOrderAndALaterKeyReplacesAnEarlierOne) {
    std::optional<Json> j = ParseJson(R"({"b": 1, "a": {"x": [1, {"y": null}]}, "b": 3, "c": "t"})", "t", JsonKind::Content);
    ASSERT_TRUE(j);
    // The second b replaces the value but keeps the first one's place, so b comes out ahead of a
    // with the value 3.
    EXPECT_EQ(j->dump(), R"({"b":3,"a":{"x":[1,{"y":null}]},"c":"t"})");
    // Past the point where members are indexed.
    std::string big = "{";
    // A hundred members share forty keys, so most keys come three times and the rest twice. k0 is
    // set at 0, 40 and 80 and ends as 80; k39 is set at 39 and 79 and ends as 79. With "end" that
    // leaves 41 members.
    for (int i = 0; i < 100; ++i) big += "\"k" + std::to_string(i % 40) + "\": " + std::to_string(i) + ",";
    big += "\"end\": true}";
    j = ParseJson(big, "t", JsonKind::Content);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->size(), 41u);
    EXPECT_EQ((*j)["k0"], 80);
    EXPECT_EQ((*j)["k39"], 79);
    EXPECT_EQ(j->begin().key(), "k0");
}

TEST(JsonReader, SizeLimitsPerKindOfFile) {
    // The two quotes push the text two bytes over the limit for preferences. The same text then
    // passes as content, so the limit must depend on the kind of file.
    std::string text = "\"" + std::string(JsonSizeLimit(JsonKind::Preferences), 'x') + "\"";
    std::string error;
    EXPECT_FALSE(ParseJson(text, "p.json", JsonKind::Preferences, &error));
    EXPECT_NE(error.find("larger than 8 MB"), std::string::npos) << error;
    EXPECT_TRUE(ParseJson(text, "c.json", JsonKind::Content, &error));
}

TEST(JsonReader, ExcerptsAreShortWhateverTheValue) {
    Json deep = Json::array();
    // Each step adds a list inside the innermost one and moves into it. Earlier lists are not
    // pushed to again, so the pointer stays valid, and no recursion is needed to build the depth.
    Json* at = &deep;
    for (int i = 0; i < 100000; ++i) {
        at->push_back(Json::array());
        at = &at->back();
    }
    Json wide = Json::object();
    for (int i = 0; i < 1000; ++i) wide["key" + std::to_string(i)] = std::string(100, 'v');
    struct Case {
        const char* name;
        Json value;
        std::string expected;
    } cases[] = {
        {"a number", 3.5, "3.5"},
        {"a short object", Json{{"a", 1}}, R"({"a":1})"},
        {"a long text", std::string(500, 'z'), "\"" + std::string(56, 'z') + "..."},
        {"a deep list", std::move(deep), std::string(57, '[') + "..."},
        {"a wide object", std::move(wide), R"({"key0":")" + std::string(48, 'v') + "..."},
    };
    // A cut excerpt is 57 characters and three dots, 60 in all; for the long text that is one
    // quote and 56 letters. JsonExcerpt has to stop there and not write the value out first, since
    // 100,000 nested lists could exhaust the stack.
    for (const Case& c : cases) EXPECT_EQ(JsonExcerpt(c.value), c.expected) << c.name;
}

// An empty optional means the number was refused. 3.0 passes because its fraction is zero.
// Converting first would be wrong: 4294967297 is 2^32 + 1 and would wrap to 1, and turning 1e300
// into an int is undefined in C++.
TEST(JsonReader, WholeNumbersAreRangeCheckedBeforeAnyConversion) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<uint32_t> asUnsigned;
    } cases[] = {
        {"3", 3, 3u},
        {"3.0", 3, 3u},
        {"3.5", std::nullopt, std::nullopt},
        {"-1", -1, std::nullopt},
        {"2147483647", 2147483647, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u},
        {"-2147483648", -2147483647 - 1, std::nullopt},
        {"4294967297", std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"\"3\"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Parsed without ParseJson, so that only the conversion is under test.
        Json j = Json::parse(c.text);
        EXPECT_EQ(JsonInteger<int>(j), c.asInt) << c.text;
        EXPECT_EQ(JsonInteger<uint32_t>(j), c.asUnsigned) << c.text;
    }
    // The largest int64_t is 2^63 - 1, which as a double rounds up to 2^63, so a plain "not above
    // the maximum" test would let this value through. The lower bound, -2^63, is exact as a double
    // and must be accepted.
    EXPECT_EQ(JsonInteger<int64_t>(Json::parse("9.2233720368547758e18")), std::nullopt);  // 2^63
    EXPECT_EQ(JsonInteger<int64_t>(Json::parse("-9.2233720368547758e18")), INT64_MIN);
}

/// Scenes and templates written into an assets folder of the test's own.
class HostileContent : public ::testing::Test, coretest::CoreFixture {
protected:
    // The body runs after h and root are ready. The folders are made first because Put opens files
    // but creates no directories.
    HostileContent() {
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "Resources" / "Hostile");
        Paths::SetAssetsRoot(root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next load. An existing file is replaced.
    void Put(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }

    engine::testing::Harness h;
    // Initialised from h, so it has to stay declared after it: members are set up in the order of
    // declaration.
    fs::path root = h.DataFolder() / "assets";
};

// In the case of the wrong kind, the 50 lists sit inside five outer levels, 55 in all. That is
// within the limit, so the file parses and the fault is found by the field's own check. The layer
// in the last case would wrap to 1, a valid layer, if it were converted before its range was
// checked.
TEST_F(HostileContent, DeepOrHugeFilesFailWithAClearErrorAndTheGameGoesOn) {
    const std::string deep = Nested("[", "", "]", 10000);
    struct Case {
        const char* name;
        std::string scene;  // Scenes/Hostile.json
        const char* expected;
    } cases[] = {
        {"a scene field", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "speed": )" + deep + "}]}]}",
         "Hostile.json: not valid JSON: nested deeper than 64 levels"},
        {"scene children", R"({"objects": [)" + Nested(R"({"name": "A", "children": [)", "", "]}", 5000) + "]}",
         "Hostile.json: not valid JSON: nested deeper than 64 levels"},
        {"a deep member followed by a key", R"({"objects": [{"name": "A", "tag": )" + deep + R"(, "layer": 1}]})",
         "Hostile.json: not valid JSON: nested deeper than 64 levels"},
        {"a template field", R"({"objects": [{"template": "Hostile/Deep"}]})",
         "Deep.json: not valid JSON: nested deeper than 64 levels"},
        {"a field of the wrong kind holding a huge value",
         R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "speed": )" +
             Nested("[", "", "]", 50) + "}]}]}",
         "expected a number, found [[[["},
        {"a layer of 2^32 + 1", R"({"objects": [{"name": "A", "layer": 4294967297}]})",
         "\"layer\" must be a whole number from 0 to 31"},
    };
    // Used only by the template case, whose scene file is itself valid, so the error has to name
    // Deep.json and not the scene that asked for it.
    Put("Resources/Hostile/Deep.json", R"({"name": "T", "components": [{"type": "TestProbe", "label": )" + deep + "}]}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("Scenes/Hostile.json", c.scene);
        // Several cases expect the same message, so one left over from an earlier case must not
        // satisfy this one.
        h.Logs().Clear();
        EXPECT_FALSE(h.GetWorld().LoadSceneNow("Hostile"));
        EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, c.expected));
        // The files hold thousands of brackets, so this fails if a message quotes a value in full.
        for (const LogEntry& e : h.Logs().Entries()) EXPECT_LT(e.message.size(), 400u) << e.message;
        h.Step();  // the game goes on
    }
}

TEST_F(HostileContent, ObjectsNestDeeperThanTheLimitOnlyWithAnErrorNamingTheFileAndPath) {
    // Built in code (no parse limit in the way): 100 levels of children.
    Json scene = {{"objects", Json::array()}};
    // The pointer moves into the children of the object just added. Only the innermost list grows,
    // so the levels above stay where they are.
    Json* level = &scene["objects"];
    for (int i = 0; i < 100; ++i) {
        level->push_back({{"name", "N"}, {"children", Json::array()}});
        level = &level->back()["children"];
    }
    Scene target("Deep", false);
    LogCapture logs;
    EXPECT_FALSE(ObjectBuilder::BuildScene(scene, target));
    std::string path = "N";
    // One N and 64 times "/N" name the object at level 65, the first one past the limit.
    for (int i = 1; i < 65; ++i) path += "/N";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "object '" + path + "': objects nest deeper than 64 levels"))
        << (logs.Entries().empty() ? "" : logs.Entries().back().message);
    // The 64 levels above the fault were acceptable, yet a failed build must leave none of them in
    // the scene.
    EXPECT_EQ(target.RootCount(), 0u);
}

}  // namespace
