// The input script reader: a line that does not read whole is refused with its line number, and a
// path that is no readable file is refused, each at once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "InputScript.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("vize-input-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

struct RemoveFolder : ::testing::Environment {
    void TearDown() override { std::filesystem::remove_all(Folder()); }
};
const auto* removeFolder = ::testing::AddGlobalTestEnvironment(new RemoveFolder);

}  // namespace

TEST(InputScript, ALineThatDoesNotReadWholeIsRefusedWithItsLineNumber) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // empty: read
    } cases[] = {
        {"good", "scene MainTitle\nwait 5\nclick 0.5 0.25\nkey Escape  # a comment\nlog done\n", ""},
        {"exponent", "wait 5\nwait 1e30\n", ":2: cannot read 'wait 1e30'"},
        {"text after the number", "wait 5 frames\n", ":1: cannot read"},
        {"a NUL after the number", std::string("log a\nwait 5\0\n", 14), ":2: a NUL byte"},
        {"a fraction of a frame", "wait 2.5\n", ":1: cannot read"},
        {"beyond a day of frames", "wait 99999999999\n", ":1: cannot read"},
        {"negative", "wait -1\n", ":1: cannot read"},
        {"click with a third figure", "click 0.5 0.5 0.5\n", ":1: cannot read"},
        {"click outside the window", "click 1.5 0.5\n", ":1: cannot read"},
        {"click with text in a figure", "click 0.5x 0.5\n", ":1: cannot read"},
        {"unknown verb", "jump\n", ":1: cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (Folder() / "script.input").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const bool read = InputScript::Load(path, error).has_value();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(read, *c.error == 0) << error;
        if (*c.error) {
            EXPECT_NE(error.find(path + c.error), std::string::npos) << error;
        }
    }
}

TEST(InputScript, APathThatIsNoReadableFileIsRefused) {
    for (const std::string& path : {Folder().string(), (Folder() / "missing.input").string()}) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(path, error).has_value()) << path;
        EXPECT_NE(error.find("'" + path + "': it is not a readable file"), std::string::npos) << error;
    }
}
