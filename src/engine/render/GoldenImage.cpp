/*
 * Renders frames into an SDL software surface and compares them with stored PNG pictures. Attach
 * points the current world at a Canvas, Capture reads its pixels back, and MatchFile checks them
 * against a file, leaving pictures to look at when they differ. Captured and loaded images share
 * one layout, RGBA32 with no padding between rows, so the comparison can go byte by byte whatever
 * the canvas's own format.
 */
#include "engine/render/GoldenImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing::golden {

namespace fs = std::filesystem;

// A pixel format of 0 selects RGBA32. The surface starts out opaque black.
Canvas::Canvas(int width, int height, uint32_t sdlPixelFormat)
    : width_(width), height_(height), format_(sdlPixelFormat ? sdlPixelFormat : static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format_);
    surface_ = s;
    if (s) renderer_ = SDL_CreateSoftwareRenderer(s);
    if (renderer_) {
        SDL_SetRenderDrawColor(static_cast<SDL_Renderer*>(renderer_), 0, 0, 0, 255);
        SDL_RenderClear(static_cast<SDL_Renderer*>(renderer_));
    }
}

Canvas::~Canvas() {
    // A world still drawing here lets go of the device (and its textures) first.
    if (World* w = World::TryCurrent())
        if (RenderSystem* rs = w->FindSystem<RenderSystem>(); rs && rs->Renderer() == renderer_) rs->SetRenderer(nullptr);
    // The software renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}

// Needs a current world with a render system. The input gets the size as well because
// Camera::ScreenSize reads it there; otherwise viewports would be computed for another screen.
void Canvas::Attach(HeadlessPlatform& platform) {
    platform.SetScreenSize(width_, height_);
    World::Current().Input().OnScreenSize(width_, height_);
    RenderSystem::Get().SetRenderer(renderer_);
    RenderSystem::Get().SetOutputFormat(format_);
}

Image Canvas::Capture() const {
    Image img;
    if (!renderer_) return img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    // SDL converts from the canvas's format to RGBA32 while reading; the last argument is the row
    // length in bytes.
    SDL_RenderReadPixels(static_cast<SDL_Renderer*>(renderer_), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                         width_ * 4);
    return img;
}

bool SavePng(const Image& image, const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it; SDL_FreeSurface leaves such pixels alone. The cast is there because SDL takes a
    // non-const pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

fs::path SaveFrame(const Canvas& canvas, const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The size is part of the name, so captures at several resolutions can share a folder: "menu"
    // at 1920x1080 becomes menu-1920x1080.png.
    fs::path file = dir / (name + "-" + std::to_string(canvas.Width()) + "x" + std::to_string(canvas.Height()) + ".png");
    // An empty path tells the caller that saving failed.
    return SavePng(canvas.Capture(), file) ? file : fs::path();
}

std::optional<Image> LoadPng(const fs::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return std::nullopt;
    // PNG files may be paletted or lack alpha; converting gives them the layout Capture produces.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Image img;
    img.width = s->w;
    img.height = s->h;
    img.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(img.rgba.data() + static_cast<size_t>(y) * s->w * 4,
                    static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

namespace {
fs::path OutFolder() {
    if (const char* e = std::getenv("VIZE_GOLDEN_OUT"); e && *e) return e;
    return fs::temp_directory_path() / "vize-golden";
}
}  // namespace

Comparison Compare(const Image& actual, const Image& expected, Tolerance tol) {
    Comparison r;
    // Returns before any pixel is read, since the loop below indexes both images with the same
    // offsets.
    if (actual.width != expected.width || actual.height != expected.height) {
        r.message = "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " instead of " +
                    std::to_string(expected.width) + "x" + std::to_string(expected.height);
        return r;
    }
    size_t n = static_cast<size_t>(actual.width) * actual.height;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        // A pixel's difference is that of its worst channel, alpha included. With a channel
        // tolerance of 2, differences of 1, 0, 3, 0 count the pixel once.
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(actual.rgba[i * 4 + c]) - int(expected.rgba[i * 4 + c])));
        r.largestDifference = std::max(r.largestDifference, worst);
        if (worst > tol.channel) ++r.differentPixels;
    }
    // The pixel tolerance is a fraction of the picture, rounded down: 0.001 of 1920x1080 allows
    // 2073 differing pixels.
    r.matches = r.differentPixels <= static_cast<int>(tol.pixels * static_cast<float>(n));
    r.message = std::to_string(r.differentPixels) + " of " + std::to_string(n) + " pixels differ (largest channel difference " +
                std::to_string(r.largestDifference) + ")";
    return r;
}

Comparison MatchFile(const Image& actual, const fs::path& golden, Tolerance tol) {
    const char* update = std::getenv("VIZE_UPDATE_GOLDEN");
    bool rewrite = update && std::string(update) == "1";
    std::error_code ec;
    if (rewrite || !fs::exists(golden, ec)) {
        Comparison r;
        bool saved = SavePng(actual, golden);
        // A picture written because none existed does not count as a match, so a new test cannot
        // pass before someone has looked at it. A requested rewrite matches if the file was saved.
        r.matches = rewrite && saved;
        r.message = saved ? (rewrite ? "rewrote " : "no golden picture yet: wrote ") + golden.string() +
                                (rewrite ? "" : " (look at it, then commit it)")
                          : "could not write " + golden.string();
        return r;
    }
    auto expected = LoadPng(golden);
    if (!expected) {
        Comparison r;
        r.message = "could not read " + golden.string();
        return r;
    }
    Comparison r = Compare(actual, *expected, tol);
    if (!r.matches) {
        fs::path out = OutFolder();
        // A golden file menu.png gives menu.actual.png, and menu.diff.png below.
        fs::path actualFile = out / (golden.stem().string() + ".actual.png");
        SavePng(actual, actualFile);
        if (actual.width == expected->width && actual.height == expected->height) {
            // Differences in red over a dimmed copy of the expected picture.
            Image diff = *expected;
            for (size_t i = 0; i < diff.rgba.size() / 4; ++i) {
                int worst = 0;
                for (int c = 0; c < 4; ++c)
                    worst = std::max(worst, std::abs(int(actual.rgba[i * 4 + c]) - int(expected->rgba[i * 4 + c])));
                uint8_t* p = &diff.rgba[i * 4];
                // The same test as in Compare, so the red pixels are exactly those counted in the
                // message.
                if (worst > tol.channel) {
                    p[0] = 255;
                    p[1] = p[2] = 0;
                } else {
                    p[0] = p[0] / 4;
                    p[1] = p[1] / 4;
                    p[2] = p[2] / 4;
                }
                // Made opaque, so that differences also show where the expected picture is
                // transparent.
                p[3] = 255;
            }
            SavePng(diff, out / (golden.stem().string() + ".diff.png"));
        }
        r.message += "; actual picture: " + actualFile.string();
    }
    return r;
}

}  // namespace engine::testing::golden
