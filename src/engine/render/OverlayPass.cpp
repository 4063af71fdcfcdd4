/*
 * Blends one colour over a renderer's whole target on the CPU. Draw turns the colour into the
 * target's pixel format, locks a streaming texture, reads the target back into it, runs BlendOver
 * on each row in place and copies the result over the target. The texture is kept between calls
 * and remade when size or format changes, unless the caller lends one.
 */
#include "engine/render/OverlayPass.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void BlendOver(const uint32_t* src, uint32_t* dst, size_t n, const PixelOverlay& o) {
    const uint32_t a = o.alpha > 255 ? 255 : o.alpha, inv = 255 - a;
    // As SDL blends a fill: colour * a / 255 + pixel * (255 - a) / 255, each cut to a whole level.
    uint32_t over = 0;
    // The colour's share is the same for each pixel, so it is worked out once. With alpha 128, a
    // channel of 255 gives 128 and a pixel's 200 keeps 200 * 127 / 255 = 99, together 227. The two
    // weights add up to 255, so a sum never carries into the next channel.
    for (int shift = 0; shift < 32; shift += 8) over |= ((o.color >> shift & 0xff) * a / 255) << shift;
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels a step, a channel in a 16-bit lane; x / 255 cut is (x + 1 + x / 256) / 256 for x
    // up to 255 * 255.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(over)), zero);
    const __m128i keep = _mm_set1_epi16(static_cast<short>(inv));
    auto blend = [&](__m128i p) {
        const __m128i x = _mm_mullo_epi16(p, keep);
        return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8),
                             colour);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(dst + i),
            _mm_packus_epi16(blend(_mm_unpacklo_epi8(p, zero)), blend(_mm_unpackhi_epi8(p, zero))));
    }
#endif
    for (; i < n; ++i) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= ((src[i] >> shift & 0xff) * inv / 255 + (over >> shift & 0xff)) << shift;
        dst[i] = out;
    }
}

OverlayPass::~OverlayPass() {
    Release();
}

void OverlayPass::Release() {
    if (out_) SDL_DestroyTexture(out_);
    out_ = nullptr;
    w_ = h_ = 0;
}

bool OverlayPass::Draw(SDL_Renderer* renderer, int width, int height, uint32_t format, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a, SDL_Texture* through) {
    if (!renderer || width <= 0 || height <= 0 || SDL_BYTESPERPIXEL(format) != 4 ||
        SDL_ISPIXELFORMAT_FOURCC(format))
        return false;
    SDL_PixelFormat* f = SDL_AllocFormat(format);
    if (!f) return false;
    const PixelOverlay overlay{SDL_MapRGBA(f, r, g, b, 255), a};
    SDL_FreeFormat(f);
    if (through) Release();
    // A borrowed picture skips this, its size and format being the caller's to match.
    if (!through && (!out_ || w_ != width || h_ != height || format_ != format)) {
        Release();
        out_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!out_) return false;
        // The pixels are blended already, so the last copy must replace the target's, not blend
        // again.
        SDL_SetTextureBlendMode(out_, SDL_BLENDMODE_NONE);
        w_ = width, h_ = height, format_ = format;
    }
    SDL_Texture* out = through ? through : out_;
    // Read back straight into the picture that goes out, and blended there.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out, nullptr, &locked, &pitch) != 0) return false;
    // A failed read must still unlock the texture before the caller falls back.
    if (SDL_RenderReadPixels(renderer, nullptr, format, locked, pitch) != 0) {
        SDL_UnlockTexture(out);
        return false;
    }
    auto* rows = static_cast<uint8_t*>(locked);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch in bytes, which may be more than width * 4.
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * pitch);
        BlendOver(row, row, static_cast<size_t>(width), overlay);
    }
    SDL_UnlockTexture(out);
    const SDL_Rect whole{0, 0, width, height};
    return SDL_RenderCopy(renderer, out, nullptr, &whole) == 0;
}

}  // namespace engine
