#include "engine/render/TurnedLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VIZE_TURN_AVX2 1
#endif

namespace engine {

namespace {
// Four texels weighted by the 8-bit fractions across (fx) and down (fy).
inline uint32_t Mix(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy) {
    // Weights in 256ths that always sum to 256, so a flat area stays exactly flat.
    const uint32_t w11 = (fx * fy) >> 8, w01 = fx - w11, w10 = fy - w11, w00 = 256 - fx - fy + w11;
    // Two channels a multiply: each lane stays below 255 * 256.
    const uint32_t rb =
        ((p00 & 0xff00ff) * w00 + (p01 & 0xff00ff) * w01 + (p10 & 0xff00ff) * w10 + (p11 & 0xff00ff) * w11) >>
            8 &
        0xff00ff;
    const uint32_t ag = (((p00 >> 8) & 0xff00ff) * w00 + ((p01 >> 8) & 0xff00ff) * w01 +
                         ((p10 >> 8) & 0xff00ff) * w10 + ((p11 >> 8) & 0xff00ff) * w11) &
                        0xff00ff00;
    return rb | ag;
}

#if defined(__SSE2__)
// The same mean, the four channels at once: the two texel pairs side by side in 16-bit lanes.
inline uint32_t MixPairs(const uint32_t* top, const uint32_t* bottom, uint32_t fx, uint32_t fy) {
    const uint32_t w11 = (fx * fy) >> 8, w01 = fx - w11, w10 = fy - w11, w00 = 256 - fx - fy + w11;
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const __m128i wt =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(w00)), _mm_set1_epi16(static_cast<short>(w01)));
    const __m128i wb =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(w10)), _mm_set1_epi16(static_cast<short>(w11)));
    // Each lane at most 255 * 256: the products and their sum fit 16 unsigned bits.
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(t, wt), _mm_mullo_epi16(b, wb));
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(sum, 8), zero)));
}

// Four samples in a row whose texels are four neighbours along the source's rows (the turned
// view's case: a step along the output is nearly a texel across): `u` and `v` are their fixed-
// point coordinates, `i` their first texel column, `j` the top row of the first or the second of
// those rows (`twoRows`: some take the row below, `jNext`). Each channel is the same weighted sum as
// Mix's, four pixels at once in 16-bit lanes.
inline __m128i MixFour(const uint32_t* src, ptrdiff_t pitch, int i, int j, __m128i u, __m128i v, bool twoRows,
                       int jNext) {
    const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi32(0xff);
    const __m128i fx = _mm_and_si128(_mm_srli_epi32(u, 8), low),
                  fy = _mm_and_si128(_mm_srli_epi32(v, 8), low);
    const __m128i w11 = _mm_srli_epi32(_mm_mullo_epi16(fx, fy), 8);
    const __m128i w01 = _mm_sub_epi32(fx, w11), w10 = _mm_sub_epi32(fy, w11);
    const __m128i w00 = _mm_add_epi32(_mm_sub_epi32(_mm_sub_epi32(_mm_set1_epi32(256), fx), fy), w11);
    const uint32_t* row = src + static_cast<ptrdiff_t>(j) * pitch + i;
    auto load = [](const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    __m128i t0 = load(row), t1 = load(row + 1), b0 = load(row + pitch), b1 = load(row + pitch + 1);
    if (twoRows) {
        // The samples a row lower take their texels a row lower.
        const __m128i lower = _mm_cmpeq_epi32(_mm_srai_epi32(v, 16), _mm_set1_epi32(jNext));
        auto pick = [&](__m128i a, __m128i b) {
            return _mm_or_si128(_mm_andnot_si128(lower, a), _mm_and_si128(lower, b));
        };
        const __m128i c0 = load(row + 2 * pitch), c1 = load(row + 2 * pitch + 1);
        t0 = pick(t0, b0), t1 = pick(t1, b1);
        b0 = pick(b0, c0), b1 = pick(b1, c1);
    }
    // A weight of each sample over its four channels: (w, w) in each 32-bit lane, then doubled.
    auto spread = [](__m128i w, __m128i& first, __m128i& second) {
        const __m128i ww = _mm_or_si128(w, _mm_slli_epi32(w, 16));
        first = _mm_unpacklo_epi32(ww, ww);
        second = _mm_unpackhi_epi32(ww, ww);
    };
    __m128i a00, b00, a01, b01, a10, b10, a11, b11;
    spread(w00, a00, b00);
    spread(w01, a01, b01);
    spread(w10, a10, b10);
    spread(w11, a11, b11);
    // Each sum at most 255 * 256: it fits 16 unsigned bits.
    auto half = [](__m128i p00, __m128i p01, __m128i p10, __m128i p11, __m128i k00, __m128i k01, __m128i k10,
                   __m128i k11) {
        __m128i sum = _mm_mullo_epi16(p00, k00);
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(p01, k01));
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(p10, k10));
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(p11, k11));
        return _mm_srli_epi16(sum, 8);
    };
    const __m128i first = half(_mm_unpacklo_epi8(t0, zero), _mm_unpacklo_epi8(t1, zero),
                               _mm_unpacklo_epi8(b0, zero), _mm_unpacklo_epi8(b1, zero), a00, a01, a10, a11);
    const __m128i second = half(_mm_unpackhi_epi8(t0, zero), _mm_unpackhi_epi8(t1, zero),
                                _mm_unpackhi_epi8(b0, zero), _mm_unpackhi_epi8(b1, zero), b00, b01, b10, b11);
    return _mm_packus_epi16(first, second);
}
#endif

#if defined(VIZE_TURN_AVX2)
#define VIZE_AVX2 __attribute__((target("avx2")))
VIZE_AVX2 inline __m256i Load8(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
// A weight of each sample over its four channels, in each half: (w, w) in each 32-bit lane, doubled.
VIZE_AVX2 inline void Spread8(__m256i w, __m256i& first, __m256i& second) {
    const __m256i ww = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
    first = _mm256_unpacklo_epi32(ww, ww);
    second = _mm256_unpackhi_epi32(ww, ww);
}
VIZE_AVX2 inline __m256i Sum8(__m256i p00, __m256i p01, __m256i p10, __m256i p11, __m256i k00, __m256i k01,
                              __m256i k10, __m256i k11) {
    __m256i sum = _mm256_mullo_epi16(p00, k00);
    sum = _mm256_add_epi16(sum, _mm256_mullo_epi16(p01, k01));
    sum = _mm256_add_epi16(sum, _mm256_mullo_epi16(p10, k10));
    sum = _mm256_add_epi16(sum, _mm256_mullo_epi16(p11, k11));
    return _mm256_srli_epi16(sum, 8);
}

// MixFour's sums for eight samples at once, four in each half of the register (every step of
// it keeps to its half, so each half is MixFour's work on four of them): `u` and `v` are the
// eight samples' coordinates, their texels eight neighbours along one row of the source, or two.
VIZE_AVX2 inline __m256i MixEight(const uint32_t* src, ptrdiff_t pitch, int i, int j, __m256i u, __m256i v,
                                  bool twoRows, int jNext) {
    const __m256i zero = _mm256_setzero_si256(), low = _mm256_set1_epi32(0xff);
    const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(u, 8), low),
                  fy = _mm256_and_si256(_mm256_srli_epi32(v, 8), low);
    const __m256i w11 = _mm256_srli_epi32(_mm256_mullo_epi16(fx, fy), 8);
    const __m256i w01 = _mm256_sub_epi32(fx, w11), w10 = _mm256_sub_epi32(fy, w11);
    const __m256i w00 =
        _mm256_add_epi32(_mm256_sub_epi32(_mm256_sub_epi32(_mm256_set1_epi32(256), fx), fy), w11);
    const uint32_t* row = src + static_cast<ptrdiff_t>(j) * pitch + i;
    __m256i t0 = Load8(row), t1 = Load8(row + 1), b0 = Load8(row + pitch), b1 = Load8(row + pitch + 1);
    if (twoRows) {
        // The samples a row lower take their texels a row lower.
        const __m256i lower = _mm256_cmpeq_epi32(_mm256_srai_epi32(v, 16), _mm256_set1_epi32(jNext));
        const __m256i c0 = Load8(row + 2 * pitch), c1 = Load8(row + 2 * pitch + 1);
        t0 = _mm256_blendv_epi8(t0, b0, lower), t1 = _mm256_blendv_epi8(t1, b1, lower);
        b0 = _mm256_blendv_epi8(b0, c0, lower), b1 = _mm256_blendv_epi8(b1, c1, lower);
    }
    __m256i a00, b00, a01, b01, a10, b10, a11, b11;
    Spread8(w00, a00, b00);
    Spread8(w01, a01, b01);
    Spread8(w10, a10, b10);
    Spread8(w11, a11, b11);
    const __m256i first =
        Sum8(_mm256_unpacklo_epi8(t0, zero), _mm256_unpacklo_epi8(t1, zero), _mm256_unpacklo_epi8(b0, zero),
             _mm256_unpacklo_epi8(b1, zero), a00, a01, a10, a11);
    const __m256i second =
        Sum8(_mm256_unpackhi_epi8(t0, zero), _mm256_unpackhi_epi8(t1, zero), _mm256_unpackhi_epi8(b0, zero),
             _mm256_unpackhi_epi8(b1, zero), b00, b01, b10, b11);
    return _mm256_packus_epi16(first, second);
}
#endif

// One turn's fixed-point steps, shared by every span of it.
struct Turn {
    const uint32_t* src;
    int srcW, srcH, srcPitch;
    int32_t du, dv;      // a step along the output's row, in 16.16 texels
    int32_t uMax, vMax;  // the largest coordinate whose texel still has a right (lower) neighbour
};

// The sample at (`cu`, `cv`), a texel with a right and a lower neighbour.
inline uint32_t Sample(const Turn& t, int32_t cu, int32_t cv) {
    const uint32_t* p = t.src + static_cast<ptrdiff_t>(cv >> 16) * t.srcPitch + (cu >> 16);
    const uint32_t fx = (static_cast<uint32_t>(cu) >> 8) & 0xff, fy = (static_cast<uint32_t>(cv) >> 8) & 0xff;
#if defined(__SSE2__)
    return MixPairs(p, p + t.srcPitch, fx, fy);
#else
    return Mix(p[0], p[1], p[t.srcPitch], p[t.srcPitch + 1], fx, fy);
#endif
}

#if defined(__SSE2__)
// Four pixels from the sample at (`u`, `v`) on, inside the source: by MixFour where their texels
// are four neighbours along a row (from one row or two), else one by one.
inline void TurnFour(const Turn& t, int32_t u, int32_t v, uint32_t* out) {
    const int32_t du = t.du, dv = t.dv, u3 = u + 3 * du, v3 = v + 3 * dv;
    const int i = u >> 16, j0 = v >> 16, j3 = v3 >> 16;
    if ((u3 >> 16) - i != 3 || j0 - j3 > 1 || j3 - j0 > 1) {
        for (int k = 0; k < 4; ++k) out[k] = Sample(t, u + k * du, v + k * dv);
        return;
    }
    const int j = std::min(j0, j3);
    const __m128i uu = _mm_setr_epi32(u, u + du, u + 2 * du, u3),
                  vv = _mm_setr_epi32(v, v + dv, v + 2 * dv, v3);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     MixFour(t.src, t.srcPitch, i, j, uu, vv, j0 != j3, j + 1));
}
#endif

#if defined(VIZE_TURN_AVX2)
// As many whole eights of a span as it has, inside the source, by MixEight (an eight whose
// texels are not eight neighbours along a row goes four by four): the pixels done.
VIZE_AVX2 int TurnEights(const Turn& t, int32_t u, int32_t v, uint32_t* out, int n) {
    const int32_t du = t.du, dv = t.dv;
    __m256i uu =
        _mm256_setr_epi32(u, u + du, u + 2 * du, u + 3 * du, u + 4 * du, u + 5 * du, u + 6 * du, u + 7 * du);
    __m256i vv =
        _mm256_setr_epi32(v, v + dv, v + 2 * dv, v + 3 * dv, v + 4 * dv, v + 5 * dv, v + 6 * dv, v + 7 * dv);
    const __m256i du8 = _mm256_set1_epi32(8 * du), dv8 = _mm256_set1_epi32(8 * dv);
    int x = 0;
    for (; x + 8 <= n;
         x += 8, u += 8 * du, v += 8 * dv, uu = _mm256_add_epi32(uu, du8), vv = _mm256_add_epi32(vv, dv8)) {
        const int32_t u7 = u + 7 * du, v7 = v + 7 * dv;
        const int i = u >> 16, j0 = v >> 16, j7 = v7 >> 16;
        if ((u7 >> 16) - i != 7 || j0 - j7 > 1 || j7 - j0 > 1) {
            TurnFour(t, u, v, out + x);
            TurnFour(t, u + 4 * du, v + 4 * dv, out + x + 4);
            continue;
        }
        const int j = std::min(j0, j7);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            MixEight(t.src, t.srcPitch, i, j, uu, vv, j0 != j7, j + 1));
    }
    return x;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// `n` pixels of one output row from the sample at (`u`, `v`) on, a step of (du, dv) each, every
// sample of it inside the source (a texel with a right and a lower neighbour).
void InsideSpan(const Turn& t, int32_t u, int32_t v, uint32_t* out, int n, bool wide) {
    const int32_t du = t.du, dv = t.dv;
    if (du < 0 && du > INT32_MIN && n > 1) {
        // A row that runs leftwards through the source (a mirror, a half turn): the same samples
        // taken from its far end rightwards, where the passes below take several a step, then
        // put back in the row's order (the steps add up exactly either way: the same bytes).
        Turn back = t;
        back.du = -du;
        back.dv = -dv;
        InsideSpan(back, u + du * (n - 1), v + dv * (n - 1), out, n, wide);
        std::reverse(out, out + n);
        return;
    }
    int x = 0;
#if defined(__SSE2__)
    // Several pixels a step where their texels are neighbours along a row (a step across the
    // output at most a texel across the source), from one row or two.
    if (du > 0 && du <= 65536 && dv >= -65536 && dv <= 65536) {
#if defined(VIZE_TURN_AVX2)
        if (wide && HasAvx2()) {
            x = TurnEights(t, u, v, out, n);
            u += x * du, v += x * dv;
        }
#endif
        for (; x + 4 <= n; x += 4, u += 4 * du, v += 4 * dv) TurnFour(t, u, v, out + x);
    }
#endif
    for (; x < n; ++x, u += du, v += dv) out[x] = Sample(t, u, v);
}

// The same near the source's edges: the texel itself stands in for a neighbour past the edge.
void EdgeSpan(const Turn& t, int32_t u, int32_t v, uint32_t* out, int n) {
    const int srcW = t.srcW, srcH = t.srcH, srcPitch = t.srcPitch;
    const int32_t du = t.du, dv = t.dv, uMax = t.uMax, vMax = t.vMax;
    const int32_t uLast = (srcW - 1) * 65536, vLast = (srcH - 1) * 65536;
    for (int x = 0; x < n; ++x, u += du, v += dv) {
        const int32_t cu = std::clamp(u, 0, uLast), cv = std::clamp(v, 0, vLast);
        if (cu <= uMax && cv <= vMax) {
            out[x] = Sample(t, cu, cv);
            continue;
        }
        const int i = cu >> 16, j = cv >> 16;
        const int i1 = std::min(i + 1, srcW - 1), j1 = std::min(j + 1, srcH - 1);
        const uint32_t* row = t.src + static_cast<ptrdiff_t>(j) * srcPitch;
        const uint32_t* next = t.src + static_cast<ptrdiff_t>(j1) * srcPitch;
        out[x] = Mix(row[i], row[i1], next[i], next[i1], (static_cast<uint32_t>(cu) >> 8) & 0xff,
                     (static_cast<uint32_t>(cv) >> 8) & 0xff);
    }
}

// `n` pixels of one output row from the sample at (`u`, `v`) on. The samples lie on a line and
// the steps add up exactly, so those inside the source are one run: its ends (a turned copy's
// corners, its clear border) are taken by the edge's pass and the run between by the fast one.
void TurnSpan(const Turn& t, int32_t u, int32_t v, uint32_t* out, int n, bool wide) {
    if (t.srcW < 2 || t.srcH < 2) {
        EdgeSpan(t, u, v, out, n);
        return;
    }
    const auto inside = [&](int x) {
        const int64_t su = u + static_cast<int64_t>(t.du) * x, sv = v + static_cast<int64_t>(t.dv) * x;
        return su >= 0 && su <= t.uMax && sv >= 0 && sv <= t.vMax;
    };
    int first = 0, last = n;
    while (first < n && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
    if (first > 0) EdgeSpan(t, u, v, out, first);
    if (last > first) InsideSpan(t, u + t.du * first, v + t.dv * first, out + first, last - first, wide);
    if (last < n) EdgeSpan(t, u + t.du * last, v + t.dv * last, out + last, n - last);
}
}  // namespace

void TurnPixels(const uint32_t* src, int srcW, int srcH, int srcPitch, uint32_t* dst, int w, int h,
                int dstPitch, const PixelMap& m, bool wide, int firstRow, int srcTop) {
    if (!src || !dst || srcW <= 0 || srcH <= 0 || w <= 0 || h <= 0) return;
    // 16.16 fixed point, the sample's texel and its 8-bit fractions; coordinates are taken as
    // texel centres (a texel's centre is at i + 0.5).
    constexpr double kOne = 65536;
    const Turn t{src,
                 srcW,
                 srcH,
                 srcPitch,
                 static_cast<int32_t>(std::lround(m.ux * kOne)),
                 static_cast<int32_t>(std::lround(m.vx * kOne)),
                 (std::max(1, srcW) - 1) * 65536 - 1,
                 (std::max(1, srcH) - 1) * 65536 - 1};
    // Each row of the output takes a line of texels that runs a row of the source up or down
    // every few pixels, and meets each source row a little way along from where the row before
    // it met it: the texels it takes first lie at higher addresses when the rows go down the
    // output for a line that rises (and up it for one that falls), which the processor fetches
    // ahead of need; the other way round, it waits on them (twice as slow).
    const bool upwards = t.dv > 0;
    for (int k = 0; k < h; ++k) {
        const int y = upwards ? h - 1 - k : k;
        const double yc = firstRow + y + 0.5;
        const int32_t u = static_cast<int32_t>(std::lround((m.ux * 0.5 + m.uy * yc + m.u0 - 0.5) * kOne));
        const int32_t v =
            static_cast<int32_t>(std::lround((m.vx * 0.5 + m.vy * yc + m.v0 - 0.5) * kOne) - int64_t{srcTop} * 65536);
        TurnSpan(t, u, v, dst + static_cast<ptrdiff_t>(y) * dstPitch, w, wide);
    }
}

TurnedLayer::~TurnedLayer() {
    Release();
}

void TurnedLayer::Release() {
    if (layer_) SDL_DestroyTexture(layer_);
    if (view_) SDL_DestroyTexture(view_);
    layer_ = view_ = nullptr;
    layerW_ = layerH_ = viewW_ = viewH_ = 0;
    active_ = false;
    std::vector<uint32_t>().swap(pixels_);  // (a band's worth: some 4 MB at 1080p)
}

TurnedLayer::Size TurnedLayer::For(int viewW, int viewH, double degrees) {
    // The turn rounded up to a step (at most a quarter turn: beyond it the sides swap).
    double step = std::ceil(std::fabs(std::remainder(degrees, 180.0)) / kStepDegrees - 1e-9) * kStepDegrees;
    step = std::min(step, 90.0);
    const double a = step * 3.14159265358979323846 / 180, c = std::fabs(std::cos(a)),
                 s = std::fabs(std::sin(a));
    // The turned view's bounding box, and two pixels round it for the samples at its edges.
    auto need = [](double extent, int view) {
        int n = static_cast<int>(std::ceil(extent - 1e-6)) + 4;
        if ((n - view) % 2) ++n;  // the view in the middle, on whole pixels
        return std::max(n, view);
    };
    Size out;
    out.width = need(viewW * c + viewH * s, viewW);
    out.height = need(viewW * s + viewH * c, viewH);
    out.marginX = (out.width - viewW) / 2;
    out.marginY = (out.height - viewH) / 2;
    return out;
}

bool TurnedLayer::Begin(SDL_Renderer* renderer, const Size& size, uint32_t format) {
    active_ = false;
    if (!renderer || size.width <= 0 || size.height <= 0) return false;
    // Any four-byte format: the turn treats the four channels alike.
    if (format == 0 || SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_FOURCC(format))
        format = SDL_PIXELFORMAT_ARGB8888;
    if (!layer_ || layerW_ != size.width || layerH_ != size.height || format != format_) {
        if (layer_) SDL_DestroyTexture(layer_);
        if (view_) SDL_DestroyTexture(view_);
        view_ = nullptr;
        format_ = format;
        layer_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        layerW_ = layer_ ? size.width : 0;
        layerH_ = layer_ ? size.height : 0;
        if (!layer_) return false;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    target_ = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, layer_) != 0) return false;
    SDL_RenderSetClipRect(renderer, nullptr);
    size_ = size;
    active_ = true;
    return true;
}

void TurnedLayer::End(SDL_Renderer* renderer, int viewX, int viewY, int viewW, int viewH,
                      const PixelMap& map) {
    if (!active_) return;
    active_ = false;
    const int lw = size_.width, lh = size_.height;
    const auto back = [&] {
        SDL_SetRenderTarget(renderer, target_);
        SDL_RenderSetClipRect(renderer, nullptr);
    };
    if (viewW <= 0 || viewH <= 0) return back();
    if (!view_ || viewW_ != viewW || viewH_ != viewH) {
        if (view_) SDL_DestroyTexture(view_);
        view_ = SDL_CreateTexture(renderer, format_, SDL_TEXTUREACCESS_STREAMING, viewW, viewH);
        viewW_ = view_ ? viewW : 0;
        viewH_ = view_ ? viewH : 0;
        if (!view_) return back();
        SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_NONE);
    }
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(view_, nullptr, &out, &pitch) != 0) return back();
    // The layer is read back a band of the view's rows at a time, with the rows of the layer the
    // band's samples reach: some 4 MB held at 1080p where the whole layer took 10.
    const bool turned = TurnInBands(lw, lh, static_cast<uint32_t*>(out), viewW, viewH, pitch / 4, map,
                                    pixels_, [&](int row, int rows, uint32_t* into) {
                                        const SDL_Rect r{0, row, lw, rows};
                                        return SDL_RenderReadPixels(renderer, &r, format_, into, lw * 4) == 0;
                                    });
    SDL_UnlockTexture(view_);
    back();
    if (!turned) return;
    const SDL_Rect to{viewX, viewY, viewW, viewH};
    SDL_RenderCopy(renderer, view_, nullptr, &to);
}

bool TurnInBands(int srcW, int srcH, uint32_t* dst, int w, int h, int dstPitch, const PixelMap& m,
                 std::vector<uint32_t>& band, const std::function<bool(int, int, uint32_t*)>& read) {
    if (srcW <= 0 || srcH <= 0 || w <= 0 || h <= 0) return false;
    // A band's samples run across its rows by the turn (vx a pixel across the view): bands twice
    // that tall read each row of the source about one and a half times.
    const int rows = std::clamp(static_cast<int>(2 * std::fabs(m.vx) * w), 64, h);
    for (int y0 = 0; y0 < h; y0 += rows) {
        const int y1 = std::min(h, y0 + rows);
        // The texel rows of the band's corners' samples, a row more either way for the smoothing.
        double least = 1e300, most = -1e300;
        for (const double x : {0.5, w - 0.5})
            for (const double y : {y0 + 0.5, y1 - 0.5}) {
                const double v = m.vx * x + m.vy * y + m.v0 - 0.5;
                least = std::min(least, v), most = std::max(most, v);
            }
        const int top = static_cast<int>(std::clamp(std::floor(least) - 1, 0.0, srcH - 1.0));
        const int end = static_cast<int>(std::clamp(std::floor(most) + 3, top + 1.0, static_cast<double>(srcH)));
        band.resize(static_cast<size_t>(srcW) * static_cast<size_t>(end - top));
        if (!read(top, end - top, band.data())) return false;
        TurnPixels(band.data(), srcW, end - top, srcW, dst + static_cast<ptrdiff_t>(y0) * dstPitch, w, y1 - y0,
                   dstPitch, m, true, y0, top);
    }
    return true;
}

}  // namespace engine
