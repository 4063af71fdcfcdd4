// The software renderer's own pass for a colour blended over the whole output (a screen's flash),
// against SDL's blended fill of the same colour on the same pixels.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/OverlayPass.h"

using namespace engine;

namespace {

// A software renderer drawing into a picture of `format` whose every pixel differs.
struct Output {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Output(int w, int h, Uint32 format) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Output() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Noise(uint32_t seed) {
        auto* px = static_cast<uint32_t*>(surface->pixels);
        for (int i = 0; i < surface->w * surface->h; ++i)
            px[i] = (static_cast<uint32_t>(i) + seed) * 2654435761u;
    }
    std::vector<uint8_t> Bytes() {
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const uint8_t*>(surface->pixels);
        return {p, p + static_cast<size_t>(surface->pitch) * surface->h};
    }
};

}  // namespace

TEST(OverlayPass, BlendsAsSDLsBlendedFillOfTheWholeOutput) {
    // Odd sizes leave a few pixels past the four-at-a-time steps; the alpha channel (where the
    // format has one) comes out as SDL blends it too. Drawn through a streaming picture it is
    // lent (another pass's), the same, and it holds none of its own then.
    const int w = 37, h = 11;
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
    const SDL_Color colours[] = {
        {255, 255, 255, 1}, {255, 240, 200, 100}, {10, 200, 90, 254}, {0, 0, 0, 128}};
    for (Uint32 format : formats)
        for (const SDL_Color& c : colours) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " alpha " + std::to_string(c.a));
            Output sdl(w, h, format), own(w, h, format), lent(w, h, format);
            ASSERT_TRUE(sdl.renderer && own.renderer && lent.renderer);
            sdl.Noise(7);
            own.Noise(7);
            lent.Noise(7);
            SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl.renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(sdl.renderer, nullptr);
            OverlayPass pass;
            ASSERT_TRUE(pass.Draw(own.renderer, w, h, format, c.r, c.g, c.b, c.a));
            EXPECT_EQ(pass.Bytes(), size_t{w} * h * 4);
            OverlayPass borrowing;
            SDL_Texture* view = SDL_CreateTexture(lent.renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
            ASSERT_TRUE(view);
            SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
            ASSERT_TRUE(borrowing.Draw(lent.renderer, w, h, format, c.r, c.g, c.b, c.a, view));
            EXPECT_EQ(borrowing.Bytes(), 0u);
            const std::vector<uint8_t> a = sdl.Bytes(), b = own.Bytes(), l = lent.Bytes();
            const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format);
            int worst = 0, worstLent = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!alpha && i % 4 == 3) continue;  // the unused byte
                worst = std::max(worst, std::abs(a[i] - b[i]));
                worstLent = std::max(worstLent, std::abs(a[i] - l[i]));
            }
            EXPECT_EQ(worst, 0);
            EXPECT_EQ(worstLent, 0);
            SDL_DestroyTexture(view);
            pass.Release();
        }
}

TEST(OverlayPass, AFullColourIsTheColourAndNoneLeavesThePixels) {
    const uint32_t px[5] = {0x00000000, 0xffffffff, 0x12345678, 0x80ff0001, 0x7f7f7f7f};
    uint32_t out[5];
    BlendOver(px, out, 5, {0xff204060, 255});
    for (uint32_t p : out) EXPECT_EQ(p, 0xff204060u);
    BlendOver(px, out, 5, {0xff204060, 0});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], px[i]);
}
