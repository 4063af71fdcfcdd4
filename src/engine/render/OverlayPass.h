#pragma once
// A colour blended over the whole output on SDL's software renderer, by a pass of our own. SDL
// blends a fill pixel by pixel through its generic macros (a screen's colour flash at 1080p took
// 7-9 ms a frame there); here the output is read back, blended four pixels at a time and written
// back with one plain copy (read back into that copy's own pixels).

#include <cstddef>
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A colour over pixels, as SDL's software renderer blends a fill of it: each channel p becomes
/// colour's * alpha / 255 + p * (255 - alpha) / 255, each part cut to a whole level. `color` is in
/// the pixels' own format with its alpha channel (if any) full, so that an alpha channel comes out
/// as SDL blends it too.
struct PixelOverlay {
    uint32_t color = 0;
    uint32_t alpha = 0;  // 0 to 255
};

/// `n` pixels of `src` with `overlay` over them, into `dst` (which may be `src`).
void BlendOver(const uint32_t* src, uint32_t* dst, size_t n, const PixelOverlay& overlay);

class OverlayPass {
public:
    OverlayPass() = default;
    ~OverlayPass();  // before the renderer goes
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    /// Blends `r`, `g`, `b` at `a` over the renderer's whole target (`width` x `height` pixels of
    /// 32-bit `format`): what SDL_RenderFillRect over all of it blended draws. False when it cannot (nothing
    /// drawn: the caller fills as before). `through`: a streaming picture of that size and format
    /// to draw through in place of one of its own (its own is given back), e.g. the turned layer's
    /// view: a rolled camera's flash held both (8 MB at 1080p).
    bool Draw(SDL_Renderer* renderer, int width, int height, uint32_t format, uint8_t r, uint8_t g, uint8_t b,
              uint8_t a, SDL_Texture* through = nullptr);

    /// Drops the device picture (a new device, or none).
    void Release();
    /// What its own picture takes.
    size_t Bytes() const { return static_cast<size_t>(w_) * h_ * 4; }

private:
    SDL_Texture* out_ = nullptr;  // streaming, the target's size and format
    int w_ = 0, h_ = 0;
    uint32_t format_ = 0;
};

}  // namespace engine
