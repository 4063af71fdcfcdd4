#pragma once
// A turned world on SDL's software renderer, drawn upright and turned once. SDL turns a copy by
// building a smoothed turned picture of it on every call (some 26 ns a pixel), so a camera's roll,
// which turns every picture of the world, made a frame several times dearer than the same frame
// level. Here the world is drawn level into a layer a little larger than the view (large enough
// to hold the turned view's corners), read back a band of rows at a time, and turned once into
// the view by a bilinear pass of our own (a few ns a pixel), which goes to the output as one
// plain copy.
//
// The layer's size depends only on the view and on the turn rounded up to a step, so during a
// shake the level drawing stays the same frame after frame (what is still stays cached).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Continuous source coordinates (texel i spans [i, i+1)) of a destination pixel's centre
/// (x + 0.5, y + 0.5): u = ux*x + uy*y + u0, v = vx*x + vy*y + v0.
struct PixelMap {
    double ux = 1, uy = 0, u0 = 0;
    double vx = 0, vy = 1, v0 = 0;
};

/// Fills `dst` (w x h 32-bit pixels, `dstPitch` pixels a row) with `src` (`srcW` x `srcH`,
/// `srcPitch` pixels a row) sampled bilinearly through `map`, each of the four channels alike.
/// Samples beyond the source take its nearest edge. `wide`: eight pixels a step where the
/// processor can (AVX2), else four; the pixels are the same either way.
/// `firstRow`: `dst` holds the rows of the map from that row on; `srcTop`: `src` holds the
/// source's rows from that row on (samples beyond them take the nearest row held).
void TurnPixels(const uint32_t* src, int srcW, int srcH, int srcPitch, uint32_t* dst, int w, int h,
                int dstPitch, const PixelMap& map, bool wide = true, int firstRow = 0, int srcTop = 0);

/// The same from a `srcW` x `srcH` source read a band at a time: `read(row, rows, into)` fills
/// `into` with that many rows from that one on; `band` holds them. Every pixel comes out as from
/// the whole source at once. False when a read fails.
bool TurnInBands(int srcW, int srcH, uint32_t* dst, int w, int h, int dstPitch, const PixelMap& map,
                 std::vector<uint32_t>& band, const std::function<bool(int, int, uint32_t*)>& read);

class TurnedLayer {
public:
    /// The turn a layer is sized for: turns up to it share one size.
    static constexpr double kStepDegrees = 5;

    TurnedLayer() = default;
    ~TurnedLayer();  // before the renderer goes
    TurnedLayer(const TurnedLayer&) = delete;
    TurnedLayer& operator=(const TurnedLayer&) = delete;

    struct Size {
        int width = 0, height = 0;
        int marginX = 0, marginY = 0;  // the view's place in the layer
    };
    /// The layer for a view of `viewW` x `viewH` pixels turned by `degrees` (either way).
    static Size For(int viewW, int viewH, double degrees);

    /// Makes the layer the renderer's target (the target before is kept); false when it cannot.
    /// `format`: the 32-bit pixel format of the output it goes to, so that neither the read back
    /// nor the copy to the output converts a pixel (0: ARGB8888).
    bool Begin(SDL_Renderer* renderer, const Size& size, uint32_t format = 0);
    /// Reads the layer back, turns it into the view at (`viewX`, `viewY`) through `map` (from the
    /// view's pixels to the layer's) and copies it there on the target kept by Begin.
    void End(SDL_Renderer* renderer, int viewX, int viewY, int viewW, int viewH, const PixelMap& map);
    bool Active() const { return active_; }
    /// The streaming picture the last turned view went out by, when it is `width` x `height` of
    /// `format` and the layer has ended (nullptr otherwise): a pass over the output may draw
    /// through it rather than hold a picture of that size of its own.
    SDL_Texture* View(int width, int height, uint32_t format) const {
        return !active_ && view_ && viewW_ == width && viewH_ == height && format_ == format ? view_
                                                                                             : nullptr;
    }

    /// Drops the device pictures and the pixels read back (a new device, or none; a scene change).
    void Release();
    /// What the layer, the view and the pixels read back take.
    size_t Bytes() const {
        return (static_cast<size_t>(layerW_) * layerH_ + static_cast<size_t>(viewW_) * viewH_) * 4 +
               pixels_.capacity() * sizeof(uint32_t);
    }

private:
    SDL_Texture* layer_ = nullptr;  // a target at least the layer's size
    int layerW_ = 0, layerH_ = 0;
    uint32_t format_ = 0;
    SDL_Texture* view_ = nullptr;  // streaming, the view's size: what goes to the output
    int viewW_ = 0, viewH_ = 0;
    SDL_Texture* target_ = nullptr;  // the renderer's target before Begin
    Size size_;
    bool active_ = false;
    std::vector<uint32_t> pixels_;  // the band of the layer read back last
};

}  // namespace engine
