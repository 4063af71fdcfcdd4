#include "engine/render/TurnedLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// Four texels weighted by the 8-bit fractions across (fx) and down (fy).
inline uint32_t Mix(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy) {
    // Weights in 256ths that always sum to 256, so a flat area stays exactly flat.
    const uint32_t w11 = (fx * fy) >> 8, w01 = fx - w11, w10 = fy - w11, w00 = 256 - fx - fy + w11;
    // Two channels a multiply: each lane stays below 255 * 256.
    const uint32_t rb =
        ((p00 & 0xff00ff) * w00 + (p01 & 0xff00ff) * w01 + (p10 & 0xff00ff) * w10 + (p11 & 0xff00ff) * w11) >> 8 & 0xff00ff;
    const uint32_t ag = (((p00 >> 8) & 0xff00ff) * w00 + ((p01 >> 8) & 0xff00ff) * w01 + ((p10 >> 8) & 0xff00ff) * w10 +
                         ((p11 >> 8) & 0xff00ff) * w11) &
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
    const __m128i wt = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(w00)), _mm_set1_epi16(static_cast<short>(w01)));
    const __m128i wb = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(w10)), _mm_set1_epi16(static_cast<short>(w11)));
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
}  // namespace

void TurnPixels(const uint32_t* src, int srcW, int srcH, int srcPitch, uint32_t* dst, int w, int h, int dstPitch,
                const PixelMap& m) {
    if (!src || !dst || srcW <= 0 || srcH <= 0 || w <= 0 || h <= 0) return;
    // 16.16 fixed point, the sample's texel and its 8-bit fractions; coordinates are taken as
    // texel centres (a texel's centre is at i + 0.5).
    constexpr double kOne = 65536;
    const int32_t du = static_cast<int32_t>(std::lround(m.ux * kOne)), dv = static_cast<int32_t>(std::lround(m.vx * kOne));
    // The largest fixed-point coordinate whose texel still has a right (lower) neighbour.
    const int32_t uMax = (std::max(1, srcW) - 1) * 65536 - 1, vMax = (std::max(1, srcH) - 1) * 65536 - 1;
    auto sample = [&](int32_t cu, int32_t cv) {
        const uint32_t* p = src + static_cast<ptrdiff_t>(cv >> 16) * srcPitch + (cu >> 16);
        const uint32_t fx = (static_cast<uint32_t>(cu) >> 8) & 0xff, fy = (static_cast<uint32_t>(cv) >> 8) & 0xff;
#if defined(__SSE2__)
        return MixPairs(p, p + srcPitch, fx, fy);
#else
        return Mix(p[0], p[1], p[srcPitch], p[srcPitch + 1], fx, fy);
#endif
    };
    for (int y = 0; y < h; ++y) {
        const double yc = y + 0.5;
        int32_t u = static_cast<int32_t>(std::lround((m.ux * 0.5 + m.uy * yc + m.u0 - 0.5) * kOne));
        int32_t v = static_cast<int32_t>(std::lround((m.vx * 0.5 + m.vy * yc + m.v0 - 0.5) * kOne));
        uint32_t* out = dst + static_cast<ptrdiff_t>(y) * dstPitch;
        // The steps add up exactly: a row whose two ends sample inside stays inside throughout.
        const int64_t uEnd = u + static_cast<int64_t>(du) * (w - 1), vEnd = v + static_cast<int64_t>(dv) * (w - 1);
        const bool inside = srcW > 1 && srcH > 1 && u >= 0 && u <= uMax && v >= 0 && v <= vMax && uEnd >= 0 &&
                            uEnd <= uMax && vEnd >= 0 && vEnd <= vMax;
        if (inside) {
            int x = 0;
#if defined(__SSE2__)
            // Four pixels a step where their texels are four neighbours along a row (a step
            // across the output at most a texel across the source), from one row or two.
            if (du > 0 && du <= 65536 && dv >= -65536 && dv <= 65536) {
                __m128i uu = _mm_setr_epi32(u, u + du, u + 2 * du, u + 3 * du),
                        vv = _mm_setr_epi32(v, v + dv, v + 2 * dv, v + 3 * dv);
                const __m128i du4 = _mm_set1_epi32(4 * du), dv4 = _mm_set1_epi32(4 * dv);
                for (; x + 4 <= w; x += 4, u += 4 * du, v += 4 * dv, uu = _mm_add_epi32(uu, du4),
                                                                     vv = _mm_add_epi32(vv, dv4)) {
                    const int32_t u3 = u + 3 * du, v3 = v + 3 * dv;
                    const int i = u >> 16, j0 = v >> 16, j3 = v3 >> 16;
                    if ((u3 >> 16) - i != 3 || j0 - j3 > 1 || j3 - j0 > 1) {
                        for (int k = 0; k < 4; ++k) out[x + k] = sample(u + k * du, v + k * dv);
                        continue;
                    }
                    const int j = std::min(j0, j3);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                                     MixFour(src, srcPitch, i, j, uu, vv, j0 != j3, j + 1));
                }
            }
#endif
            for (; x < w; ++x, u += du, v += dv) out[x] = sample(u, v);
            continue;
        }
        // Near the source's edges: the texel itself stands in for a neighbour past the edge.
        const int32_t uLast = (srcW - 1) * 65536, vLast = (srcH - 1) * 65536;
        for (int x = 0; x < w; ++x, u += du, v += dv) {
            const int32_t cu = std::clamp(u, 0, uLast), cv = std::clamp(v, 0, vLast);
            if (cu <= uMax && cv <= vMax) {
                out[x] = sample(cu, cv);
                continue;
            }
            const int i = cu >> 16, j = cv >> 16;
            const int i1 = std::min(i + 1, srcW - 1), j1 = std::min(j + 1, srcH - 1);
            const uint32_t* row = src + static_cast<ptrdiff_t>(j) * srcPitch;
            const uint32_t* next = src + static_cast<ptrdiff_t>(j1) * srcPitch;
            out[x] = Mix(row[i], row[i1], next[i], next[i1], (static_cast<uint32_t>(cu) >> 8) & 0xff,
                         (static_cast<uint32_t>(cv) >> 8) & 0xff);
        }
    }
}

TurnedLayer::~TurnedLayer() { Release(); }

void TurnedLayer::Release() {
    if (layer_) SDL_DestroyTexture(layer_);
    if (view_) SDL_DestroyTexture(view_);
    layer_ = view_ = nullptr;
    layerW_ = layerH_ = viewW_ = viewH_ = 0;
    active_ = false;
    std::vector<uint32_t>().swap(pixels_);  // (a layer's worth: 10 MB at 1080p)
}

TurnedLayer::Size TurnedLayer::For(int viewW, int viewH, double degrees) {
    // The turn rounded up to a step (at most a quarter turn: beyond it the sides swap).
    double step = std::ceil(std::fabs(std::remainder(degrees, 180.0)) / kStepDegrees - 1e-9) * kStepDegrees;
    step = std::min(step, 90.0);
    const double a = step * 3.14159265358979323846 / 180, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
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
    if (format == 0 || SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_FOURCC(format)) format = SDL_PIXELFORMAT_ARGB8888;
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

void TurnedLayer::End(SDL_Renderer* renderer, int viewX, int viewY, int viewW, int viewH, const PixelMap& map) {
    if (!active_) return;
    active_ = false;
    const int lw = size_.width, lh = size_.height;
    pixels_.resize(static_cast<size_t>(lw) * static_cast<size_t>(lh));
    const bool read = SDL_RenderReadPixels(renderer, nullptr, format_, pixels_.data(), lw * 4) == 0;
    SDL_SetRenderTarget(renderer, target_);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!read || viewW <= 0 || viewH <= 0) return;
    if (!view_ || viewW_ != viewW || viewH_ != viewH) {
        if (view_) SDL_DestroyTexture(view_);
        view_ = SDL_CreateTexture(renderer, format_, SDL_TEXTUREACCESS_STREAMING, viewW, viewH);
        viewW_ = view_ ? viewW : 0;
        viewH_ = view_ ? viewH : 0;
        if (!view_) return;
        SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_NONE);
    }
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(view_, nullptr, &out, &pitch) != 0) return;
    TurnPixels(pixels_.data(), lw, lh, lw, static_cast<uint32_t*>(out), viewW, viewH, pitch / 4, map);
    SDL_UnlockTexture(view_);
    const SDL_Rect to{viewX, viewY, viewW, viewH};
    SDL_RenderCopy(renderer, view_, nullptr, &to);
}

}  // namespace engine
