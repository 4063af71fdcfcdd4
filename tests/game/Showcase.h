#pragma once
// The showcases: test screens (never shipped) driven by keys, whose frames are written as PNG at
// the two sizes every screen is looked at, for a person to look at.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "GameFixture.h"
#include "engine/core/KeyCode.h"

namespace engine {
class Template;
}

namespace gametest {

using ScreenSize = std::pair<int, int>;

/// The sizes every screen is looked at: 1280x720 and 1920x1080.
inline auto ScreenSizes() { return ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}); }
/// The test name of a size, "1280x720".
std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& size);

class Showcase : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    /// `options` with the picture at the test's size; the frames go to the folder `frames`.
    Showcase(GameTestOptions options, std::filesystem::path frames);
    ~Showcase() override;

    /// The screen of the showcase file `file`, as its file has it (kept for the whole test).
    engine::SceneObject* MakeScreen(const std::filesystem::path& file);
    /// Taps a key, then lets `settle` seconds pass.
    void Key(engine::KeyCode key, float settle);
    /// Writes the picture drawn so far as the frame `name`.
    void Frame(const std::string& name);

private:
    static GameTestOptions Sized(GameTestOptions options);
    std::filesystem::path frames_;
    std::unique_ptr<engine::Template> screen_;
};

}  // namespace gametest
