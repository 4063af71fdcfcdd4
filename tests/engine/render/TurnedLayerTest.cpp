// The bilinear pass that turns a layer into the view, on small pictures whose every pixel is known.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/TurnedLayer.h"

using namespace engine;

namespace {

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// A w x h picture with a different colour in every pixel.
std::vector<uint32_t> Ramp(int w, int h) {
    std::vector<uint32_t> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p[static_cast<size_t>(y) * w + x] = Argb(255 - 7 * y, 20 * x, 30 * y, 200 - 9 * x);
    return p;
}

std::vector<uint32_t> Turn(const std::vector<uint32_t>& src, int sw, int sh, int w, int h,
                           const PixelMap& m) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0xdeadbeef);
    TurnPixels(src.data(), sw, sh, sw, out.data(), w, h, w, m);
    return out;
}

int Channel(uint32_t p, int shift) {
    return static_cast<int>(p >> shift & 0xff);
}

// A sw x sh picture whose neighbours all differ in every channel.
std::vector<uint32_t> Varied(int sw, int sh) {
    std::vector<uint32_t> p(static_cast<size_t>(sw) * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            p[static_cast<size_t>(y) * sw + x] = Argb((255 - 3 * y) & 0xff, (x * 37 + y * 11) & 0xff,
                                                      (x * 5 + y * 29) & 0xff, (2 * x + y) & 0xff);
    return p;
}

// A w x h output turned by `degrees` and scaled about its middle onto the sw x sh picture's middle
// (moved `slide` texels along the picture's rows).
PixelMap TurnedAbout(double degrees, double scale, int sw, int sh, int w, int h, double slide = 0) {
    const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a) * scale, s = std::sin(a) * scale;
    return {c, s, sw / 2.0 + slide - c * w / 2.0 - s * h / 2.0, -s, c, sh / 2.0 + s * w / 2.0 - c * h / 2.0};
}

// `m` mirrored across the sw texels of the picture's rows: each row of the output runs leftwards.
PixelMap Mirrored(const PixelMap& m, int sw) {
    return {-m.ux, -m.uy, sw - m.u0, m.vx, m.vy, m.v0};
}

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
        {"two pixels along",
         {1, 0, 2, 0, 1, 1},
         [](int x, int) { return x + 2; },
         [](int, int y) { return y + 1; }},
        {"a quarter turn",
         {0, 1, 0, -1, 0, 6},
         [](int, int y) { return y; },
         [](int x, int) { return 5 - x; }},
        {"a half turn",
         {-1, 0, 6, 0, -1, 6},
         [](int x, int) { return 5 - x; },
         [](int, int y) { return 5 - y; }},
        {"a mirror", {-1, 0, 6, 0, 1, 0}, [](int x, int) { return 5 - x; }, [](int, int y) { return y; }},
    };
    for (const Case& c : cases) {
        const int w = c.map.u0 == 2 ? 4 : n, h = c.map.u0 == 2 ? 5 : n;
        const std::vector<uint32_t> out = Turn(src, n, n, w, h, c.map);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(out[static_cast<size_t>(y) * w + x],
                          src[static_cast<size_t>(c.fromY(x, y)) * n + c.fromX(x, y)])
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

TEST(TurnPixels, EveryPixelOfATurnedPictureIsItsBilinearSampleWithinTheFixedPointsRounding) {
    // A picture with a different colour in every pixel, turned by a roll's angles (either way) and
    // a few others, scaled and not, and mirrored: the pass's fast paths (four pixels at a time from
    // one row of texels or two, a mirrored row from its far end) give the sample an exact bilinear
    // filter takes, each channel within three levels: the two fractions are cut to 256ths (up to
    // a level each) and so is the mean (another).
    const int sw = 96, sh = 64;
    const std::vector<uint32_t> src = Varied(sw, sh);
    auto texel = [&](int x, int y) {
        return src[static_cast<size_t>(std::clamp(y, 0, sh - 1)) * sw + std::clamp(x, 0, sw - 1)];
    };
    const int w = 83, h = 50;  // (not a multiple of four)
    for (double degrees : {0.0, 0.7, -2.5, 5.0, -5.0, 30.0, 90.0})
        for (double scale : {1.0, 0.8, 1.3})
            for (bool mirror : {false, true}) {
                const PixelMap turned = TurnedAbout(degrees, scale, sw, sh, w, h);
                const PixelMap m = mirror ? Mirrored(turned, sw) : turned;
                const std::vector<uint32_t> out = Turn(src, sw, sh, w, h, m);
                int worst = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const double u = m.ux * (x + 0.5) + m.uy * (y + 0.5) + m.u0 - 0.5;
                        const double v = m.vx * (x + 0.5) + m.vy * (y + 0.5) + m.v0 - 0.5;
                        const double cu = std::clamp(u, 0.0, sw - 1.0), cv = std::clamp(v, 0.0, sh - 1.0);
                        const int i = static_cast<int>(std::floor(cu)), j = static_cast<int>(std::floor(cv));
                        const double fx = cu - i, fy = cv - j;
                        for (int shift : {24, 16, 8, 0}) {
                            const double top =
                                (1 - fx) * Channel(texel(i, j), shift) + fx * Channel(texel(i + 1, j), shift);
                            const double bottom = (1 - fx) * Channel(texel(i, j + 1), shift) +
                                                  fx * Channel(texel(i + 1, j + 1), shift);
                            const double want = (1 - fy) * top + fy * bottom;
                            worst = std::max(
                                worst, static_cast<int>(std::ceil(std::fabs(
                                           Channel(out[static_cast<size_t>(y) * w + x], shift) - want))));
                        }
                    }
                EXPECT_LE(worst, 3) << degrees << " degrees, scale " << scale << (mirror ? ", mirrored" : "");
            }
}

TEST(TurnPixels, EightPixelsAStepGiveTheSameBytesAsFourAStepWhicheverWayTheRowsRun) {
    // The wide pass (eight pixels a step, on processors that have it) against the pass four a
    // step, bit for bit: mirrored or not, turned either way (the rows are walked up the output for one and
    // down for the other), a little and a lot, scaled, over rows long enough for many eights and a tail, each
    // case on the view's middle and slid off the picture's edge.
    const int sw = 300, sh = 120;
    const std::vector<uint32_t> src = Varied(sw, sh);
    const int w = 261, h = 77;
    for (double degrees : {0.0, 0.3, -0.3, 2.0, -2.0, 5.0, -5.0, 7.5, -12.0, 45.0})
        for (double scale : {1.0, 0.93, 1.2})
            for (double slide : {0.0, 40.0})
                for (bool mirror : {false, true}) {
                    const PixelMap turned = TurnedAbout(degrees, scale, sw, sh, w, h, slide);
                    const PixelMap m = mirror ? Mirrored(turned, sw) : turned;
                    std::vector<uint32_t> wide(static_cast<size_t>(w) * h, 1), narrow(wide.size(), 2);
                    TurnPixels(src.data(), sw, sh, sw, wide.data(), w, h, w, m, true);
                    TurnPixels(src.data(), sw, sh, sw, narrow.data(), w, h, w, m, false);
                    size_t differ = 0;
                    for (size_t i = 0; i < wide.size(); ++i) differ += wide[i] != narrow[i];
                    EXPECT_EQ(differ, 0u) << degrees << " degrees, scale " << scale << ", slid " << slide
                                          << (mirror ? ", mirrored" : "");
                }
}

TEST(TurnPixels, ATurnReadABandAtATimeGivesTheBytesOfTheWholeSourceAtOnce) {
    // The layer read back in bands of the view's rows, each with the source rows its samples
    // reach: bit for bit the turn of the whole layer, turned either way, mirrored, scaled, slid
    // off the source's edge (its samples beyond it take the edge in both), and bands of one row
    // more than the view's height down to many. A read that fails ends it.
    const int sw = 300, sh = 200;
    const std::vector<uint32_t> src = Varied(sw, sh);
    for (const int h : {180, 65, 190})
        for (double degrees : {0.0, 1.3, -2.0, 5.0, -5.0, 30.0})
            for (double scale : {1.0, 0.93})
                for (double slide : {0.0, 60.0})
                    for (bool mirror : {false, true}) {
                        const int w = 280;
                        const PixelMap turned = TurnedAbout(degrees, scale, sw, sh, w, h, slide);
                        const PixelMap m = mirror ? Mirrored(turned, sw) : turned;
                        std::vector<uint32_t> whole(static_cast<size_t>(w) * h, 1), banded(whole.size(), 2);
                        TurnPixels(src.data(), sw, sh, sw, whole.data(), w, h, w, m);
                        std::vector<uint32_t> band;
                        int reads = 0;
                        ASSERT_TRUE(TurnInBands(sw, sh, banded.data(), w, h, w, m, band, [&](int row, int rows, uint32_t* into) {
                            EXPECT_TRUE(row >= 0 && rows > 0 && row + rows <= sh);
                            std::copy_n(src.begin() + static_cast<ptrdiff_t>(row) * sw, static_cast<size_t>(rows) * sw, into);
                            ++reads;
                            return true;
                        }));
                        size_t differ = 0;
                        for (size_t i = 0; i < whole.size(); ++i) differ += whole[i] != banded[i];
                        EXPECT_EQ(differ, 0u) << h << " rows, " << degrees << " degrees, scale " << scale << ", slid "
                                              << slide << (mirror ? ", mirrored" : "") << ", " << reads << " bands";
                        if (h == 190 && degrees == 0.0) {
                            EXPECT_GT(reads, 1);
                        }
                        EXPECT_LE(band.size(), static_cast<size_t>(sw) * sh);
                    }
    std::vector<uint32_t> out(100), band;
    EXPECT_FALSE(TurnInBands(sw, sh, out.data(), 10, 10, 10, PixelMap{}, band,
                             [](int, int, uint32_t*) { return false; }));
}
