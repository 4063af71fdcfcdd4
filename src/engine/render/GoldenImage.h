#pragma once
// Golden-image testing: an offscreen canvas drawn by SDL's software renderer (the same code path
// as the game's device, on no window), captured to RGBA pixels and compared with a PNG under
// tests/golden/ within a tolerance.
//
//   golden::Canvas canvas(480, 270);          // before the harness: it must outlive the world
//   engine::testing::Harness h;
//   canvas.Attach(h.Platform());              // the world draws into it from now on
//   ... build the scene, h.Step() ...
//   auto result = golden::MatchFile(canvas.Capture(), "tests/golden/render/Sorting.png");
//   EXPECT_TRUE(result.matches) << result.message;
//
// A missing golden file is written and reported as a failure (look at it, then commit it);
// VIZE_UPDATE_GOLDEN=1 rewrites every compared file. On a mismatch the actual picture and a
// difference picture are written to VIZE_GOLDEN_OUT (or the temporary folder).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class HeadlessPlatform;
}

namespace engine::testing::golden {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major from the top row, 4 bytes a pixel
    uint8_t At(int x, int y, int channel) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + channel]; }
};

class Canvas {
public:
    /// `sdlPixelFormat`: the picture's own format; goldens draw in RGBA32 (the default), a
    /// benchmark in a window's (SDL blends some formats far faster than others).
    Canvas(int width, int height, uint32_t sdlPixelFormat = 0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The SDL_Renderer* drawing into it.
    void* Renderer() const { return renderer_; }
    /// Makes the current world draw here: the platform reports this size and the render system
    /// uses this renderer.
    void Attach(HeadlessPlatform& platform);
    /// The picture drawn so far.
    Image Capture() const;

private:
    int width_, height_;
    uint32_t format_;
    void* surface_ = nullptr;
    void* renderer_ = nullptr;
};

bool SavePng(const Image& image, const std::filesystem::path& file);
/// Saves what the canvas shows as "<dir>/<name>-<width>x<height>.png" (the folder made if needed):
/// the frames a showcase writes for a person to look at. Returns the file, empty when it failed.
std::filesystem::path SaveFrame(const Canvas& canvas, const std::filesystem::path& dir, const std::string& name);
std::optional<Image> LoadPng(const std::filesystem::path& file);

struct Comparison {
    bool matches = false;
    /// Pixels with a channel further than the tolerance from the expected one.
    int differentPixels = 0;
    int largestDifference = 0;
    std::string message;
};

struct Tolerance {
    /// Per channel, 0-255.
    int channel = 6;
    /// The share of pixels allowed beyond it (anti-aliased edges may move by a pixel).
    float pixels = 0.002f;
};

Comparison Compare(const Image& actual, const Image& expected, Tolerance tolerance = {});
/// Compares with a golden PNG (see above for missing files and updates).
Comparison MatchFile(const Image& actual, const std::filesystem::path& goldenPng, Tolerance tolerance = {});

}  // namespace engine::testing::golden
