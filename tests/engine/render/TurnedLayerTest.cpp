// The bilinear pass that turns a layer into the view, on small pictures whose every pixel is known.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/TurnedLayer.h"

using namespace engine;

namespace {

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// A w x h picture with a different colour in every pixel.
std::vector<uint32_t> Ramp(int w, int h) {
    std::vector<uint32_t> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p[static_cast<size_t>(y) * w + x] = Argb(255 - 7 * y, 20 * x, 30 * y, 200 - 9 * x);
    return p;
}

std::vector<uint32_t> Turn(const std::vector<uint32_t>& src, int sw, int sh, int w, int h, const PixelMap& m) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0xdeadbeef);
    TurnPixels(src.data(), sw, sh, sw, out.data(), w, h, w, m);
    return out;
}

int Channel(uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xff); }

}  // namespace

TEST(TurnPixels, WholePixelMapsCopyTheSourceExactly) {
    // Texel centres land on texel centres: no blending at all, whatever the direction.
    const int n = 6;
    const std::vector<uint32_t> src = Ramp(n, n);
    struct Case {
        const char* what;
        PixelMap map;
        int (*fromX)(int x, int y);
        int (*fromY)(int x, int y);
    };
    const Case cases[] = {
        {"the same place", {1, 0, 0, 0, 1, 0}, [](int x, int) { return x; }, [](int, int y) { return y; }},
        {"two pixels along", {1, 0, 2, 0, 1, 1}, [](int x, int) { return x + 2; }, [](int, int y) { return y + 1; }},
        {"a quarter turn", {0, 1, 0, -1, 0, 6}, [](int, int y) { return y; }, [](int x, int) { return 5 - x; }},
        {"a half turn", {-1, 0, 6, 0, -1, 6}, [](int x, int) { return 5 - x; }, [](int, int y) { return 5 - y; }},
    };
    for (const Case& c : cases) {
        const int w = c.map.u0 == 2 ? 4 : n, h = c.map.u0 == 2 ? 5 : n;
        const std::vector<uint32_t> out = Turn(src, n, n, w, h, c.map);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(out[static_cast<size_t>(y) * w + x], src[static_cast<size_t>(c.fromY(x, y)) * n + c.fromX(x, y)])
                    << c.what << " at " << x << "," << y;
    }
}

TEST(TurnPixels, BetweenTexelsEveryChannelIsTheirWeightedMean) {
    const std::vector<uint32_t> src = {Argb(0, 0, 100, 255), Argb(255, 200, 0, 55),  //
                                       Argb(100, 40, 60, 0), Argb(255, 255, 255, 255)};
    // Half a texel right and a quarter down from the first texel's centre.
    const std::vector<uint32_t> out = Turn(src, 2, 2, 1, 1, {1, 0, 0.5, 0, 1, 0.25});
    for (int shift : {24, 16, 8, 0}) {
        const double top = (Channel(src[0], shift) + Channel(src[1], shift)) / 2.0;
        const double bottom = (Channel(src[2], shift) + Channel(src[3], shift)) / 2.0;
        EXPECT_NEAR(Channel(out[0], shift), 0.75 * top + 0.25 * bottom, 1.0) << "channel at bit " << shift;
    }
}

TEST(TurnPixels, AFlatPictureStaysFlatAtAnyTurnAndSamplesOffItsEdgeTakeTheEdge) {
    const uint32_t flat = Argb(255, 17, 130, 254);
    const std::vector<uint32_t> src(16 * 16, flat);
    for (double degrees : {0.3, 2.0, 5.0, 33.0, 89.0, 181.0}) {
        const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
        // Turned about the middle, reaching past the picture's corners.
        PixelMap m{c, s, 8 - 8 * c - 8 * s, -s, c, 8 + 8 * s - 8 * c};
        for (uint32_t p : Turn(src, 16, 16, 16, 16, m)) ASSERT_EQ(p, flat) << degrees << " degrees";
    }
}
