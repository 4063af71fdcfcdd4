/*
 * Draws a screen built from a template file at the size given by the test parameter, and saves
 * named frames as keys drive it.
 */
#include "Showcase.h"

#include <fstream>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/render/GoldenImage.h"

namespace gametest {

// (1280, 720) becomes "1280x720", which keeps to the letters and digits gtest allows in test
// names.
std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& size) {
    return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
}

// Runs while the base is still being built, so it must not touch members; the parameter overrides
// any picture size passed in.
GameTestOptions Showcase::Sized(GameTestOptions options) {
    options.pictureWidth = GetParam().first;
    options.pictureHeight = GetParam().second;
    return options;
}

Showcase::Showcase(GameTestOptions options, std::filesystem::path frames)
    : GameTest(Sized(std::move(options))), frames_(std::move(frames)) {}

Showcase::~Showcase() = default;

engine::SceneObject* Showcase::MakeScreen(const std::filesystem::path& file) {
    std::ifstream in(file);
    // The member keeps the template alive after the call; another call replaces it.
    screen_ = std::make_unique<engine::Template>(file.filename().string(), engine::Json::parse(in));
    return engine::Instantiate(*screen_);
}

void Showcase::Key(engine::KeyCode key, float settle) {
    H().TapKey(key);
    Seconds(settle);
}

void Showcase::Frame(const std::string& name) {
    EXPECT_FALSE(engine::testing::golden::SaveFrame(Picture(), frames_, name).empty()) << name;
}

}  // namespace gametest
