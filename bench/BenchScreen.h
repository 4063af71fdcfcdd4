#pragma once
// Where a benchmarked world draws: nowhere (headless), SDL's software renderer, or SDL's opengl
// renderer in a window (Mesa's llvmpipe under Xvfb here). Made before the world (it outlives it)
// and attached to it.
//
// The software renderer draws into a picture of the pixel format SDL gives a window's surface
// (RGB888, asked of SDL under X11 and the offscreen driver at 24 bits): what a player's window
// draws into. SDL blends some formats by its generic path only (the goldens' RGBA32: a blended
// full-screen fill 19-26 ms there against 7-9 ms in a window's format), so a benchmark drawing
// in another format measures frames no player sees.

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/RenderSystem.h"

namespace bench {

enum class Device { Headless, Software, OpenGl };

inline const char* DeviceName(Device d) {
    return d == Device::OpenGl ? "opengl" : d == Device::Software ? "software" : "headless";
}

/// An opengl renderer in a window of its own (needs a display).
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ok = false;
    GlWindow(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info;
        ok = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
    }
    ~GlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
};

/// Shows a window's frame, as the game's window does after each frame it draws (on opengl the
/// driver has drawn everything once it is presented).
inline void PresentWindow(SDL_Renderer* r) {
    SDL_RenderPresent(r);
    SDL_PumpEvents();  // as a window's frame loop does: the display's replies are read
}

/// The window a platform shows every drawn frame in (Screen::Attach): its frames are presented
/// by the world's own frame, not again here.
inline SDL_Renderer*& PlatformPresented() {
    static SDL_Renderer* r = nullptr;
    return r;
}

/// Before a frame's clock stops: what the frame queued on the current world's device is drawn,
/// and a window's frame shown.
inline void FinishFrame() {
    SDL_Renderer* r = static_cast<SDL_Renderer*>(engine::RenderSystem::Get().Renderer());
    if (!r) return;
    SDL_RenderFlush(r);
    if (!SDL_RenderGetWindow(r) || r == PlatformPresented()) return;
    PresentWindow(r);
}

class Screen {
public:
    explicit Screen(Device device, int width = 1920, int height = 1080)
        : device_(device), width_(width), height_(height) {
        if (device == Device::Software) {
            canvas_ =
                std::make_unique<engine::testing::golden::Canvas>(width, height, SDL_PIXELFORMAT_RGB888);
            renderer_ = static_cast<SDL_Renderer*>(canvas_->Renderer());
        } else if (device == Device::OpenGl) {
            gl_ = std::make_unique<GlWindow>(width, height);
            if (gl_->ok) renderer_ = gl_->renderer;
        }
    }
    ~Screen() {
        if (renderer_ && PlatformPresented() == renderer_) PlatformPresented() = nullptr;
        if (engine::World* w = engine::World::TryCurrent())
            if (auto* rs = w->FindSystem<engine::RenderSystem>();
                rs && renderer_ && rs->Renderer() == renderer_)
                rs->SetRenderer(nullptr);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Device Kind() const { return device_; }
    /// Headless, or the device was made (opengl needs a display).
    bool Ok() const { return device_ == Device::Headless || renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }

    /// The current world draws here from now on (headless: draws nothing).
    void Attach(engine::HeadlessPlatform& platform) {
        if (canvas_) {
            canvas_->Attach(platform);
        } else if (renderer_) {
            platform.SetScreenSize(width_, height_);
            engine::World::Current().Input().OnScreenSize(width_, height_);
            engine::RenderSystem::Get().SetRenderer(renderer_);
            // Every frame the world draws is shown, the ones before the measure too (a scene's
            // load and warm-up): llvmpipe draws what it was given only when a frame is shown,
            // and held some 1.2 GB of a fight's unshown frames.
            platform.SetPresent([r = renderer_] { PresentWindow(r); });
            PlatformPresented() = renderer_;
        }
    }

private:
    Device device_;
    int width_, height_;
    std::unique_ptr<engine::testing::golden::Canvas> canvas_;
    std::unique_ptr<GlWindow> gl_;
    SDL_Renderer* renderer_ = nullptr;
};

/// A screen for `device` attached to the current world of `platform`; none when headless.
inline std::unique_ptr<Screen> AttachScreen(Device device, engine::HeadlessPlatform& platform) {
    if (device == Device::Headless) return nullptr;
    auto screen = std::make_unique<Screen>(device);
    screen->Attach(platform);
    return screen;
}

}  // namespace bench
