// Copies scaled in advance for the software renderer: the same pixels as SDL's own scaled blits,
// made only for sizes asked for again, never stale, and within their memory bound.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/ScaledTextureCache.h"

using engine::ScaledTextureCache;

namespace {

// A software renderer on a surface, with a picture of mixed alpha as the engine loads them.
class Device {
public:
    explicit Device(Uint32 targetFormat = SDL_PIXELFORMAT_RGBA32, int w = 160, int h = 120) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, targetFormat);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
    }
    ~Device() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    SDL_Renderer* R() const { return renderer_; }

    SDL_Texture* Picture(int w, int h, uint32_t seed) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<uint8_t*>(s->pixels);
        for (int i = 0; i < w * h; ++i) {
            seed = seed * 1664525u + 1013904223u;
            px[i * 4 + 0] = static_cast<uint8_t>(seed >> 24);
            px[i * 4 + 1] = static_cast<uint8_t>(seed >> 16);
            px[i * 4 + 2] = static_cast<uint8_t>(seed >> 8);
            px[i * 4 + 3] = i % 7 == 0 ? 0 : i % 5 == 0 ? 128 : 255;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures_.push_back(t);
        return t;
    }
    void Clear() {
        SDL_SetRenderDrawColor(renderer_, 30, 60, 90, 255);
        SDL_RenderClear(renderer_);
    }
    std::vector<uint32_t> Pixels() {
        SDL_RenderFlush(renderer_);
        const auto* p = static_cast<const uint32_t*>(target_->pixels);
        return {p, p + target_->w * target_->h};
    }

private:
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

ScaledTextureCache::Key KeyFor(SDL_Texture* t, int w, int h, uint64_t serial = 1, bool turned = false) {
    ScaledTextureCache::Key k;
    k.serial = serial;
    k.source = t;
    k.srcW = 40;
    k.srcH = 30;
    k.width = w;
    k.height = h;
    k.turned = turned;
    return k;
}

}  // namespace

TEST(ScaledTextureCache, CopiesDrawThePixelsOfSdlsOwnScaledBlits) {
    struct Case {
        const char* name;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        SDL_Color mod;
    };
    const Case cases[] = {
        {"enlarged", {12.3f, 20.6f, 90.7f, 61.2f}, 0, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {"shrunk", {12, 20, 23, 17}, 0, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {"tinted and faded", {12, 20, 90, 61}, 0, SDL_FLIP_NONE, {200, 255, 120, 150}},
        {"over the edge", {-25, 80, 90, 61}, 0, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {"rotated", {40, 30, 90, 61}, 17, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {"rotated and tinted", {40, 30, 90, 61}, -8, SDL_FLIP_NONE, {180, 220, 255, 200}},
        {"mirrored", {40, 30, 90, 61}, 0, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
        {"rotated, flipped, over the edge", {-30, 70, 90, 61}, -33, SDL_FLIP_VERTICAL, {255, 255, 255, 255}},
    };
    // The canvas of the golden tests, and a window's usual format.
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
        Device d(format);
        SDL_Texture* picture = d.Picture(48, 36, 7);
        const SDL_Rect part{3, 2, 40, 30};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (format == SDL_PIXELFORMAT_RGB888 ? " on RGB888" : " on RGBA32"));
            const bool upright = c.angle == 0 && c.flip == SDL_FLIP_NONE;
            auto draw = [&](SDL_Texture* t, const SDL_Rect* src) {
                SDL_SetTextureColorMod(t, c.mod.r, c.mod.g, c.mod.b);
                SDL_SetTextureAlphaMod(t, c.mod.a);
                if (upright) SDL_RenderCopyF(d.R(), t, src, &c.dst);
                else SDL_RenderCopyExF(d.R(), t, src, &c.dst, c.angle, nullptr, c.flip);
            };
            d.Clear();
            draw(picture, &part);
            const std::vector<uint32_t> direct = d.Pixels();

            ScaledTextureCache cache(1 << 20);
            ScaledTextureCache::Key key = KeyFor(picture, static_cast<int>(c.dst.w), static_cast<int>(c.dst.h), 1, !upright);
            key.srcX = part.x;
            key.srcY = part.y;
            EXPECT_EQ(cache.Get(d.R(), key), nullptr);  // asked for once
            cache.BeginFrame();
            SDL_Texture* copy = cache.Get(d.R(), key);
            ASSERT_NE(copy, nullptr);
            d.Clear();
            draw(copy, nullptr);
            EXPECT_TRUE(d.Pixels() == direct);
        }
    }
}

TEST(ScaledTextureCache, MakesCopiesForSizesAskedForAgainAndPutsTheRendererBack) {
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 3);
    SDL_Texture* frame = SDL_CreateTexture(d.R(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 160, 120);
    ScaledTextureCache cache(1 << 20);

    // A size of 0 (a picture squashed flat) and a size asked for twice in one frame make nothing.
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 0, 20)), nullptr);
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 0)), nullptr);
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40)), nullptr);
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40)), nullptr);
    cache.BeginFrame();
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 0, 20)), nullptr);

    // Made in a later frame while the frame is drawn into a target under a clip: both come back.
    SDL_SetRenderTarget(d.R(), frame);
    const SDL_Rect clip{10, 12, 60, 50};
    SDL_RenderSetClipRect(d.R(), &clip);
    SDL_SetTextureAlphaMod(picture, 90);
    SDL_Texture* copy = cache.Get(d.R(), KeyFor(picture, 50, 40));
    ASSERT_NE(copy, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(SDL_GetRenderTarget(d.R()), frame);
    SDL_Rect now{};
    SDL_RenderGetClipRect(d.R(), &now);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(d.R()));
    EXPECT_TRUE(SDL_RectEquals(&now, &clip));
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(picture, &alpha);
    EXPECT_EQ(alpha, 90);
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40)), copy);
    EXPECT_EQ(cache.Bytes(), 50u * 40u * 4u);
    SDL_SetRenderTarget(d.R(), nullptr);
    SDL_DestroyTexture(frame);
}

TEST(ScaledTextureCache, ARemadePictureNeverMeetsTheCopyOfTheOldOne) {
    // The picture's device texture is replaced (a text set anew, an SVG rasterised again): its
    // serial changes, even when the new SDL texture reuses the old one's address.
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 3);
    ScaledTextureCache cache(1 << 20);
    cache.Get(d.R(), KeyFor(picture, 50, 40, 1));
    cache.BeginFrame();
    ASSERT_NE(cache.Get(d.R(), KeyFor(picture, 50, 40, 1)), nullptr);
    cache.BeginFrame();
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40, 2)), nullptr);
    cache.BeginFrame();
    SDL_Texture* fresh = cache.Get(d.R(), KeyFor(picture, 50, 40, 2));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(cache.Copies(), 2u);  // the old one stays until the bound needs its room
    // or until the render system says the old picture was replaced: then it goes, alone.
    const size_t bytes = cache.Bytes();
    cache.DropPicture(1);
    EXPECT_EQ(cache.Copies(), 1u);
    EXPECT_EQ(cache.Bytes(), bytes / 2);
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40, 2)), fresh);
}

TEST(ScaledTextureCache, KeepsToItsBoundAndNeverDropsACopyInUseThisFrame) {
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 3);
    const size_t one = 50 * 40 * 4;
    ScaledTextureCache cache(one + one / 2, 8);
    cache.Get(d.R(), KeyFor(picture, 50, 40));
    cache.Get(d.R(), KeyFor(picture, 40, 50));
    cache.BeginFrame();
    SDL_Texture* a = cache.Get(d.R(), KeyFor(picture, 50, 40));
    ASSERT_NE(a, nullptr);
    // No room for the second without dropping the first, which this frame draws: no copy.
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 40, 50)), nullptr);
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40)), a);
    EXPECT_EQ(cache.Copies(), 1u);
    // The next frame the first, drawn in the last one, is not in use yet: it stays all the same
    // (it is likely drawn again); once a frame has gone by without it, it makes way.
    cache.BeginFrame();
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 40, 50)), nullptr);
    cache.BeginFrame();
    EXPECT_NE(cache.Get(d.R(), KeyFor(picture, 40, 50)), nullptr);
    EXPECT_EQ(cache.Copies(), 1u);
    EXPECT_LE(cache.Bytes(), cache.Budget());

    // A zoom: many sizes, each drawn a few frames; the bound and the table's size hold throughout.
    for (int frame = 0; frame < 60; ++frame) {
        cache.BeginFrame();
        for (int i = 0; i < 3; ++i) cache.Get(d.R(), KeyFor(picture, 20 + frame / 3 + i, 20 + i));
        EXPECT_LE(cache.Bytes(), cache.Budget());
    }
    EXPECT_GT(cache.Copies(), 0u);
    // A copy larger than the whole bound is never made.
    cache.BeginFrame();
    cache.Get(d.R(), KeyFor(picture, 400, 400));
    cache.BeginFrame();
    EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 400, 400)), nullptr);
}

TEST(ScaledTextureCache, AScreenAskingForMoreThanTheBoundKeepsTheCopiesItHas) {
    // Room for two of the three sizes a screen draws, the one left over drawn first each frame:
    // it must not take the room of a copy drawn later in the frame, or each frame would drop and
    // make copies again and reuse none.
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 4);
    const size_t one = 50 * 40 * 4;
    ScaledTextureCache cache(2 * one, 8);
    const auto first = KeyFor(picture, 50, 40), second = KeyFor(picture, 40, 50),
               late = KeyFor(picture, 48, 41);
    for (int frame = 0; frame < 2; ++frame) {
        cache.BeginFrame();
        cache.Get(d.R(), first);
        cache.Get(d.R(), second);
    }
    ASSERT_EQ(cache.Copies(), 2u);
    for (int frame = 0; frame < 6; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(cache.Get(d.R(), late), nullptr) << frame;
        EXPECT_NE(cache.Get(d.R(), first), nullptr) << frame;
        EXPECT_NE(cache.Get(d.R(), second), nullptr) << frame;
        EXPECT_EQ(cache.Copies(), 2u) << frame;
    }
    // Once the screen stops drawing one of them, the one left over gets its room.
    cache.BeginFrame();
    cache.Get(d.R(), first);
    cache.BeginFrame();
    cache.Get(d.R(), first);
    EXPECT_NE(cache.Get(d.R(), late), nullptr);
}

TEST(ScaledTextureCache, ACopyNotDrawnForAWhileIsDroppedWithRoomToSpareAndMadeAgainWhenAsked) {
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 5);
    ScaledTextureCache cache(size_t{16} << 20);
    const auto passed = KeyFor(picture, 60, 45), stays = KeyFor(picture, 30, 20, 2);  // another picture's
    for (int i = 0; i < 2; ++i) {
        cache.BeginFrame();
        cache.Get(d.R(), passed);
        cache.Get(d.R(), stays);
    }
    ASSERT_EQ(cache.Copies(), 2u);
    for (uint64_t frame = 0; frame <= ScaledTextureCache::kIdleFrames + 16; ++frame) {
        cache.BeginFrame();
        ASSERT_NE(cache.Get(d.R(), stays), nullptr);
    }
    EXPECT_EQ(cache.Copies(), 1u);
    EXPECT_EQ(cache.Bytes(), size_t{30} * 20 * 4);
    EXPECT_EQ(cache.BytesDrawn(), cache.Bytes());
    cache.BeginFrame();
    EXPECT_NE(cache.Get(d.R(), passed), nullptr);  // remembered: made again at once
    EXPECT_EQ(cache.Copies(), 2u);
}

TEST(ScaledTextureCache, ALargeCopyAskedForInOneFrameOnlyGoesOnceTheNextFrameHasNotAskedForIt) {
    // Cards fanning out: three turned a little further each frame, each copy made at once and
    // never asked for again. They go once a frame has gone by without them, where a still card, a
    // copy asked for in two frames, the last frame's cards and a small part turning (a limb, which
    // comes back to its angles) stay.
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 6);
    ScaledTextureCache cache(size_t{64} << 20);
    auto card = [&](int i, double angle, int w = 300) {
        ScaledTextureCache::Key k = KeyFor(picture, w, w * 3 / 4, 1, true);
        k.turnedAlready = true;
        k.angle = angle + i * 10;
        return k;
    };
    ASSERT_GE(size_t{300} * 225 * 4, ScaledTextureCache::kOneFrameBytes);
    const auto still = card(5, 0.5), twice = KeyFor(picture, 60, 45, 2);
    cache.BeginFrame();
    ASSERT_NE(cache.Get(d.R(), twice, 0), nullptr);
    for (int frame = 0; frame < 30; ++frame) {
        cache.BeginFrame();
        if (frame == 0) {
            ASSERT_NE(cache.Get(d.R(), twice), nullptr);
        }
        ASSERT_NE(cache.Get(d.R(), still, 0), nullptr);
        for (int i = 0; i < 3; ++i) ASSERT_NE(cache.Get(d.R(), card(i, frame * 0.7), 0), nullptr);
        if (frame < 2) {
            ASSERT_NE(cache.Get(d.R(), card(7, frame * 0.7, 40), 0), nullptr);  // the limb
        }
        EXPECT_LE(cache.Copies(), 2u + 2u + 3u + 3u) << frame;  // this frame's cards and the last's
    }
    cache.BeginFrame();
    EXPECT_EQ(cache.Copies(), 2u + 2u + 3u) << "the last frame's cards, the still one, the one asked twice, the limb's";
    cache.BeginFrame();
    EXPECT_EQ(cache.Copies(), 2u + 2u);
    EXPECT_NE(cache.Get(d.R(), twice, ScaledTextureCache::kNotNow), nullptr);
    EXPECT_NE(cache.Get(d.R(), still, ScaledTextureCache::kNotNow), nullptr);
    EXPECT_NE(cache.Get(d.R(), card(7, 0, 40), ScaledTextureCache::kNotNow), nullptr);
}

TEST(ScaledTextureCache, CopiesKeptTurnedDrawCloseToSdlsOwnTurnedBlits) {
    // A picture with a shape and gradients, as pictures are: a turn the wrong way, a flip lost or
    // a copy placed off its centre moves most of its pixels far.
    Device d(SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 36, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool inside = x > 2 && y > 2 && x < 40 && y < 22 + x / 4;  // no symmetry to hide behind
            px[y * 48 + x] = (inside ? 0xff000000u : 0u) | static_cast<uint32_t>(x * 5) << 16 |
                             static_cast<uint32_t>(y * 7) << 8 | static_cast<uint32_t>(120 + x - y);
        }
    SDL_Texture* picture = SDL_CreateTextureFromSurface(d.R(), s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    struct Case {
        const char* name;
        SDL_Rect dst;
        double angle;
        SDL_RendererFlip flip;
    };
    const Case cases[] = {
        {"turned", {40, 30, 90, 61}, 17, SDL_FLIP_NONE},
        {"turned back, odd sizes", {41, 31, 73, 45}, -8, SDL_FLIP_NONE},
        {"mirrored", {40, 30, 90, 61}, 0, SDL_FLIP_HORIZONTAL},
        {"flipped", {40, 30, 90, 61}, 0, SDL_FLIP_VERTICAL},
        {"at its own size, steep", {50, 40, 40, 30}, 52, SDL_FLIP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect part{3, 2, 40, 30};
        d.Clear();
        SDL_RenderCopyEx(d.R(), picture, &part, &c.dst, c.angle, nullptr, c.flip);
        const std::vector<uint32_t> direct = d.Pixels();

        ScaledTextureCache cache(1 << 20);
        ScaledTextureCache::Key key = KeyFor(picture, c.dst.w, c.dst.h, 1, true);
        key.srcX = part.x;
        key.srcY = part.y;
        key.turnedAlready = true;
        key.angle = c.angle;
        key.flip = c.flip;
        EXPECT_EQ(cache.Get(d.R(), key), nullptr);
        cache.BeginFrame();
        // Made while a frame is drawn into a target under a clip (a portrait's mask): the target
        // and the clip are still there after it (a lost clip showed a portrait's whole figure).
        SDL_Texture* frame = SDL_CreateTexture(d.R(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 160, 120);
        SDL_SetRenderTarget(d.R(), frame);
        const SDL_Rect clip{10, 12, 60, 50};
        SDL_RenderSetClipRect(d.R(), &clip);
        SDL_Texture* copy = cache.Get(d.R(), key);
        ASSERT_NE(copy, nullptr);
        SDL_Rect now{};
        SDL_RenderGetClipRect(d.R(), &now);
        EXPECT_EQ(SDL_GetRenderTarget(d.R()), frame);
        EXPECT_TRUE(SDL_RenderIsClipEnabled(d.R()) && SDL_RectEquals(&now, &clip));
        SDL_SetRenderTarget(d.R(), nullptr);
        SDL_RenderSetClipRect(d.R(), nullptr);
        SDL_DestroyTexture(frame);
        const ScaledTextureCache::Place p = ScaledTextureCache::TurnedPlace(c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.angle);
        int w = 0, h = 0;
        SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, p.width);
        EXPECT_EQ(h, p.height);
        d.Clear();
        const SDL_Rect at{p.x, p.y, p.width, p.height};
        SDL_RenderCopy(d.R(), copy, nullptr, &at);
        const std::vector<uint32_t> ours = d.Pixels();

        // Both smooth bilinearly: apart from the outline's anti-aliasing, a level or two.
        int far = 0;
        for (size_t i = 0; i < direct.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>(direct[i] >> shift & 0xff), b = static_cast<int>(ours[i] >> shift & 0xff);
                if (std::abs(a - b) > 24) {
                    ++far;
                    break;
                }
            }
        EXPECT_LT(far, static_cast<int>(direct.size()) / 100) << far << " pixels far from SDL's";
    }
}

TEST(ScaledTextureCache, AMirrorInPlaceMovesEachPixelToItsTwinBandByBand) {
    // Bands that split the picture unevenly, a middle left over of one row, of several and of
    // none, both ways and across only: every pixel lands on its twin, none is lost or doubled.
    Device d(SDL_PIXELFORMAT_ARGB8888);
    struct Case {
        int w, h, flip, band;
    };
    const Case cases[] = {{9, 7, SDL_FLIP_HORIZONTAL, 3},      {8, 10, SDL_FLIP_HORIZONTAL, 64},
                          {9, 7, SDL_FLIP_VERTICAL, 3},        {8, 10, SDL_FLIP_VERTICAL, 2},
                          {8, 11, SDL_FLIP_VERTICAL, 2},       {6, 12, SDL_FLIP_VERTICAL, 3},
                          {7, 9, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, 2}, {5, 1, SDL_FLIP_VERTICAL, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " flip " << c.flip << " band " << c.band);
        std::vector<uint32_t> px(static_cast<size_t>(c.w) * c.h);
        for (size_t i = 0; i < px.size(); ++i) px[i] = 0x01000000u * static_cast<uint32_t>(i % 251) + static_cast<uint32_t>(i);
        SDL_Texture* t = SDL_CreateTexture(d.R(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, c.w, c.h);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(SDL_UpdateTexture(t, nullptr, px.data(), c.w * 4), 0);
        ASSERT_EQ(SDL_SetRenderTarget(d.R(), t), 0);
        ASSERT_TRUE(ScaledTextureCache::MirrorInPlace(d.R(), t, c.w, c.h, c.flip, c.band));
        std::vector<uint32_t> out(px.size());
        ASSERT_EQ(SDL_RenderReadPixels(d.R(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), c.w * 4), 0);
        SDL_SetRenderTarget(d.R(), nullptr);
        SDL_DestroyTexture(t);
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const int sx = c.flip & SDL_FLIP_HORIZONTAL ? c.w - 1 - x : x;
                const int sy = c.flip & SDL_FLIP_VERTICAL ? c.h - 1 - y : y;
                wrong += out[static_cast<size_t>(y) * c.w + x] != px[static_cast<size_t>(sy) * c.w + sx];
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScaledTextureCache, AZoomsSizesShareTheLadderStepAboveThem) {
    // Sizes between two steps draw from the one above (never a smaller copy scaled up); a size on
    // a step, the part's own size and sizes of no part are their own.
    struct Case {
        int size, source, step;
    } cases[] = {
        {200, 200, 200}, {201, 200, 219}, {218, 200, 219}, {219, 200, 219}, {220, 200, 238},
        {199, 200, 200}, {183, 200, 184}, {100, 200, 100}, {101, 200, 110}, {0, 200, 0}, {50, 0, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledTextureCache::StepAbove(c.size, c.source), c.step) << c.size << " of " << c.source;
    // Every size of a zoom from half to twice the part lands on one of 17 steps.
    std::vector<int> steps;
    for (int size = 100; size <= 400; ++size) {
        const int step = ScaledTextureCache::StepAbove(size, 200);
        EXPECT_GE(step, size);
        EXPECT_LE(step, size * 1.1 + 1) << size;
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(steps.size(), 17u);
}

TEST(ScaledTextureCache, ANewSizeOfAPartDropsThePartsCopiesNotDrawnInThisFrame) {
    // A zoom or a camera's ease passes through size after size, each held a few frames: each new
    // copy of a part, at a ladder step or a size of its own, drops the part's copies not drawn in
    // this frame, however much room the bound has left. Another picture's copies, the same part
    // turned, another part of the same picture and a copy drawn in the same frame (the part drawn
    // at two sizes) stay.
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 9);
    ScaledTextureCache cache(size_t{16} << 20);
    auto get = [&](int w, uint64_t serial = 1, bool turned = false, bool leftHalf = false) {
        ScaledTextureCache::Key k = KeyFor(picture, w, w * 3 / 4, serial, turned);
        if (leftHalf) k.srcW = 20;
        return cache.Get(d.R(), k);
    };
    const auto still = KeyFor(picture, 90, 70);  // the part's own size before the zoom
    for (int i = 0; i < 2; ++i) {
        cache.BeginFrame();
        EXPECT_EQ(cache.Get(d.R(), still) != nullptr, i == 1);
        get(60, 2);             // another picture's
        get(50, 1, true);       // the part turned
        get(50, 1, false, true);  // another part of the picture
    }
    ASSERT_EQ(cache.Copies(), 4u);
    for (int w = 44; w <= 80; w += 4) {
        for (int frame = 0; frame < 2; ++frame) {  // each size asked for in two frames is made
            cache.BeginFrame();
            EXPECT_EQ(get(w) != nullptr, frame == 1) << w;
            if (w >= 60) get(w + 30);  // drawn twice over at two sizes
        }
        EXPECT_EQ(cache.Copies(), 3u + (w >= 60 ? 2u : 1u)) << w;
    }
    // The copies that stayed are drawn as they are, with nothing made again.
    cache.BeginFrame();
    const size_t bytes = cache.Bytes();
    EXPECT_NE(get(60, 2), nullptr);
    EXPECT_NE(get(50, 1, true), nullptr);
    EXPECT_NE(get(50, 1, false, true), nullptr);
    EXPECT_EQ(cache.Bytes(), bytes);
}

TEST(ScaledTextureCache, APartDrawnFarLargerThanTheOutputDrawsWhatShowsWhereTheWholeWould) {
    // A backdrop several screens large crossing the output's edges, with a clip and without:
    // the texels that show, drawn to where they go, look as SDL's blit of the whole.
    Device d(SDL_PIXELFORMAT_RGB888);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {  // smooth bands and a sharp edge, as a painted sea
            uint8_t* p = px + (y * 60 + x) * 4;
            p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 6), p[2] = x > 31 ? 220 : 40,
            p[3] = 255;
        }
    SDL_Texture* picture = SDL_CreateTextureFromSurface(d.R(), s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    struct Case {
        const char* name;
        SDL_Rect src, dst, bounds;
    };
    const Case cases[] = {
        {"over every edge", {0, 0, 60, 40}, {-317, -211, 979, 653}, {0, 0, 160, 120}},
        {"a part, over two edges", {5, 3, 50, 30}, {-40, 20, 777, 466}, {0, 0, 160, 120}},
        {"under a clip", {0, 0, 60, 40}, {-250, -90, 900, 600}, {20, 10, 100, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_RenderSetClipRect(d.R(), &c.bounds);
        d.Clear();
        SDL_RenderCopy(d.R(), picture, &c.src, &c.dst);
        const std::vector<uint32_t> whole = d.Pixels();
        ScaledTextureCache::Place partSrc, partDst;
        ASSERT_TRUE(ScaledTextureCache::VisiblePart(
            {c.src.x, c.src.y, c.src.w, c.src.h}, {c.dst.x, c.dst.y, c.dst.w, c.dst.h},
            {c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h}, partSrc, partDst));
        // What shows and a texel or two round it, not the whole.
        const int texelW = c.dst.w / c.src.w + 1, texelH = c.dst.h / c.src.h + 1;
        EXPECT_LE(partDst.width, c.bounds.w + 4 * texelW);
        EXPECT_LE(partDst.height, c.bounds.h + 4 * texelH);
        d.Clear();
        const SDL_Rect from{partSrc.x, partSrc.y, partSrc.width, partSrc.height};
        const SDL_Rect to{partDst.x, partDst.y, partDst.width, partDst.height};
        SDL_RenderCopy(d.R(), picture, &from, &to);
        const std::vector<uint32_t> shown = d.Pixels();
        int far = 0;
        for (size_t i = 0; i < whole.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(static_cast<int>(whole[i] >> shift & 0xff) -
                             static_cast<int>(shown[i] >> shift & 0xff)) > 6) {
                    ++far;
                    break;
                }
        EXPECT_LT(far, static_cast<int>(whole.size()) / 100) << far << " pixels far from the whole's";
    }
    SDL_RenderSetClipRect(d.R(), nullptr);
    // Nothing of it shows: nothing to draw.
    ScaledTextureCache::Place partSrc, partDst;
    EXPECT_FALSE(ScaledTextureCache::VisiblePart({0, 0, 60, 40}, {200, 0, 600, 400}, {0, 0, 160, 120},
                                                 partSrc, partDst));
    SDL_DestroyTexture(picture);
}

TEST(ScaledTextureCache, ACopyIsMadeAtOnceWhenItsSizeComesBackOrOnceItHoldsAsTheCallerAsks) {
    // When a size gets its copy, by the frames that asked for it (1) and those that did not (0),
    // as the caller's `settle` says.
    struct Case {
        const char* name;
        int settle;
        std::vector<int> asked;  // 1: asked for in that frame, 0: not
        std::vector<int> made;   // 1: the copy there in that frame
    } cases[] = {
        {"at once", 0, {1}, {1}},
        {"once it comes back", 1, {1, 0, 0, 1}, {0, 0, 0, 1}},
        {"held three frames", 3, {1, 1, 1}, {0, 0, 1}},
        {"a gap starts the count again", 3, {1, 1, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 1}},
        {"only looked for", ScaledTextureCache::kNotNow, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
    };
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 5);
    for (const Case& c : cases) {
        ScaledTextureCache cache(size_t{16} << 20);
        for (size_t f = 0; f < c.asked.size(); ++f) {
            cache.BeginFrame();
            if (!c.asked[f]) continue;
            SDL_Texture* copy = cache.Get(d.R(), KeyFor(picture, 50, 40), c.settle);
            EXPECT_EQ(copy != nullptr, c.made[f] == 1) << c.name << ", frame " << f;
            // Asked for again in the same frame the answer holds; what the frame made is counted.
            EXPECT_EQ(cache.Get(d.R(), KeyFor(picture, 50, 40), ScaledTextureCache::kNotNow), copy) << c.name;
            const bool madeNow = c.made[f] && (f == 0 || !c.made[f - 1]);
            EXPECT_EQ(cache.BytesMade(), madeNow ? size_t{50 * 40 * 4} : 0u) << c.name << ", frame " << f;
        }
    }
}

TEST(ScaledTextureCache, ACopyAtHandIsTheSamePartAndTurnWithinALadderStepTheLargerFirst) {
    // A turned part whose size moves is drawn from the copy it has at a size near by until the
    // one at its size is made: never another part, picture or angle, nor a size a step away.
    Device d;
    SDL_Texture* picture = d.Picture(40, 30, 11);
    ScaledTextureCache cache(size_t{16} << 20);
    auto key = [&](int w, double angle = 30, uint64_t serial = 1) {
        ScaledTextureCache::Key k = KeyFor(picture, w, w * 3 / 4, serial, true);
        k.turnedAlready = true;
        k.angle = angle;
        return k;
    };
    cache.BeginFrame();
    SDL_Texture* at100 = cache.Get(d.R(), key(100), 0);
    SDL_Texture* at96 = cache.Get(d.R(), key(96), 0);
    ASSERT_NE(at100, nullptr);
    ASSERT_NE(at96, nullptr);
    EXPECT_EQ(cache.AtHand(key(100)), at96);  // not itself: the copy at another size
    EXPECT_EQ(cache.AtHand(key(98)), at100);  // the larger first, though both are as near
    EXPECT_EQ(cache.AtHand(key(95)), at96);
    EXPECT_EQ(cache.AtHand(key(108)), at100);
    EXPECT_EQ(cache.AtHand(key(90)), at96);
    EXPECT_EQ(cache.AtHand(key(112)), nullptr);  // past a step above the largest
    EXPECT_EQ(cache.AtHand(key(86)), nullptr);   // past a step below the smallest
    EXPECT_EQ(cache.AtHand(key(98, 31)), nullptr);
    EXPECT_EQ(cache.AtHand(key(98, 30, 2)), nullptr);
    ScaledTextureCache::Key otherPart = key(98);
    otherPart.srcW = 20;
    EXPECT_EQ(cache.AtHand(otherPart), nullptr);

    // A copy drawn from as the one at hand counts as drawn: a frame that needs the room for
    // another copy keeps it, as it keeps the copies it draws at their own sizes.
    cache.SetBudget(cache.Bytes());
    for (int frame = 0; frame < 3; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(cache.AtHand(key(104)), at100) << frame;
        EXPECT_EQ(cache.AtHand(key(92)), at96) << frame;
        EXPECT_EQ(cache.Get(d.R(), key(60, 45), 0), nullptr) << frame;  // no room: both are in use
    }
    EXPECT_EQ(cache.Copies(), 2u);

    // Only looked for, it does not count as drawn: the copy then made at the size gives it back
    // with the part's other sizes, instead of holding the last size beside each size settled.
    cache.SetBudget(size_t{16} << 20);
    cache.BeginFrame();
    EXPECT_EQ(cache.AtHand(key(104), false), at100);
    SDL_Texture* at104 = cache.Get(d.R(), key(104), 0);
    ASSERT_NE(at104, nullptr);
    EXPECT_EQ(cache.Copies(), 1u) << "the copies at 100 and 96 given back";
}
