#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RasterQueue.h"
#include "engine/render/ScaledTextureCache.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedLayer.h"

namespace engine {

namespace {

// Device pixels from a space: X = a*x + b*y + tx, Y = c*x + d*y + ty (SDL's y grows down).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    SDL_FPoint Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

SDL_Color ToBytes(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// A 64th of a device pixel: what a frame may move by and still show nothing new.
constexpr float kStillPixels = 1.f / 64;

SDL_Rect ToDeviceRect(Rect r) {
    int x0 = static_cast<int>(std::floor(r.x + 0.5f)), y0 = static_cast<int>(std::floor(r.y + 0.5f));
    int x1 = static_cast<int>(std::floor(r.x + r.width + 0.5f)), y1 = static_cast<int>(std::floor(r.y + r.height + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// What a texture's device copies take (its picture and silhouette), and the picture's texels.
size_t DeviceBytes(const Texture& t, int& texelsWide, int& texelsHigh) {
    texelsWide = texelsHigh = 0;
    if (!t.Native()) return 0;
    SDL_QueryTexture(static_cast<SDL_Texture*>(t.Native()), nullptr, nullptr, &texelsWide, &texelsHigh);
    const bool ownSilhouette = t.Silhouette() && t.Silhouette() != t.Native();
    return static_cast<size_t>(texelsWide) * static_cast<size_t>(texelsHigh) * 4 * (ownSilhouette ? 2 : 1);
}

// Whether a picture `width` x `height` rasterised at `scale` is a large one
// (RenderSystem::kExactTexels or more).
bool LargeAt(int width, int height, float scale) {
    return static_cast<double>(width) * height * scale * scale >= RenderSystem::kExactTexels;
}
bool LargeAt(const Texture& t, float scale) {
    return LargeAt(t.Width(), t.Height(), scale);
}

// The texels of a picture `width` x `height` rasterised at `scale`. A large one (kExactTexels or
// more) has the whole pixels it covers drawn at that scale: SDL cuts a copy's size to whole
// pixels, so a picture fitted to the size it is drawn at draws as a plain copy only with that
// many (a backdrop drawn 2400.7 pixels wide and made 2401 texels wide was scaled by a texel in
// every copy, through SDL's scaling blitter: a fight's backdrops, drawn copy by copy in each frame
// of a hit). Within a thousandth of a texel below a whole one counts as it (a scale worked out
// in floats). A smaller one has the texels to cover it.
struct Texels {
    int w = 0, h = 0;
};
Texels RasterTexels(int width, int height, float scale) {
    if (LargeAt(width, height, scale)) {
        const double w = static_cast<double>(width) * scale, h = static_cast<double>(height) * scale;
        return {std::max(1, static_cast<int>(std::floor(w + 1e-3))), std::max(1, static_cast<int>(std::floor(h + 1e-3)))};
    }
    return {static_cast<int>(std::ceil(static_cast<float>(width) * scale)),
            static_cast<int>(std::ceil(static_cast<float>(height) * scale))};
}

// Whether making `t` again fits what the fits of this frame may still make (`budget` bytes, a
// first one whatever its size); counted into `replaced` when it does.
bool FitsFrameBudget(const Texture& t, size_t& replaced, size_t budget) {
    int w = 0, h = 0;
    const size_t bytes = DeviceBytes(t, w, h);
    if (replaced > 0 && replaced + bytes > budget) return false;
    replaced += bytes;
    return true;
}

// Gives back a texture's device copies (a silhouette may be the picture itself). A picture
// replaced by another gives back the scaled `copies` made of it too: they would never be drawn again.
void DestroyDevice(Texture& t, ScaledTextureCache* copies = nullptr) {
    if (copies && t.Native()) copies->DropPicture(t.Serial());
    if (t.Silhouette() && t.Silhouette() != t.Native()) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.Silhouette()));
    if (t.Native()) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.Native()));
    t.SetNative(nullptr, nullptr);
}

SDL_Texture* MakeDeviceTexture(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (!t) {
        Log::Error(std::string("Could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Drawables are scattered over the heap: each is fetched a few ahead of its Draw (the lines
// round the Drawable part, where a renderer keeps its drawing state), with its object's
// transform. Of a sprite renderer whose quad is kept, only what tells whether it changed: its
// draw version beside the Drawable part and its transform's version at the transform's end.
constexpr size_t kDrawAhead = 32;
inline void PrefetchDrawable(const Drawable* d, const void* transform, bool kept) {
    if (!d) return;
    const char* p = reinterpret_cast<const char*>(d);
    const char* t = static_cast<const char*>(transform);
    if (kept) {
        __builtin_prefetch(p);
        __builtin_prefetch(p + 15);
        __builtin_prefetch(t + sizeof(Transform) - 16);
        __builtin_prefetch(t + sizeof(Transform) - 1);
        return;
    }
    for (int line = -2; line < 8; ++line) __builtin_prefetch(p + line * 64);
    if (t) {
        __builtin_prefetch(t);
        __builtin_prefetch(t + 64);
        __builtin_prefetch(t + 127);
    }
}

}  // namespace

// The device side: scratch buffers of the batcher and the render targets of the blur.
struct RenderSystem::Backend {
    SDL_Renderer* renderer = nullptr;
    // The frame's vertices in device pixels and its indices, both placed in drawing order (one
    // pass over the list in memory order maps them all), then the vertices the frame adds (flash
    // passes). A batch is a run of those indices over a run of those vertices.
    AppendBuffer<SDL_Vertex> vertices;
    AppendBuffer<int> indices;
    struct Place {
        uint32_t vertex, index;
    };
    AppendBuffer<Place> counts, placed;  // by command: its vertex and index counts, where they start
    AppendBuffer<uint8_t> inLayer;          // by command: drawn in the turned layer
    int batchBegin = 0, batchEnd = 0;                // the batch's indices
    int batchFirstVertex = 0, batchEndVertex = 0;  // and vertices
    AppendBuffer<int> passIndices;                        // a flash pass's
    SDL_Texture* batchTexture = nullptr;
    SDL_Rect clip{};
    bool clipSet = false;
    bool clipOn = false;  // the clip cuts the output
    int calls = 0;
    int copies = 0;
    int turned = 0;
    int acrossCopies = 0;
    double fillSaved = 0;  // pixels the commands cover that the frame did not touch (a base drawn for them)
    /// Draw single quads as (rotated, flipped) copies instead of triangles: SDL's software
    /// renderer blits rectangles far faster than it fills triangles.
    bool copyQuads = false;
    /// A rolled camera's world is drawn level and turned once (TurnedLayer).
    bool turnWorldOnce = false;
    TurnedLayer layer;
    /// On the software renderer: a blended fill over the whole output (a screen's colour flash)
    /// goes by our own pass (OverlayPass).
    OverlayPass overlay;

    SDL_Texture* frame = nullptr;  // the frame, when a blur needs to read it back
    int frameW = 0, frameH = 0;
    std::vector<SDL_Texture*> levels;  // halvings of the frame
    std::vector<std::pair<int, int>> levelSizes;
    uint64_t blurredAt = 0;  // the serial of the last frame with an effect

    size_t TargetBytes() const {
        size_t bytes = static_cast<size_t>(frameW) * frameH * 4;
        for (auto [w, h] : levelSizes) bytes += static_cast<size_t>(w) * h * 4;
        for (const Base& b : bases)
            if (b.texture) bytes += static_cast<size_t>(b.w) * b.h * 4;
        return bytes + overlay.Bytes() + layer.Bytes() + AcrossBytes();
    }

    ~Backend() {
        ReleaseTargets();
        ReleaseAcross();
        for (Base& b : bases)
            if (b.texture) SDL_DestroyTexture(b.texture);
    }

    // The pictures the frames draw through, sized by the output: given back at a scene change
    // and made again when a frame needs them. Kept for the run, the ones a fight made (a rolled
    // camera's layer and a base at its size, a blur's frame and halvings: some 50 MB) stayed in
    // every scene after it.
    void ReleaseDrawingPictures() {
        ReleaseTargets();
        ReleaseAcross();
        for (Base& b : bases) {
            if (b.texture) SDL_DestroyTexture(b.texture);
            b = Base{};
        }
        lastRun.clear();
        steady.clear();
        if (!layer.Active()) layer.Release();
    }

    // The pictures a frame draws through besides the blur's (a base of each size, the overlay's,
    // the turned layer's) are held while frames draw through them: one that kTargetIdleFrames
    // drawn frames have not used is given back, and made again by the next frame that needs it.
    // A fight's result, rolled, kept the level base beside the turned one's and the overlay of
    // the fade that opened the fight (16 MB at 1080p).
    uint64_t drawnFrames = 0;             // frames drawn (a still screen draws none)
    uint64_t overlayAt = 0, layerAt = 0;  // the last frame that drew through them
    void ReleaseIdleDrawingPictures(uint64_t idleFrames) {
        const auto idle = [&](uint64_t at) { return at + idleFrames <= drawnFrames; };
        for (Base& b : bases)
            if (b.texture && idle(b.drawnAt)) {
                SDL_DestroyTexture(b.texture);
                b = Base{};
            }
        if (idle(overlayAt)) overlay.Release();
        FrameDrawnAcross();
        if (!layer.Active() && idle(layerAt)) layer.Release();
    }

    // A driver that draws on threads of its own (Mesa's llvmpipe) holds every picture a frame
    // drew until the slot that frame was binned in is taken by a later flush, and the last one
    // drawn until another is bound in its place: given back, they go inside the next frame, as
    // the next scene makes its own. Under the cover (the screen black), a black clear and a
    // black pixel from a picture of one texel, handed over and flushed, let go of them now.
    void LetGoOfGivenBack() {
        if (software || !renderer) return;
        SDL_Texture* texel =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const uint32_t black = 0xff000000;
        if (texel) SDL_UpdateTexture(texel, nullptr, &black, 4);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect corner{0, 0, 1, 1};
        if (texel) SDL_RenderCopy(renderer, texel, nullptr, &corner);
        SDL_RenderFlush(renderer);
        if (!flush && SDL_GL_GetCurrentContext())
            flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        if (flush) flush();
        if (texel) SDL_DestroyTexture(texel);
        ++letGo;
    }
    void (*flush)() = nullptr;  // glFlush, on an OpenGL renderer
    int letGo = 0;              // times it let go (a device of its own threads only)

    void ReleaseTargets() {
        if (frame) SDL_DestroyTexture(frame);
        frame = nullptr;
        frameW = frameH = 0;
        for (SDL_Texture* t : levels) SDL_DestroyTexture(t);
        levels.clear();
        levelSizes.clear();
    }

    // Copies wait here and go to the device in one tight run: working them out between blits
    // would find the draw list pushed out of the caches by every blit. Geometry and copies never
    // wait at the same time, so drawing order holds.
    struct PendingCopy {
        SDL_Texture* tex;  // nullptr: a plain fill in the colour
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        SDL_Color color;
        int flip;
        uint64_t serial;  // the texture's (Texture::Serial)
        bool opaque;      // every texel has full alpha (Texture::Opaque)
    };
    std::vector<PendingCopy> pending;
    /// On the software renderer: copies scaled in advance (see ScaledTextureCache).
    std::unique_ptr<ScaledTextureCache> scaledCopies;

    void DrainCopies() {
        if (pending.empty()) return;
        const bool start = frameStart;
        frameStart = false;
        const size_t from = start ? DrawBase() : 0;  // (a base drawn holds the clear)
        // A first copy that covers the output with opaque pixels leaves nothing of the clear.
        if (start && !from && clearWaiting && !clipOn && CoversOutput(pending[0])) clearWaiting = false;
        ClearIfWaiting();
        for (size_t i = from; i < pending.size(); ++i) DrawPending(pending[i]);
        pending.clear();
    }

    void DrawPending(const PendingCopy& q) {
        if (!q.tex) {
            SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRectF(renderer, &q.dst);
            return;
        }
        if (q.color.a == 0) return;  // blended away
        Blit(q);
    }

    // ---- the base of the frame: the copies it starts with, while they stay the same ----
    // A scene's backdrop (a sky and the layers over it) is the run of copies every frame starts
    // with, the same frame after frame while the camera and the layers stay still. Once the first
    // of them covers the output with opaque pixels and the run has stayed the same for a few
    // frames, those copies are drawn once into a picture of the output's size, and each frame
    // draws that picture with one plain copy in place of their blends. It is drawn in the
    // pictures' own pixel format, as on an output of that format (the canvas of the golden tests);
    // on an output of another format the blends round within a level or two of drawing straight.
    // When the first copy leaves some of the output to the clear (a view larger than the backdrop:
    // the turned layer's corners), the clear waiting is drawn into the base first.
    static constexpr int kBaseSteadyFrames = 4;
    // The clear of the output, when the camera's view covers it all, waits for the first draw.
    bool clearWaiting = false;
    SDL_Color clearColor{};
    void ClearIfWaiting() {
        if (!clearWaiting) return;
        clearWaiting = false;
        SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(renderer);
    }
    bool frameStart = false;              // no copy of this frame has gone to the device yet
    std::vector<PendingCopy> lastRun;     // the copies the last frame started with
    std::vector<int> steady;              // by place in that run: frames it has stayed the same
    // A base and what it holds. There are two: one at the output's size and one at the turned
    // layer's, so that a camera beginning or ending a roll over a still backdrop finds its base
    // already drawn at that size (remaking it there drew the whole backdrop copy by copy into a
    // new picture, the slowest frame of a hit).
    struct Base {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        Uint32 format = 0;
        std::vector<PendingCopy> copies;  // drawn in it, where they went
        float shiftX = 0, shiftY = 0;     // the run's shift then
        bool cleared = false;             // it holds the clear, in this colour
        SDL_Color clear{};
        uint64_t drawnAt = 0;  // the last frame that drew it (drawnFrames)
    };
    Base bases[2];
    int lastBase = 0;  // the base drawn last

    // Where the frame's first run lands against the output's own pixels: in the turned layer, by
    // its margins. A backdrop that only moved there with the layer (the camera began to roll,
    // or stopped) has stayed the same: its base is drawn again at once, at the new size, instead
    // of the whole backdrop drawn copy by copy until it has been steady again for a few frames.
    float runShiftX = 0, runShiftY = 0, lastShiftX = 0, lastShiftY = 0;

    /// `a` is `b` moved by the shift from `b`'s run (`fromX`, `fromY`) to this frame's.
    bool Same(const PendingCopy& a, const PendingCopy& b, float fromX, float fromY) const {
        const float dx = runShiftX - fromX, dy = runShiftY - fromY;
        return a.tex == b.tex && a.serial == b.serial && a.opaque == b.opaque && a.flip == b.flip && a.angle == b.angle &&
               a.src.x == b.src.x && a.src.y == b.src.y && a.src.w == b.src.w && a.src.h == b.src.h &&
               a.dst.x == b.dst.x + dx && a.dst.y == b.dst.y + dy && a.dst.w == b.dst.w && a.dst.h == b.dst.h &&
               a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
    }

    // Whether a copy hides everything under it: opaque, untinted, upright and over the whole output.
    bool CoversOutput(const PendingCopy& q) const {
        return q.tex && q.opaque && q.color.r == 255 && q.color.g == 255 && q.color.b == 255 && q.color.a == 255 &&
               Upright(q) && q.dst.x <= 0 && q.dst.y <= 0 &&
               q.dst.x + q.dst.w >= static_cast<float>(outputW) && q.dst.y + q.dst.h >= static_cast<float>(outputH);
    }

    // The frame's first run of copies waits in `pending`: draws the base for as many of them as
    // it holds and returns that count (0: no base this frame).
    size_t DrawBase() {
        const size_t n = pending.size();
        if (steady.size() < n) steady.resize(n, 0);
        size_t same = 0;
        while (same < n && same < lastRun.size() && Same(pending[same], lastRun[same], lastShiftX, lastShiftY))
            ++steady[same++];
        std::fill(steady.begin() + static_cast<ptrdiff_t>(same), steady.end(), 0);
        lastRun.assign(pending.begin(), pending.end());
        lastShiftX = runShiftX;
        lastShiftY = runShiftY;
        size_t count = 0;
        const bool covers = CoversOutput(pending[0]);
        if (!clipOn && (covers || clearWaiting))
            while (count < same && steady[count] >= kBaseSteadyFrames) ++count;
        if (count < 2) return 0;
        const bool cleared = !covers;
        // The base of this size, else the one not drawn last.
        int slot = 1 - lastBase;
        for (int i = 0; i < 2; ++i)
            if (bases[i].texture && bases[i].w == outputW && bases[i].h == outputH) slot = i;
        Base& b = bases[slot];
        bool holds = b.texture && b.w == outputW && b.h == outputH && b.copies.size() == count && b.cleared == cleared;
        if (holds && cleared)
            holds = clearColor.r == b.clear.r && clearColor.g == b.clear.g && clearColor.b == b.clear.b &&
                    clearColor.a == b.clear.a;
        for (size_t i = 0; holds && i < count; ++i) holds = Same(pending[i], b.copies[i], b.shiftX, b.shiftY);
        if (!holds && !MakeBase(b, count, cleared)) return 0;
        KeepOwnSizeCopies(count);
        lastBase = slot;
        b.drawnAt = drawnFrames;
        clearWaiting = false;
        SDL_RenderCopy(renderer, b.texture, nullptr, nullptr);
        // The frame touches the output once for all of them.
        double covered = 0;
        for (size_t i = 0; i < count; ++i) {
            const SDL_FRect& d = pending[i].dst;
            covered += std::max(0.f, std::min(d.x + d.w, static_cast<float>(outputW)) - std::max(d.x, 0.f)) *
                       std::max(0.f, std::min(d.y + d.h, static_cast<float>(outputH)) - std::max(d.y, 0.f));
        }
        fillSaved += covered - static_cast<double>(outputW) * outputH;
        return count;
    }

    // The base draws its copies, so their pictures are not asked for while it holds. A turned
    // or mirrored part at its own size has no pixels to draw from but its turned copy (a stage's
    // mirrored backdrop): that copy is kept as drawn, else it went after kIdleFrames of a still
    // camera and the next hit's first frame made it again (some 15-30 ms for a backdrop). One the
    // base was drawn without (from a copy at hand, the camera's ease ending) is made once the base
    // has held kNearSettleFrames, so that the next hit finds it at hand.
    void KeepOwnSizeCopies(size_t count) {
        if (!scaledCopies) return;
        for (size_t i = 0; i < count; ++i) {
            const PendingCopy& q = pending[i];
            if (!q.serial || Upright(q) || !KeepsTurnedCopy(q)) continue;
            const ScaledTextureCache::Key key = TurnedKey(q);
            if (key.width == key.srcW && key.height == key.srcH)
                scaledCopies->Get(renderer, key, kNearSettleFrames);
        }
    }

    bool MakeBase(Base& b, size_t count, bool cleared) {
        b.copies.clear();
        Uint32 format = 0;
        if (SDL_QueryTexture(pending[0].tex, &format, nullptr, nullptr, nullptr) != 0) return false;
        if (!b.texture || b.w != outputW || b.h != outputH || b.format != format) {
            if (b.texture) SDL_DestroyTexture(b.texture);
            b.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, outputW, outputH);
            if (!b.texture) return false;
            SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_NONE);
            b.w = outputW;
            b.h = outputH;
            b.format = format;
        }
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, b.texture) != 0) return false;
        SDL_RenderSetClipRect(renderer, nullptr);
        b.cleared = cleared;
        b.clear = clearColor;
        if (cleared) {
            SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
            SDL_RenderClear(renderer);
        }
        for (size_t i = 0; i < count; ++i) DrawPending(pending[i]);
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetClipRect(renderer, nullptr);  // (a base is drawn only where nothing clips)
        b.copies.assign(pending.begin(), pending.begin() + static_cast<ptrdiff_t>(count));
        b.shiftX = runShiftX;
        b.shiftY = runShiftY;
        return true;
    }

    // Whether a turned copy falls wholly outside the output or the clip: SDL turns the whole
    // picture before it clips the blit, so such a copy is left out here.
    bool TurnedOutside(const PendingCopy& q) const {
        const double a = q.angle * 3.14159265358979323846 / 180, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        const double hx = (q.dst.w * c + q.dst.h * s) / 2 + 1, hy = (q.dst.w * s + q.dst.h * c) / 2 + 1;
        const double mx = q.dst.x + q.dst.w / 2.0, my = q.dst.y + q.dst.h / 2.0;
        double x0 = 0, y0 = 0, x1 = outputW, y1 = outputH;
        if (clipOn) {
            x0 = std::max(x0, static_cast<double>(clip.x)), y0 = std::max(y0, static_cast<double>(clip.y));
            x1 = std::min(x1, static_cast<double>(clip.x + clip.w)), y1 = std::min(y1, static_cast<double>(clip.y + clip.h));
        }
        return mx + hx <= x0 || mx - hx >= x1 || my + hy <= y0 || my - hy >= y1;
    }

    // The angle a turned copy is kept at: a picture standing turned under a moving camera comes
    // out a few ten-thousandths of a degree apart each frame (its corners go through the view's
    // matrix), so kept angles are whole hundredths of a degree, which move a pixel of the copy
    // by at most a ten-thousandth of its distance from the middle: one copy serves it frame after
    // frame.
    static double KeptAngle(double degrees) {
        return std::round(degrees * kAnglesPerDegree) / kAnglesPerDegree;
    }
    static constexpr double kAnglesPerDegree = 100;

    static bool Unturned(const PendingCopy& q) { return std::fabs(q.angle) < 0.01; }
    static bool Upright(const PendingCopy& q) { return Unturned(q) && q.flip == SDL_FLIP_NONE; }
    // Whether a turned or mirrored copy is drawn from a copy of it kept turned: not one both
    // turned and mirrored, which SDL places a pixel apart.
    static bool KeepsTurnedCopy(const PendingCopy& q) { return q.flip == SDL_FLIP_NONE || Unturned(q); }
    // The key of that copy: at the destination's whole pixels (SDL cuts them, it does not round).
    static ScaledTextureCache::Key TurnedKey(const PendingCopy& q) {
        ScaledTextureCache::Key key{q.serial, q.tex, q.src.x, q.src.y, q.src.w, q.src.h,
                                    static_cast<int>(q.dst.w), static_cast<int>(q.dst.h), true};
        key.angle = KeptAngle(q.angle);
        key.flip = q.flip;
        key.turnedAlready = true;
        return key;
    }

    void Blit(const PendingCopy& q) {
        const bool upright = Upright(q);
        if (!upright && TurnedOutside(q)) return;
        SDL_Texture* tex = q.tex;
        const SDL_Rect* src = &q.src;
        // SDL blits at the destination's whole pixels (cut, not rounded): a scaled blit there
        // becomes a plain one from a copy already at that size, and a turned one a plain one from
        // a copy already turned.
        const int w = static_cast<int>(q.dst.w), h = static_cast<int>(q.dst.h);
        if (scaledCopies && q.serial && !upright && KeepsTurnedCopy(q)) {
            const ScaledTextureCache::Key key = TurnedKey(q);
            const ScaledTextureCache::Place p = ScaledTextureCache::TurnedPlace(
                static_cast<int>(q.dst.x), static_cast<int>(q.dst.y), w, h, key.angle);
            SDL_Texture* copy = TurnedCopy(key);
            if (copy) {
                ++turned;
                SetMod(copy, q.color);
                // (One at hand, while the size moves, is scaled into the place.)
                const SDL_FRect at{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                                   static_cast<float>(p.height)};
                if (!DrawScaledAcross(copy, nullptr, at)) SDL_RenderCopyF(renderer, copy, nullptr, &at);
                return;
            }
        }
        bool nearest = false;  // the source itself, by its nearest texels: the step is its own size
        if (scaledCopies && q.serial && (w != q.src.w || h != q.src.h) && (!upright || !CutByClipOnly(q.dst))) {
            const ScaledTextureCache::Key key{q.serial, q.tex, q.src.x, q.src.y, q.src.w, q.src.h, w, h, !upright};
            SDL_Texture* copy = !upright ? scaledCopies->Get(renderer, key) : NearlyPart(key) ? nullptr : UprightCopy(key);
            if (!copy && upright) {
                nearest = StepIsPart(key) || LargePartJustAbove(key) || NearlyAbovePart(key);
                if (!nearest) copy = StepCopy(key, &nearest);
            }
            if (copy) {
                tex = copy;
                src = nullptr;
            }
        }
        // A scaled part far larger than the output, crossing its edge: only what shows is drawn
        // (of the part, or of the copy drawn for it, scaled: one at hand while its size moves).
        SDL_Rect shownSrc{};
        SDL_FRect shownDst{};
        SDL_Rect from{};
        if (src)
            from = *src;
        else if (upright)
            SDL_QueryTexture(tex, nullptr, nullptr, &from.w, &from.h);
        if (upright && from.w > 0 && (w != from.w || h != from.h) &&
            static_cast<double>(w) * h > kWholeScaledArea * static_cast<double>(outputW) * outputH) {
            ScaledTextureCache::Place bounds{0, 0, outputW, outputH};
            if (clipOn) bounds = {clip.x, clip.y, clip.w, clip.h};
            ScaledTextureCache::Place partSrc, partDst;
            const ScaledTextureCache::Place whole{static_cast<int>(q.dst.x), static_cast<int>(q.dst.y), w, h};
            if (!ScaledTextureCache::VisiblePart({from.x, from.y, from.w, from.h}, whole, bounds, partSrc, partDst))
                return;
            shownSrc = {partSrc.x, partSrc.y, partSrc.width, partSrc.height};
            shownDst = {static_cast<float>(partDst.x), static_cast<float>(partDst.y),
                        static_cast<float>(partDst.width), static_cast<float>(partDst.height)};
            src = &shownSrc;
        }
        const SDL_FRect* dst = src == &shownSrc ? &shownDst : &q.dst;
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        if (nearest) {
            SDL_GetTextureScaleMode(tex, &scale);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        }
        SetMod(tex, q.color);
        if (!upright) {
            ++turned;
            SDL_RenderCopyExF(renderer, tex, src, &q.dst, q.angle, nullptr, static_cast<SDL_RendererFlip>(q.flip));
        } else if (q.opaque && q.color.a == 255) {
            // Nothing shows through: a plain copy gives the pixels of a blend, far faster.
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            if (!DrawScaledAcross(tex, src, *dst)) SDL_RenderCopyF(renderer, tex, src, dst);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        } else if (!DrawScaledAcross(tex, src, *dst) && !DrawTintedThrough(tex, src, *dst, q.color)) {
            SDL_RenderCopyF(renderer, tex, src, dst);
        }
        if (nearest) {
            SDL_RenderFlush(renderer);  // (a queued copy reads the scale mode when it is drawn)
            SDL_SetTextureScaleMode(tex, scale);
        }
    }

    // ---- a scaled copy crossing the edge of the picture drawn into (software renderer) ----
    // SDL scales such a copy into a new picture of its whole destination first, then blits the
    // part that shows: a block the size of the destination made, zeroed and given back for each
    // copy (a backdrop drawn scaled while a camera eases is several of them a frame, each some
    // 16-24 ms at 1080p where 5-9 go to the scaling and the blit). The same two steps, drawn
    // through an `across` picture held while frames draw through it, give the same pixels.
    // (Made again each frame instead, a town that draws such copies every frame took some 10 ms
    // a frame more, for peaks within 1-4 MB of holding it.) There is one for each pixel format
    // drawn through in a frame: upright copies keep their picture's format and turned or
    // mirrored ones are ARGB, and a frame drawing both (a backdrop mirrored among upright ones)
    // made the picture again at each change of format. Each is held kAcrossIdleFrames drawn
    // frames past the last that used it: a slow zoom draws its backdrops from the frame's base
    // for the frames a size holds, and the first frame after that made the picture (some 13 MB,
    // zeroed) again, the slowest of the title's frames.
    struct Across {
        SDL_Texture* picture = nullptr;
        int w = 0, h = 0;
        Uint32 format = 0;
        uint64_t usedAt = 0;  // the last frame that drew through it (drawnFrames)
    };
    std::array<Across, 2> across{};
    size_t AcrossBytes() const {
        size_t bytes = 0;
        for (const Across& a : across) bytes += static_cast<size_t>(a.w) * a.h * 4;
        return bytes;
    }
    static void Release(Across& a) {
        if (a.picture) SDL_DestroyTexture(a.picture);
        a = Across{};
    }
    void ReleaseAcross() {
        for (Across& a : across) Release(a);
    }
    void FrameDrawnAcross() {
        for (Across& a : across) {
            if (a.picture && a.usedAt + kAcrossIdleFrames <= drawnFrames) Release(a);
        }
    }
    // The picture to scale a copy of `w` x `h` in `format` into: the one of that format, made
    // larger when it must be; else one free, or not used by this frame. nullptr: none made.
    SDL_Texture* AcrossPicture(Uint32 format, int w, int h) {
        Across* a = nullptr;
        for (Across& held : across)
            if (held.picture && held.format == format) a = &held;
        for (Across& held : across)
            if (!a && (!held.picture || held.usedAt != drawnFrames)) a = &held;
        if (!a) a = &across[0];
        a->usedAt = drawnFrames;
        if (a->picture && a->format == format && a->w >= w && a->h >= h) return a->picture;
        if (a->picture && a->format == format) {
            w = std::max(w, a->w);
            h = std::max(h, a->h);
        }
        Release(*a);
        a->picture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!a->picture) return nullptr;
        *a = {a->picture, w, h, format, drawnFrames};
        return a->picture;
    }

    // Where SDL blits a copy to `dst`: at the destination's whole pixels, cut.
    static SDL_Rect WholePixels(const SDL_FRect& dst) {
        return {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                static_cast<int>(dst.h)};
    }
    // What shows of a target `w` x `h`: all of it, or the clip within it.
    SDL_Rect Shown(int w, int h) const {
        SDL_Rect shows{0, 0, w, h};
        if (clipOn) SDL_IntersectRect(&shows, &clip, &shows);
        return shows;
    }

    // Draws `tex`'s `src` (nullptr: all of it), scaled into `dst`, through an `across` picture when `dst`
    // crosses the edge of the picture drawn into; false when it does not (nor is scaled), to be
    // drawn straight. The copy's colour, alpha and blend are the ones `tex` has now.
    bool DrawScaledAcross(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst) {
        if (!software) return false;
        const SDL_Rect to = WholePixels(dst);
        int targetW = 0, targetH = 0, texW = 0, texH = 0;
        Uint32 format = 0;
        if (to.w <= 0 || to.h <= 0 || SDL_GetRendererOutputSize(renderer, &targetW, &targetH) != 0 ||
            SDL_QueryTexture(tex, &format, nullptr, &texW, &texH) != 0)
            return false;
        if (to.x >= 0 && to.y >= 0 && to.x + to.w <= targetW && to.y + to.h <= targetH) return false;
        const SDL_Rect part = src ? *src : SDL_Rect{0, 0, texW, texH};
        if (part.w == to.w && part.h == to.h) return false;
        // None of it shows: nothing to scale (SDL leaves out a copy outside the target too).
        const SDL_Rect shows = Shown(targetW, targetH);
        if (!SDL_HasIntersection(&to, &shows)) return true;
        SDL_Texture* into = AcrossPicture(format, to.w, to.h);
        if (!into) return false;
        // The scaling: the part's texels as they are, then blitted at its size with the copy's
        // blend and tint, cut by the edge and the clip as the copy would be.
        const SDL_Rect scaled{0, 0, to.w, to.h};
        ScaledTextureCache::DrawPlain(renderer, tex, part, into, &scaled);
        ScaledTextureCache::Look::Of(tex).ApplyTo(into);
        SDL_RenderCopy(renderer, into, &scaled, &to);
        ++acrossCopies;
        return true;
    }

    // ---- a tinted copy at its own size (software renderer) ----
    // SDL blends a copy with its colour or alpha modulated (a panel fading, a part's flash) by its
    // slowest blitter, some 11-19 ns a pixel, where a blend of an untinted picture of the target's
    // own format takes 1-4: the copy is drawn tinted and unblended into a picture of the target's
    // format held for it (SDL's tinting pass, some 4-5 ns a pixel), and blended from there. Only
    // copies of kTintedThroughArea pixels or more go so: small ones cost SDL little.
    static constexpr long kTintedThroughArea = 128 * 128;

    // The format of a picture held to blend into a target of `target`'s format: the target's own
    // colour channels with alpha (a window's has none), which SDL blends by its fast blitter; 0
    // for a target of another kind.
    static Uint32 HeldFormat(Uint32 target) {
        switch (target) {
            case SDL_PIXELFORMAT_ARGB8888:
            case SDL_PIXELFORMAT_RGB888:
                return SDL_PIXELFORMAT_ARGB8888;
            case SDL_PIXELFORMAT_ABGR8888:
            case SDL_PIXELFORMAT_BGR888:
                return SDL_PIXELFORMAT_ABGR8888;
            case SDL_PIXELFORMAT_RGBA8888:
            case SDL_PIXELFORMAT_BGRA8888:
                return target;
            default:
                return 0;
        }
    }

    // Draws `tex`'s `src` (nullptr: all of it) at its own size into `dst` through a held picture,
    // when `tex` is tinted by `color` and large enough; false when it does not (to be drawn
    // straight). `tex`'s look is as it was after.
    bool DrawTintedThrough(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color color) {
        if (!software || (color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255)) return false;
        SDL_Rect part{};
        if (src) {
            part = *src;
        } else if (SDL_QueryTexture(tex, nullptr, nullptr, &part.w, &part.h) != 0) {
            return false;
        }
        const SDL_Rect to = WholePixels(dst);
        if (part.w != to.w || part.h != to.h) return false;
        // Only the part that shows (none: SDL leaves the copy out itself).
        const SDL_Rect shows = Shown(outputW, outputH);
        SDL_Rect visible{};
        if (!SDL_IntersectRect(&to, &shows, &visible) ||
            static_cast<long>(visible.w) * visible.h < kTintedThroughArea)
            return false;
        const Uint32 format = HeldFormat(TargetFormat());
        if (!format) return false;
        SDL_Texture* into = AcrossPicture(format, visible.w, visible.h);
        if (!into) return false;
        const SDL_Rect from{part.x + visible.x - to.x, part.y + visible.y - to.y, visible.w, visible.h};
        const SDL_Rect at{0, 0, visible.w, visible.h};
        // The tint applied as the texels are drawn in, the blend left to the copy from there.
        if (!ScaledTextureCache::DrawPlain(renderer, tex, from, into, &at, {}, true)) return false;
        ScaledTextureCache::Look{ScaledTextureCache::Look::Of(tex).blend}.ApplyTo(into);
        SDL_RenderCopy(renderer, into, &at, &visible);
        return true;
    }

    // The turned copy to draw for `key` (its place: TurnedPlace of `key`'s size), nullptr: none.
    // SDL turns a picture at some 26-40 ns a pixel on every call, while our own pass makes a copy
    // for about a third of that: a turned part of kTurnedAtOnceArea pixels or more with no copy
    // near its size gets one at once (smaller ones, sparkles and the like at a new angle each
    // frame, cost SDL little and get one the second frame they are drawn alike). One whose size
    // moves (a zoom, a camera's ease) is drawn from the copy at hand, scaled by its nearest
    // texels, until its size has held for kSettleFrames, and only while the frame has made less
    // than kTurnedScreensMade outputs of copies (a zoom passing a pixel moves the sizes of many
    // pictures in one frame): the rest wait a frame or more, drawn from what is at hand.
    SDL_Texture* TurnedCopy(const ScaledTextureCache::Key& key) {
        bool moving = false;
        if (SDL_Texture* copy = MovingCopy(key, moving); copy || moving) return copy;
        const bool large = static_cast<long>(key.width) * key.height >= kTurnedAtOnceArea;
        if (SDL_Texture* copy = scaledCopies->Get(renderer, key, large ? 0 : 1)) return copy;
        return StepCopy(key);
    }
    // The copy at `key`'s size if there is one; else, for a part with a copy at a size near by
    // (its size moves: a zoom, a camera's ease), the copy at its size once that size has held
    // kSettleFrames and the frame's making has room, or else the copy at hand, drawn by its
    // nearest texels. `moving`: whether the part had one at hand (nullptr then only when the
    // cache has none to give).
    SDL_Texture* MovingCopy(const ScaledTextureCache::Key& key, bool& moving) {
        moving = false;
        if (SDL_Texture* copy = scaledCopies->Get(renderer, key, ScaledTextureCache::kNotNow)) return copy;
        // (Only looked for first: a copy made at the size gives the one at hand back with the
        // part's other sizes. Counted as drawn before, each settled size kept the last beside it.)
        SDL_Texture* hand = scaledCopies->AtHand(key, false);
        if (!hand) return nullptr;
        moving = true;
        const int settle = NearlyAtHand(key, hand) ? kNearSettleFrames : kSettleFrames;
        const size_t spare = static_cast<size_t>(kTurnedScreensMade * outputW * outputH) * 4;
        if (scaledCopies->BytesMade() < spare)
            if (SDL_Texture* copy = scaledCopies->Get(renderer, key, settle)) return copy;
        SDL_Texture* near = scaledCopies->AtHand(key);  // (nullptr: made room for one not made)
        if (near) SDL_SetTextureScaleMode(near, SDL_ScaleModeNearest);
        return near;
    }

    // An upright part's copy: the second frame its size is asked for; one of kTurnedAtOnceArea
    // pixels or more whose size moves as a turned one's (MovingCopy): a slow zoom held each size
    // two frames and made a copy for each (small ones, a sparkle growing, SDL scales cheaply).
    SDL_Texture* UprightCopy(const ScaledTextureCache::Key& key) {
        bool moving = false;
        if (static_cast<long>(key.width) * key.height >= kTurnedAtOnceArea)
            if (SDL_Texture* copy = MovingCopy(key, moving); copy || moving) return copy;
        return scaledCopies->Get(renderer, key, NearlyAbovePart(key) ? kNearSettleFrames : 1);
    }

    // Whether a large upright part's copy at hand is within kNearShare of its size both ways:
    // a slow zoom (the title's drifting camera) moves a backdrop's size by a pixel every few
    // frames, and a copy at each size it held for kSettleFrames made one of some 3 million
    // pixels every few frames (a quarter of the title's frames, each some 10 ms longer). Drawn
    // from the copy at hand by its nearest texels, it drops at most kNearShare of them; the copy
    // at its size is made once the size has held kNearSettleFrames, or has moved further.
    // A mirrored part (a copy turned by no angle) is drawn so too.
    static bool NearlyAtHand(const ScaledTextureCache::Key& key, SDL_Texture* hand) {
        if ((key.turned && key.angle != 0) || static_cast<double>(key.width) * key.height < kExactTexels)
            return false;
        int w = 0, h = 0;
        if (SDL_QueryTexture(hand, nullptr, nullptr, &w, &h) != 0) return false;
        return Near(w, key.width) && Near(h, key.height);
    }
    // Whether a size is within kNearShare of another, either way.
    static bool Near(int size, int other) { return std::abs(size - other) <= kNearShare * other; }
    static constexpr double kNearShare = 0.02;
    static constexpr int kNearSettleFrames = 30;

    static constexpr long kTurnedAtOnceArea = 64 * 64;
    // Frames in a row a moving turned part's size holds before it gets a copy at that size.
    static constexpr int kSettleFrames = 3;
    // Of copies made for parts that have one at hand, at most this many outputs' pixels a frame.
    static constexpr double kTurnedScreensMade = 0.25;

    // How many outputs large a scaled part crossing the output's edge is drawn whole (SDL scales it
    // into a picture of that size first); beyond it, only the part of it that shows.
    static constexpr double kWholeScaledArea = 1.5;

    // The copy of `key`'s part at the ladder's step above its size (ScaledTextureCache::StepAbove),
    // to be drawn scaled into the place of `key`'s size: a size asked for the first time, as every
    // size of a zoom is. It is scaled by its nearest texels: SDL blends and scales those in one
    // pass, while a smoothed scaled blit converts and scales the picture into two new ones first
    // (the map's zoom spent most of its frames there). A step drops at most an eighth of an
    // octave of texels, only while the size moves. nullptr: none yet (made the next frame this
    // step is asked for).
    //
    // The step of a large picture drawn whole (TakesStep) is taken as the picture itself at the
    // frame's end (RenderSystem::TakeSteps), and these are made one a frame: `waits` tells a
    // part whose step waits for a later frame, drawn from its picture by its nearest texels.
    SDL_Texture* StepCopy(ScaledTextureCache::Key key, bool* waits = nullptr) {
        const int w = ScaledTextureCache::StepAbove(key.width, key.srcW), h = ScaledTextureCache::StepAbove(key.height, key.srcH);
        if (w == key.width && h == key.height) return nullptr;
        key.width = w;
        key.height = h;
        const bool takes = waits && TakesStep(key);
        const size_t made = scaledCopies->BytesMade();
        SDL_Texture* copy = scaledCopies->Get(renderer, key, takes && stepMade ? ScaledTextureCache::kNotNow : 1);
        if (takes && copy) {
            stepMade |= scaledCopies->BytesMade() != made;
            steps.push_back(key);
        } else if (takes && stepMade) {
            *waits = true;
        }
        if (copy) SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
        return copy;
    }

    // A camera easing out draws a large picture (a backdrop made at the size the ease began at)
    // a step below its size, then two, then three: each step's copy was held beside the picture
    // for the rest of the ease, and the copies of every backdrop were made in one frame (a
    // fight's opening: its four backdrops twice over, some 110 MB). So the step of a large
    // picture drawn whole and upright becomes the picture (its texels are the picture's, scaled
    // by SDL), and those steps are made one a frame.
    std::vector<ScaledTextureCache::Key> steps;  // this frame's, to be taken as their pictures
    bool stepMade = false;                        // one made in this frame
    // (A backdrop stretched to the view's width steps down across and up and down apart.)
    static bool TakesStep(const ScaledTextureCache::Key& key) {
        if (key.turned || key.srcX != 0 || key.srcY != 0 || key.width > key.srcW || key.height > key.srcH ||
            (key.width == key.srcW && key.height == key.srcH) || static_cast<double>(key.srcW) * key.srcH < kExactTexels)
            return false;
        int w = 0, h = 0;
        return SDL_QueryTexture(key.source, nullptr, nullptr, &w, &h) == 0 && w == key.srcW && h == key.srcH;
    }

    // Whether the step above an upright part's size is the part's own size (a size within a step
    // below it): a copy there would hold the part's texels again, so the part itself is drawn
    // scaled by its nearest texels, as from a step.
    static bool StepIsPart(const ScaledTextureCache::Key& key) {
        return !key.turned && key.width <= key.srcW && key.height <= key.srcH &&
               ScaledTextureCache::StepAbove(key.width, key.srcW) == key.srcW &&
               ScaledTextureCache::StepAbove(key.height, key.srcH) == key.srcH;
    }

    // Whether a large upright part is drawn a texel or so smaller than itself (a backdrop made at
    // the size a camera drew it, the camera easing on): a copy there would hold nearly all its
    // texels again, and one a size for every few frames of the ease, so the part itself is drawn
    // by its nearest texels (dropping at most one in a hundred).
    static bool NearlyPart(const ScaledTextureCache::Key& key) {
        return !key.turned && key.width <= key.srcW && key.height <= key.srcH &&
               key.width * 100 >= key.srcW * 99 && key.height * 100 >= key.srcH * 99 &&
               static_cast<double>(key.srcW) * key.srcH >= kExactTexels;
    }
    // Whether a large upright part is drawn a little above its own size, within kNearShare (a
    // hit's punch of the camera): its own texels are at hand, drawn by their nearest, until the
    // size has held kNearSettleFrames (a copy at the second frame of each size a punch passed
    // took some 15 ms and the part's room again, for each backdrop).
    static bool NearlyAbovePart(const ScaledTextureCache::Key& key) {
        return !key.turned && (key.width != key.srcW || key.height != key.srcH) && key.width >= key.srcW &&
               key.height >= key.srcH && Near(key.width, key.srcW) && Near(key.height, key.srcH) &&
               static_cast<double>(key.srcW) * key.srcH >= kExactTexels;
    }
    // Whether an upright part at least half the output's area is drawn above its own size but
    // within the ladder's first step up: the step's copy would take 1.2-1.4 times the part's
    // room (a backdrop picture of 1600x1100 pixels 8.4 MB) for a zoom's passing sizes, and a few
    // such fill the copies' bound, so the part itself is drawn scaled by its nearest texels.
    bool LargePartJustAbove(const ScaledTextureCache::Key& key) const {
        if (key.turned || (key.width <= key.srcW && key.height <= key.srcH)) return false;
        if (2.0 * key.srcW * key.srcH < static_cast<double>(outputW) * outputH) return false;
        return key.width <= ScaledTextureCache::StepAbove(key.srcW + 1, key.srcW) &&
               key.height <= ScaledTextureCache::StepAbove(key.srcH + 1, key.srcH);
    }

    // An upright scaled blit inside the output but cut by the clip: SDL scales only the part that
    // shows, sampled a little differently from the whole picture, so it is left to SDL.
    bool CutByClipOnly(const SDL_FRect& d) const {
        const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
        const int x1 = x + static_cast<int>(d.w), y1 = y + static_cast<int>(d.h);
        if (!clipOn || x < 0 || y < 0 || x1 > outputW || y1 > outputH) return false;
        return x < clip.x || y < clip.y || x1 > clip.x + clip.w || y1 > clip.y + clip.h;
    }

    // Everything waiting goes to the device.
    void Flush() {
        DrainCopies();
        FlushGeometry();
    }

    void FlushGeometry() {
        if (batchEnd > batchBegin) {
            // SDL reads (and checks) every vertex it is given: only the batch's, indexed from 0.
            int* run = indices.data() + batchBegin;
            const int n = batchEnd - batchBegin;
            if (batchFirstVertex != 0)
                for (int i = 0; i < n; ++i) run[i] -= batchFirstVertex;
            Draw(vertices.data() + batchFirstVertex, batchEndVertex - batchFirstVertex, run, n);
        }
        batchBegin = batchEnd = 0;
    }

    void Draw(const SDL_Vertex* v, int vertexCount, const int* idx, int indexCount) {
        ClearIfWaiting();
        frameStart = false;
        if (software && batchTexture && NeedsSplit(v, idx, indexCount)) {
            DrawSplit(v, idx, indexCount);
            return;
        }
        SDL_RenderGeometry(renderer, batchTexture, v, vertexCount, idx, indexCount);
        ++calls;
    }

    // ---- textured triangles too large for SDL's software triangle filler ----
    // It works each textured triangle's texel coordinates times its doubled area (in half pixels)
    // out in 32-bit integers: past that it samples far outside the texture and crashes (a large
    // backdrop turned, a big mesh). Such triangles are drawn as a grid of smaller ones with the
    // same mapping, each well inside that range.
    bool software = false;  // SDL's software renderer
    static constexpr double kTexelAreaLimit = 1073741824.0;  // 2^30: half the range, for rounding
    static constexpr int kMostPieces = 1024;                 // per edge; beyond it a triangle is dropped
    SDL_Texture* splitTexture = nullptr;  // the texture whose size is known
    int splitW = 0, splitH = 0;
    AppendBuffer<SDL_Vertex> splitVertices;
    AppendBuffer<int> splitIndices;
    bool tooLargeLogged = false;

    // How many pieces along each edge the triangle needs (1: it is drawn as it is).
    int PiecesPerEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
        const double cross = std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                       static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
        double texel = 0;
        for (const SDL_Vertex* p : {&a, &b, &c})
            texel = std::max({texel, std::fabs(static_cast<double>(p->tex_coord.x) * splitW),
                              std::fabs(static_cast<double>(p->tex_coord.y) * splitH)});
        const double product = 4 * cross * (texel + 1);
        if (!(product > kTexelAreaLimit)) return 1;
        const double k = std::ceil(std::sqrt(product / kTexelAreaLimit));
        return k > kMostPieces ? kMostPieces + 1 : static_cast<int>(k);
    }

    bool NeedsSplit(const SDL_Vertex* v, const int* idx, int indexCount) {
        if (batchTexture != splitTexture) {
            splitTexture = batchTexture;
            if (SDL_QueryTexture(batchTexture, nullptr, nullptr, &splitW, &splitH) != 0) splitW = splitH = 0;
        }
        for (int i = 0; i + 2 < indexCount; i += 3)
            if (PiecesPerEdge(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]) > 1) return true;
        return false;
    }

    void DrawSplit(const SDL_Vertex* v, const int* idx, int indexCount) {
        splitVertices.clear();
        splitIndices.clear();
        const float W = static_cast<float>(outputW), H = static_cast<float>(outputH);
        for (int t = 0; t + 2 < indexCount; t += 3) {
            const SDL_Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
            const int k = PiecesPerEdge(a, b, c);
            if (k > kMostPieces) {
                if (!tooLargeLogged) Log::Warning("Render: a textured triangle too large to draw was left out");
                tooLargeLogged = true;
                continue;
            }
            // Grid points a + (b - a) i/k + (c - a) j/k, i + j <= k, row by row.
            auto at = [&](int i, int j) {
                const float s = static_cast<float>(i) / k, r = static_cast<float>(j) / k, q = 1 - s - r;
                auto mix = [&](Uint8 x, Uint8 y, Uint8 z) {
                    return static_cast<Uint8>(std::clamp(q * x + s * y + r * z + 0.5f, 0.f, 255.f));
                };
                return SDL_Vertex{
                    {q * a.position.x + s * b.position.x + r * c.position.x, q * a.position.y + s * b.position.y + r * c.position.y},
                    {mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                     mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)},
                    // (SDL refuses a call with any uv outside 0-1: rounding must not take one there)
                    {std::clamp(q * a.tex_coord.x + s * b.tex_coord.x + r * c.tex_coord.x, 0.f, 1.f),
                     std::clamp(q * a.tex_coord.y + s * b.tex_coord.y + r * c.tex_coord.y, 0.f, 1.f)}};
            };
            const int base = static_cast<int>(splitVertices.size());
            SDL_Vertex* grid = splitVertices.Grow(static_cast<size_t>(k + 1) * (k + 2) / 2);
            auto point = [&](int i, int j) { return base + j * (k + 1) - j * (j - 1) / 2 + i; };  // row j holds k + 1 - j
            for (int j = 0, n = 0; j <= k; ++j)
                for (int i = 0; i + j <= k; ++i) grid[n++] = at(i, j);
            auto piece = [&](int p0, int p1, int p2) {
                const SDL_FPoint &x = splitVertices.data()[p0].position, &y = splitVertices.data()[p1].position,
                                 &z = splitVertices.data()[p2].position;
                // Pieces wholly outside the output are left out.
                if (std::max({x.x, y.x, z.x}) < 0 || std::min({x.x, y.x, z.x}) > W || std::max({x.y, y.y, z.y}) < 0 ||
                    std::min({x.y, y.y, z.y}) > H)
                    return;
                int* out = splitIndices.Grow(3);
                out[0] = p0, out[1] = p1, out[2] = p2;
            };
            for (int j = 0; j < k; ++j)
                for (int i = 0; i + j < k; ++i) {
                    piece(point(i, j), point(i + 1, j), point(i, j + 1));
                    if (i + j + 1 < k) piece(point(i + 1, j), point(i + 1, j + 1), point(i, j + 1));
                }
        }
        if (splitIndices.empty()) return;
        SDL_RenderGeometry(renderer, batchTexture, splitVertices.data(), static_cast<int>(splitVertices.size()),
                           splitIndices.data(), static_cast<int>(splitIndices.size()));
        ++calls;
    }

    // A command's placed indices [indexAt, +indexCount) over its vertices [vertexAt, +vertexCount)
    // join the batch. Commands drawn otherwise (copies, blurs, flash passes) flush it first, so a
    // gap before them is only commands that draw nothing: it is closed up.
    void AddToBatch(int indexAt, int indexCount, int vertexAt, int vertexCount) {
        if (batchEnd == batchBegin) {
            batchBegin = batchEnd = indexAt;
            batchFirstVertex = vertexAt;
        } else if (indexAt != batchEnd) {
            std::copy_n(indices.data() + indexAt, indexCount, indices.data() + batchEnd);
        }
        batchEnd += indexCount;
        batchEndVertex = vertexAt + vertexCount;
    }

    // A command drawn again over itself in its flash colour (times each vertex's alpha), now, with
    // the texture in use. `textured`: with the command's uv (the silhouette). `at`: where the
    // command's own vertices are.
    void DrawFlashPass(const DrawItem& c, int at, const DrawRare& rare, const DrawVertex* verts, const int* idx,
                       bool textured) {
        FlushGeometry();
        const int lo = static_cast<int>(c.firstVertex), base = static_cast<int>(vertices.size());
        for (uint32_t i = 0; i < c.vertexCount; ++i) {
            const DrawVertex& dv = verts[lo + static_cast<int>(i)];
            Color col = rare.flashColor.WithAlpha(rare.flashColor.a * rare.flashAmount * dv.color.a);
            const SDL_FPoint p = vertices.data()[at + static_cast<int>(i)].position;  // (push_back may move the array)
            vertices.push_back({p, ToBytes(col), textured ? SDL_FPoint{dv.uv.x, dv.uv.y} : SDL_FPoint{0, 0}});
        }
        passIndices.clear();
        int* out = passIndices.Grow(c.indexCount);
        for (uint32_t i = 0; i < c.indexCount; ++i) out[i] = idx[c.firstIndex + i] - lo;
        Draw(vertices.data() + base, static_cast<int>(c.vertexCount), out, static_cast<int>(c.indexCount));
    }

    int outputW = 0, outputH = 0;
    Uint32 outputFormat = 0;  // of a device drawing into a picture of its own (no window)

    // The 32-bit pixel format of what is drawn on now: the target's, or the output's.
    Uint32 TargetFormat() const {
        Uint32 format = outputFormat;
        if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
            SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
        else if (SDL_Window* window = SDL_RenderGetWindow(renderer))
            format = SDL_GetWindowPixelFormat(window);
        return format;
    }

    // An untextured quad (`at`: its device vertices) of one colour, neither clear nor opaque,
    // over the whole output with nothing clipping it, blended by OverlayPass: true when drawn.
    bool DrawOverlay(int at, int indicesAt) {
        if (!software || clipOn) return false;
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};  // two triangles with the diagonal 0-2
        for (int k = 0; k < 6; ++k)
            if (indices.data()[indicesAt + k] != at + kQuad[k]) return false;
        const SDL_Vertex* v = vertices.data() + at;
        const SDL_Color c = v[0].color;
        if (c.a == 0 || c.a == 255) return false;  // (an opaque fill is a plain one, SDL's fastest)
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            const SDL_Color o = v[i].color;
            if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        // An upright rectangle: the corners in turn, each on its bounds, opposite ones apart.
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint p = v[i].position, q = v[(i + 2) % 4].position, next = v[(i + 1) % 4].position;
            if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1) || p.x == q.x || p.y == q.y)
                return false;
            if (p.x == next.x && p.y == next.y) return false;
        }
        // Its edges go to the nearest pixel edges, as a fill's do: a screen's flash whose corners
        // the canvas's mapping puts a hair inside the output covers it too (it went to SDL's
        // fill, pixel by pixel: some 10 ms at 1080p, in a fight's hits).
        const SDL_Rect px = ToDeviceRect({x0, y0, x1 - x0, y1 - y0});
        if (px.x > 0 || px.y > 0 || px.x + px.w < outputW || px.y + px.h < outputH) return false;
        Flush();
        ClearIfWaiting();
        frameStart = false;
        overlayAt = drawnFrames;
        const Uint32 format = TargetFormat();
        return overlay.Draw(renderer, outputW, outputH, format, c.r, c.g, c.b, c.a,
                            layer.View(outputW, outputH, format));
    }

    void SetClip(const SDL_Rect& r) {
        if (clipSet && r.x == clip.x && r.y == clip.y && r.w == clip.w && r.h == clip.h) return;
        Flush();
        clip = r;
        clipSet = true;
        // Clipping to the whole output is no clipping, and blits without it are faster.
        bool whole = r.x <= 0 && r.y <= 0 && r.x + r.w >= outputW && r.y + r.h >= outputH;
        clipOn = !whole;
        SDL_RenderSetClipRect(renderer, whole ? nullptr : &clip);
    }

    // Changing a texture's modulation makes SDL flush its queue, so it changes only when it must.
    SDL_Texture* modTexture = nullptr;  // the last texture whose modulation was set here
    SDL_Color modColor{};
    void SetMod(SDL_Texture* t, SDL_Color c) {
        if (t == modTexture && c.r == modColor.r && c.g == modColor.g && c.b == modColor.b && c.a == modColor.a) return;
        modTexture = t;
        modColor = c;
        Uint8 r, g, b, a;
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
        if (r != c.r || g != c.g || b != c.b) SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        if (a != c.a) SDL_SetTextureAlphaMod(t, c.a);
    }

    // Before geometry is added: what waits before it is drawn first.
    void UseTexture(SDL_Texture* t) {
        DrainCopies();
        if (t == batchTexture) {
            if (t && copies) SetMod(t, {255, 255, 255, 255});  // a copy may have tinted it since
            return;
        }
        Flush();
        batchTexture = t;
        // Triangles take their colour from the vertices alone.
        if (t) SetMod(t, {255, 255, 255, 255});
    }

    // A half turn is a mirror both ways (about the copy's middle, where SDL turns it): a picture
    // mirrored along x, a fighter facing left, comes out of its corners as turned by 180 degrees
    // and mirrored along y, which SDL's software renderer turns pixel by pixel on every call (a
    // mirrored backdrop 40-50 ms a frame), while a mirror alone is a copy kept like any other.
    // So a copy turned by a half turn becomes one mirrored both ways more, and a turned copy
    // mirrored both ways one turned by a half turn more: a copy is upright, mirrored or turned
    // whenever it can be, and turned and mirrored only when it must.
    static void NormaliseTurn(double& angle, int& flip) {
        constexpr int both = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        if (std::fabs(180 - std::fabs(angle)) < 0.01) {
            angle = 0;
            flip ^= both;
        } else if (flip == both && std::fabs(angle) >= 0.01) {
            angle += angle > 0 ? -180 : 180;
            flip = SDL_FLIP_NONE;
        }
    }

    // A quad whose corners (bottom-left, bottom-right, top-right, top-left in device pixels) form
    // a rectangle, with one colour, drawn as a copy. False when it is no such quad.
    bool CopyQuad(const SDL_FPoint p[4], const DrawVertex v[4], SDL_Texture* tex, const Texture* picture, SDL_Color color) {
        for (int i = 1; i < 4; ++i)
            if (!(v[i].color == v[0].color)) return false;
        float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;  // along the picture's x
        float e2x = p[3].x - p[0].x, e2y = p[3].y - p[0].y;  // along its y (up)
        float w, h;
        double angle = 0;
        if (e1y == 0 && e2x == 0 && e1x > 0) {
            // Upright, the common case.
            w = e1x;
            h = std::fabs(e2y);
        } else {
            w = std::sqrt(e1x * e1x + e1y * e1y);
            h = std::sqrt(e2x * e2x + e2y * e2y);
            angle = std::atan2(e1y, e1x) * 180.0 / 3.14159265358979323846;
        }
        if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
        const float eps = 0.01f * std::max(1.f, std::max(w, h));
        if (std::fabs(e1x * e2x + e1y * e2y) > eps * std::max(w, h)) return false;  // sheared
        if (std::fabs(p[0].x + e1x + e2x - p[2].x) > eps || std::fabs(p[0].y + e1y + e2y - p[2].y) > eps) return false;
        bool mirrored = e1x * e2y - e1y * e2x > 0;  // y grows down: an upright picture turns negative
        SDL_FRect dst{(p[0].x + p[2].x) / 2 - w / 2, (p[0].y + p[2].y) / 2 - h / 2, w, h};
        {
            // SDL cuts a copy's or a fill's rectangle to whole pixels (a fractional width lost its
            // last column): its edges go to the nearest pixel edges here.
            const SDL_Rect px = ToDeviceRect({dst.x, dst.y, dst.w, dst.h});
            if (px.w <= 0 || px.h <= 0) return true;  // under half a pixel
            dst = {static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w), static_cast<float>(px.h)};
        }
        FlushGeometry();
        if (!tex) {
            if (std::fabs(angle) > 0.01) return false;
            pending.push_back({nullptr, {}, dst, 0, color, SDL_FLIP_NONE, 0, false});
            ++copies;
            return true;
        }
        // The picture's top-left is at corner 3, its bottom-right at corner 1.
        float u0 = v[3].uv.x, v0 = v[3].uv.y, u1 = v[1].uv.x, v1 = v[1].uv.y;
        int flip = SDL_FLIP_NONE;
        if (u0 > u1) {
            std::swap(u0, u1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (v0 > v1) {
            std::swap(v0, v1);
            flip |= SDL_FLIP_VERTICAL;
        }
        if (mirrored) flip ^= SDL_FLIP_VERTICAL;
        NormaliseTurn(angle, flip);
        pending.push_back({tex, SourceRect(tex, u0, v0, u1, v1), dst, angle, color, flip, picture ? picture->Serial() : 0,
                           picture && picture->Opaque()});
        ++copies;
        return true;
    }

    // Whether every quad of a run (four vertices and six indices each, as quads are added, from
    // vertex `first` on) is an upright rectangle of one colour, so that CopyQuad takes them all.
    static bool UprightQuads(const SDL_Vertex* dev, const DrawVertex* v, const int* idx, int first, int quads) {
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        for (int q = 0; q < quads; ++q, dev += 4, v += 4, idx += 6) {
            const int b = first + 4 * q;
            for (int k = 0; k < 6; ++k)
                if (idx[k] != b + kQuad[k]) return false;
            if (!(v[1].color == v[0].color && v[2].color == v[0].color && v[3].color == v[0].color)) return false;
            const SDL_FPoint &p0 = dev[0].position, &p1 = dev[1].position, &p2 = dev[2].position, &p3 = dev[3].position;
            if (p1.y != p0.y || p3.x != p0.x || p1.x < p0.x || p2.x != p1.x || p2.y != p3.y) return false;
        }
        return true;
    }

    // The texels a copy reads; runs of copies of the same picture part share it.
    SDL_Texture* sizedTexture = nullptr;  // the last texture whose size was asked
    int sizedW = 0, sizedH = 0;
    float srcU0 = 0, srcV0 = 0, srcU1 = 0, srcV1 = 0;
    SDL_Rect src{};
    bool srcKnown = false;
    SDL_Rect SourceRect(SDL_Texture* tex, float u0, float v0, float u1, float v1) {
        if (tex != sizedTexture) {
            sizedTexture = tex;
            srcKnown = false;
            SDL_QueryTexture(tex, nullptr, nullptr, &sizedW, &sizedH);
        }
        if (srcKnown && u0 == srcU0 && v0 == srcV0 && u1 == srcU1 && v1 == srcV1) return src;
        srcKnown = true;
        srcU0 = u0, srcV0 = v0, srcU1 = u1, srcV1 = v1;
        const int tw = sizedW, th = sizedH;
        src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
        src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
        return src;
    }

    SDL_Texture* Target(int w, int h) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    bool EnsureFrame(int w, int h) {
        if (frame && frameW == w && frameH == h) return true;
        ReleaseTargets();
        frame = Target(w, h);
        if (!frame) return false;
        frameW = w;
        frameH = h;
        return true;
    }

    // The frame halved `steps` times (each halving averages 2x2 pixels), then doubled back up to
    // half the frame's size with linear filtering: a soft blur. Returns that texture, or nullptr.
    SDL_Texture* Blurred(int steps, int& outW, int& outH) {
        int w = frameW, h = frameH;
        SDL_Texture* source = frame;
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        for (int i = 0; i < steps; ++i) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            if (static_cast<int>(levels.size()) <= i) {
                levels.push_back(Target(w, h));
                levelSizes.push_back({w, h});
            }
            if (!levels[i]) {
                SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_BLEND);
                return nullptr;
            }
            SDL_SetRenderTarget(renderer, levels[i]);
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetTextureBlendMode(levels[i], SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, source, nullptr, nullptr);
            source = levels[i];
        }
        for (int i = steps - 2; i >= 0; --i) {
            SDL_SetRenderTarget(renderer, levels[i]);
            SDL_RenderCopy(renderer, levels[i + 1], nullptr, nullptr);
        }
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(levels[0], SDL_BLENDMODE_BLEND);
        outW = levelSizes[0].first;
        outH = levelSizes[0].second;
        return levels[0];
    }
};

RenderSystem::RenderSystem() {
    if (const char* f = std::getenv("VIZE_FRAME_TRACE"); f && *f) {
        traceFile_ = f;
        trace_.reserve(1 << 16);
    }
}

RenderSystem::~RenderSystem() {
    if (!traceFile_.empty())
        if (FILE* out = std::fopen(traceFile_.c_str(), "w")) {
            for (float ms : trace_) std::fprintf(out, "%.3f\n", ms);
            std::fclose(out);
        }
    raster_.reset();  // the worker stops before the textures it works for go
    // Device textures go before the targets and before the renderer (owned by the platform).
    sprites_.clear();
    replacedSprites_.clear();
    textures_.clear();
    looseTextures_.clear();
    backend_.reset();
}

RenderSystem& RenderSystem::Get() { return World::Current().GetSystem<RenderSystem>(); }

// ---- registry ----

namespace {
bool ByAddress(const std::pair<const Drawable*, size_t>& entry, const Drawable* d) {
    return std::less<const Drawable*>()(entry.first, d);
}
}  // namespace

std::vector<RenderSystem::IndexEntry>::iterator RenderSystem::FindIndex(const Drawable* d) {
    auto it = std::lower_bound(drawableIndex_.begin(), drawableIndex_.end(), d, ByAddress);
    return it != drawableIndex_.end() && it->first == d ? it : drawableIndex_.end();
}

std::vector<RenderSystem::IndexEntry>::const_iterator RenderSystem::FindIndex(const Drawable* d) const {
    auto it = std::lower_bound(drawableIndex_.begin(), drawableIndex_.end(), d, ByAddress);
    return it != drawableIndex_.end() && it->first == d ? it : drawableIndex_.end();
}

void RenderSystem::Register(Drawable& d) {
    auto at = std::lower_bound(drawableIndex_.begin(), drawableIndex_.end(), &d, ByAddress);
    if (at != drawableIndex_.end() && at->first == &d) return;
    Entry e{&d, {}};
    if (const auto* o = dynamic_cast<const Object*>(&d)) e.handle = o->Handle();
    // An enabled component has its object, whose transform lives as long as it does; the entry is
    // dropped once the component is disabled or destroyed.
    if (const auto* c = dynamic_cast<const Component*>(&d); c && c->IsActiveAndEnabled()) {
        e.transform = &c->GetTransform();
        e.sprite = dynamic_cast<const SpriteRenderer*>(c);
    }
    drawableIndex_.insert(at, {&d, drawables_.size()});
    drawables_.push_back(e);
}

void RenderSystem::Unregister(Drawable& d) {
    auto it = FindIndex(&d);
    if (it == drawableIndex_.end()) return;
    drawables_[it->second].drawable = nullptr;
    drawableIndex_.erase(it);
    dirty_ = true;
}

bool RenderSystem::IsRegistered(const Drawable& d) const { return FindIndex(&d) != drawableIndex_.end(); }

void RenderSystem::CompactDrawables() {
    std::erase_if(drawables_, [](const Entry& e) { return e.drawable == nullptr; });
    for (size_t i = 0; i < drawables_.size(); ++i) FindIndex(drawables_[i].drawable)->second = i;
    dirty_ = false;
}

void RenderSystem::AddCamera(Camera& camera) {
    for (auto& c : cameras_)
        if (c.Get() == &camera) return;
    cameras_.emplace_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return c.Get() == &camera || !c; });
}

Camera* RenderSystem::MainCamera() const {
    Camera* first = nullptr;
    for (const auto& ref : cameras_) {
        Camera* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

// ---- canvas ----

Rect RenderSystem::CanvasPixelRect() const {
    Rect area;
    if (Camera* cam = MainCamera()) {
        area = cam->PixelRect();
    } else {
        Vector2 s = Camera::ScreenSize();
        Rect n = Camera::Letterbox(s.x, s.y, Camera::kReferenceAspect);
        area = {n.x * s.x, n.y * s.y, n.width * s.x, n.height * s.y};
    }
    // The canvas keeps its 16:9 shape inside whatever viewport it is given.
    float k = std::min(area.width / Camera::kReferenceWidth, area.height / Camera::kReferenceHeight);
    float w = Camera::kReferenceWidth * k, h = Camera::kReferenceHeight * k;
    return {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
}

float RenderSystem::CanvasScale() const { return CanvasPixelRect().width / Camera::kReferenceWidth; }

Vector2 RenderSystem::CanvasToScreen(Vector2 p) const {
    Rect c = CanvasPixelRect();
    float k = c.width / Camera::kReferenceWidth;
    return {c.x + p.x * k, c.y + p.y * k};
}

Vector2 RenderSystem::ScreenToCanvas(Vector2 p) const {
    Rect c = CanvasPixelRect();
    float k = c.width / Camera::kReferenceWidth;
    if (k <= 0) return {};
    return {(p.x - c.x) / k, (p.y - c.y) / k};
}

// ---- frame ----

void RenderSystem::Render() {
    // The app whose window this world draws in, if any.
    App* app = App::Current();
    if (app && &app->GetWorld() != World::TryCurrent()) app = nullptr;
    // Nothing is drawn for a window that cannot be seen (minimised, hidden); what it showed is
    // drawn again when it is back.
    if (app && renderer_ && !app->GetPlatform().Drawing()) {
        Redraw();
        return;
    }
    if (app && app->GetPlatform().PictureLost()) Redraw();
    if (!traceFile_.empty()) {
        const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (lastFrameAt_ > 0 && trace_.size() < trace_.capacity()) trace_.push_back(static_cast<float>(now - lastFrameAt_));
        lastFrameAt_ = now;
    }
    stats_ = {};
    list_.Clear();
    drawing_ = true;
    const unsigned layers = SortingLayers::Version();
    const bool layersMoved = layers != layersVersion_;
    layersVersion_ = layers;
    for (size_t i = 0; i < drawables_.size(); ++i) {
        if (i + kDrawAhead < drawables_.size()) {
            const Entry& ahead = drawables_[i + kDrawAhead];
            PrefetchDrawable(ahead.drawable, ahead.transform, ahead.sprite && ahead.made);
            if (ahead.visible) {
                const char* q = reinterpret_cast<const char*>(&ahead.quad);
                __builtin_prefetch(q);
                __builtin_prefetch(q + sizeof(QuadDraw) - 1);
            }
        }
        Entry& e = drawables_[i];
        if (!e.drawable) continue;
        if (e.handle.slot && !ObjectTable::IsLive(e.handle)) {
            if (auto it = FindIndex(e.drawable); it != drawableIndex_.end()) drawableIndex_.erase(it);
            e.drawable = nullptr;
            dirty_ = true;
            continue;
        }
        if (e.sprite) {
            DrawSprite(e, layersMoved);
            continue;
        }
        // (A drawable may register others as it draws, which can move the entries.)
        Drawable* d = e.drawable;
        d->Draw(list_);
    }
    drawing_ = false;
    if (dirty_) CompactDrawables();
    list_.Sort();
    stats_.commands = static_cast<int>(list_.Items().size());
    stats_.vertices = static_cast<int>(list_.Vertices().size());
    if (Renderer()) {
        TakeRasterised();
        // Right after a scene change frames are drawn until its idle pictures are settled: what
        // is drawn is what stays theirs.
        if (skipUnchanged_ && !releaseAt_ && SameAsShown()) {
            stats_.unchanged = true;
            if (app) app->KeepShownFrame();
        } else {
            if (app) app->BeginDrawing();
            Submit();
        }
        // The blur's frame and halvings are the screen's size: held only while something blurs.
        if (list_.HasEffects())
            backend_->blurredAt = serial_;
        else if (backend_->frame && serial_ - backend_->blurredAt >= kTargetIdleFrames)
            backend_->ReleaseTargets();
        backend_->ReleaseIdleDrawingPictures(kTargetIdleFrames);
        firstFrame_ = false;
        if (releaseAt_ && serial_ >= releaseAt_) {
            MakeUndrawn();
            ReleaseIdle();
        }
        if (fitAt_ && serial_ >= fitAt_) FitToDrawnSize();
    }
    ++serial_;
}

bool RenderSystem::SameAsShown() {
    // The view: everything Submit maps the list through besides the list itself. Positions that
    // moved by less than kStillPixels of a device pixel since the frame drawn (the float noise of
    // layouts, easings coming to rest) are no change: a slow move is drawn once it has added up.
    const Vector2 screen = Camera::ScreenSize();
    const Rect canvas = CanvasPixelRect();
    view_.clear();
    view_.insert(view_.end(), {screen.x, screen.y, canvas.x, canvas.y, canvas.width, canvas.height, clear_ ? 1.f : 0.f});
    float worldEps = 0;  // world units in kStillPixels
    const size_t exactView = view_.size() + 4;  // the camera's pixel rect is compared in pixels
    if (Camera* cam = MainCamera()) {
        const Rect px = cam->PixelRect();
        const Vector2 e = cam->HalfExtents();
        const Transform& t = cam->GetTransform();
        const Vector3 pos = t.Position(), right = t.Right(), up = t.Up();
        const SDL_Color bg = ToBytes(cam->BackgroundColor());
        if (e.y > 0 && px.height > 0) worldEps = kStillPixels * 2 * e.y / px.height;
        view_.insert(view_.end(), {px.x, px.y, px.width, px.height, e.x, e.y, pos.x, pos.y, right.x, right.y, up.x, up.y,
                                   static_cast<float>(bg.r), static_cast<float>(bg.g), static_cast<float>(bg.b)});
    }
    const float screenEps = kStillPixels * Camera::kReferenceWidth / std::max(1.f, canvas.width);
    auto near = [](float a, float b, float eps) { return std::fabs(a - b) <= eps; };
    auto sameView = [&] {
        if (shown_.view.size() != view_.size()) return false;
        for (size_t i = 0; i < view_.size(); ++i) {
            float eps = 0;
            if (i >= exactView - 4 && i < exactView) eps = kStillPixels;  // the camera's pixel rect
            else if (i >= exactView && i < exactView + 4) eps = worldEps;  // its extents (at the screen's edge) and position
            else if (i >= exactView + 4 && i < exactView + 8) eps = 1e-6f;  // its turn
            if (!near(view_[i], shown_.view[i], eps)) return false;
        }
        return true;
    };

    const std::span<const DrawItem> items = list_.Items();
    const std::span<const DrawVertex> vertices = list_.Vertices();
    const std::span<const int> indices = list_.Indices();
    const std::span<const uint32_t> order = list_.Order();
    const std::span<const DrawRare> rare = list_.Rares();
    auto sameBytes = [](const auto& kept, const auto& now) {
        return kept.size() == now.size() && (now.empty() || std::memcmp(kept.data(), now.data(), now.size_bytes()) == 0);
    };
    auto sameRare = [&](const DrawRare& a, const DrawRare& b) {
        return a.flashColor == b.flashColor && a.flashAmount == b.flashAmount && a.hasClip == b.hasClip &&
               a.effect == b.effect && a.blurSteps == b.blurSteps && a.blurOpacity == b.blurOpacity &&
               (!a.hasClip || (near(a.clip.x, b.clip.x, screenEps) && near(a.clip.y, b.clip.y, screenEps) &&
                               near(a.clip.width, b.clip.width, screenEps) && near(a.clip.height, b.clip.height, screenEps)));
    };
    auto sameVertices = [&](const DrawItem& item) {
        const float eps = item.space == DrawSpace::World ? worldEps : screenEps;
        const DrawVertex* now = vertices.data() + item.firstVertex;
        const DrawVertex* kept = shown_.vertices.data() + item.firstVertex;
        // A command all of whose vertices are clear (and stay so) draws nothing wherever it is.
        bool clear = item.rare == 0;
        for (uint32_t v = 0; v < item.vertexCount; ++v) {
            const SDL_Color a = ToBytes(now[v].color), b = ToBytes(kept[v].color);
            if (std::memcmp(&a, &b, sizeof a) != 0) return false;
            clear &= a.a == 0;
        }
        if (clear) return true;
        for (uint32_t v = 0; v < item.vertexCount; ++v)
            if (!near(now[v].position.x, kept[v].position.x, eps) || !near(now[v].position.y, kept[v].position.y, eps) ||
                now[v].uv.x != kept[v].uv.x || now[v].uv.y != kept[v].uv.y)
                return false;
        return true;
    };
    bool same = shown_.valid && sameView() && shown_.items.size() == items.size() &&
                std::equal(items.begin(), items.end(), shown_.items.begin()) &&
                shown_.vertices.size() == vertices.size() && sameBytes(shown_.indices, indices) &&
                sameBytes(shown_.order, order) && std::ranges::equal(shown_.rare, rare, sameRare);
    // The same texture address may hold other pixels: a picture replaced, or another made there.
    for (size_t i = 0; same && i < items.size(); ++i)
        same = shown_.serials[i] == (items[i].texture ? items[i].texture->Serial() : 0) && sameVertices(items[i]);
    if (same) return true;

    shown_.valid = true;
    shown_.view.assign(view_.begin(), view_.end());
    auto keep = [](auto& kept, const auto& now) {
        kept.clear();
        if (!now.empty()) std::memcpy(kept.Grow(now.size()), now.data(), now.size_bytes());
    };
    keep(shown_.items, items);
    keep(shown_.vertices, vertices);
    keep(shown_.indices, indices);
    keep(shown_.order, order);
    shown_.rare.assign(rare.begin(), rare.end());
    shown_.serials.clear();
    uint64_t* serials = shown_.serials.Grow(items.size());
    for (size_t i = 0; i < items.size(); ++i) serials[i] = items[i].texture ? items[i].texture->Serial() : 0;
    return false;
}

void RenderSystem::SetSkipUnchangedFrames(bool on) {
    skipChosen_ = true;
    skipUnchanged_ = on;
    Redraw();
}

void RenderSystem::Use(const Texture& texture, Source& source, float drawn) {
    source.used = serial_;
    if (!source.released || Deferring()) return;
    if (source.atDraw) {
        if (drawn <= 0) return;  // its first draw makes it
        source.atDraw = false;
        // Drawn larger within the tolerance for making it again, it keeps the size it had (a
        // camera that zooms in and out through the fight needs scaled copies either way).
        if (drawn < source.scale || drawn > source.scale * 1.2f)
            source.scale = std::max(StepScale(texture, source, drawn, true),
                                    StepScale(texture, source, source.scale / 2));
    }
    // Given back at a scene change and wanted again: made again at the size it had.
    source.released = false;
    ++reloads_;
    if (Renderer()) Rasterise(const_cast<Texture&>(texture), source, source.scale);
}

void RenderSystem::MakeUndrawn() {
    for (auto& [tex, source] : sources_) {
        if (!source.atDraw) continue;
        source.atDraw = false;
        if (!source.released || source.used < sceneSerial_) continue;
        source.released = false;
        ++reloads_;
        AskFor(*tex, source, source.scale);
    }
}

void RenderSystem::OnSceneLoaded(Scene& scene) {
    // What was asked for since this load began belongs to this scene (what the scene left asked
    // for before, to that one); a persistent scene keeps what it asked for.
    const bool persistent =
        std::find(persistentScenes_.begin(), persistentScenes_.end(), scene.Name()) != persistentScenes_.end();
    const uint64_t left = scene_.empty() ? 0 : sceneBits_.Bit(scene_), loaded = sceneBits_.Bit(scene.Name());
    for (auto& [tex, source] : sources_) {
        source.drawnMost = source.drawnRun = source.drawnRunLeast = 0;
        source.runFrames = 0;
        source.refitDown = false;
        if (source.used >= sceneSerial_ && source.used < serial_) source.scenes |= left;
        if (source.used < serial_) continue;
        source.scenes |= loaded;
        source.scene = scene.Name();
        source.kept |= persistent;
    }
    const bool deferred = Deferring();
    covered_ = false;
    if (scene.Name() != unseen_) unseen_.clear();
    // What this load asked for is made now; an SVG in the first frame that draws it, at the
    // size drawn.
    if (deferred && !Deferring())
        for (auto& [tex, source] : sources_)
            if (source.released && source.used == serial_) {
                source.atDraw = source.svg && renderer_;
                Use(*tex, source);
            }
    firstFrame_ = deferred && !Deferring() && renderer_;
    scene_ = scene.Name();
    sceneSerial_ = serial_;
    Redraw();
    releaseAt_ = serial_ + kSettleFrames;
    fitAt_ = serial_ + kFitFrames;
    // What was made again for it on the worker is there before its first frame.
    const bool waiting = std::any_of(preparing_.begin(), preparing_.end(), [this](uint64_t job) { return jobs_.count(job) > 0; });
    preparing_.clear();
    if (waiting) FinishRasterising();
}

void RenderSystem::PrepareScene(std::string_view scene) {
    if (!renderer_ || !async_) return;  // made when the load asks for them
    const uint64_t bit = sceneBits_.Find(scene);
    if (!bit) return;  // not visited yet
    for (auto& [tex, source] : sources_) {
        if (!source.released || !(source.scenes & bit)) continue;
        source.released = false;
        source.atDraw = false;
        ++reloads_;
        AskFor(*tex, source, source.scale);
        if (source.job) preparing_.push_back(source.job);
    }
}

void RenderSystem::LoadUnseen(std::string_view scene) {
    if (std::find(persistentScenes_.begin(), persistentScenes_.end(), scene) != persistentScenes_.end()) return;
    unseen_ = std::string(scene);
}

void RenderSystem::CoverScene(std::string_view coming) {
    if (!renderer_) return;
    covered_ = true;
    ReleaseIdle(sceneBits_.Find(coming), 0);
    // The scaled copies show the scene left: its successor's load need not find them still held;
    // nor the pictures its frames drew through (the successor makes them again if it needs them).
    if (backend_ && backend_->scaledCopies) backend_->scaledCopies->Clear();
    if (backend_) {
        backend_->ReleaseDrawingPictures();
        backend_->LetGoOfGivenBack();
    }
}

int RenderSystem::LetGoFlushes() const {
    return backend_ ? backend_->letGo : 0;
}

void RenderSystem::ReleaseIdle(uint64_t keep, size_t budget) {
    releaseAt_ = 0;
    struct Idle {
        uint64_t used;
        size_t bytes;
        Texture* texture;
        Source* source;
    };
    std::vector<Idle> idle;
    size_t idleBytes = 0;
    // What the screen shows is in use even when the frames since were still and drew nothing:
    // given back now, it would be made again inside the frame that next changes. Under the cover
    // the scene shown is being left: what it asked for is idle too.
    if (!covered_)
        for (const DrawItem& item : list_.Items())
            if (item.texture)
                if (auto it = sources_.find(item.texture); it != sources_.end()) it->second.used = serial_;
    const uint64_t idleBefore = covered_ ? serial_ + 1 : sceneSerial_;
    for (auto& [tex, source] : sources_) {
        if (source.kept || source.released || source.used >= idleBefore || (source.scenes & keep) || !tex->Native())
            continue;
        int w = 0, h = 0;
        const size_t bytes = DeviceBytes(*tex, w, h);
        idle.push_back({source.used, bytes, const_cast<Texture*>(tex), &source});
        idleBytes += bytes;
    }
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.used < b.used; });
    for (const Idle& i : idle) {
        if (idleBytes <= budget) break;
        if (i.source->job) {
            jobs_.erase(i.source->job);  // what lands for it is dropped
            i.source->job = 0;
        }
        DestroyDevice(*i.texture);
        i.source->released = true;
        idleBytes -= i.bytes;
    }
    // The pictures' pages go back to the system rather than stay with the allocator, and so do
    // those the load freed (what it read its scene from): else the next load finds the heap as
    // large as this one left it, in pieces it may not fit in.
    malloc_trim(0);
}

std::vector<RenderSystem::TextureUse> RenderSystem::TextureUses() const {
    std::vector<TextureUse> out;
    out.reserve(sources_.size());
    for (const auto& [tex, source] : sources_) {
        TextureUse u;
        u.path = source.path;
        u.scene = source.kept ? "persistent" : source.scene;
        u.width = tex->Width();
        u.height = tex->Height();
        u.scale = source.scale;
        u.drawn = source.drawnWorld;
        u.released = source.released;
        u.idle = !source.kept && source.used < sceneSerial_;
        u.bytes = DeviceBytes(*tex, u.texelsWide, u.texelsHigh);
        out.push_back(std::move(u));
    }
    std::sort(out.begin(), out.end(), [](const TextureUse& a, const TextureUse& b) { return a.path < b.path; });
    return out;
}

size_t RenderSystem::TargetBytes() const {
    return backend_ ? backend_->TargetBytes() : 0;
}

ScaledTextureCache* RenderSystem::ScaledCopies() const {
    return backend_ ? backend_->scaledCopies.get() : nullptr;
}

size_t RenderSystem::ScaledCopyBytes() const {
    return backend_ && backend_->scaledCopies ? backend_->scaledCopies->Bytes() : 0;
}

size_t RenderSystem::ScaledCopyBytesDrawn() const {
    return backend_ && backend_->scaledCopies ? backend_->scaledCopies->BytesDrawn() : 0;
}

void RenderSystem::DrawSprite(Entry& e, bool layersMoved) {
    const SpriteRenderer& r = *e.sprite;
    const uint32_t transformVersion = e.transform->Version();
    if (!e.made || layersMoved || r.DrawVersion() != e.drawVersion || transformVersion != e.transformVersion) {
        e.visible = r.MakeQuad(e.quad);
        e.drawVersion = r.DrawVersion();
        e.transformVersion = transformVersion;
        e.made = true;
    } else if (e.visible && r.MaterialWatched()) {
        // Its material may have been changed in place (a flash tween).
        const Material::Overlay o = r.GetMaterial().SilhouetteOverlay();
        e.quad.flashColor = o.color;
        e.quad.flashAmount = o.amount;
    }
    if (e.visible) list_.AddQuad(e.quad);
}

void* RenderSystem::Renderer() {
    if (!rendererChosen_) {
        App* app = App::Current();
        if (!app || &app->GetWorld() != World::TryCurrent() || app->GetPlatform().IsHeadless()) {
            rendererChosen_ = true;  // no device here
        } else if (void* r = app->GetPlatform().NativeRenderer()) {
            SetRenderer(r);
            // The game's own window: pictures at new sizes never hold a frame up, and a still
            // screen is not drawn again.
            if (!asyncChosen_) async_ = true;
            if (!skipChosen_) skipUnchanged_ = true;
        }
        // A window not open yet: asked again later; pictures loaded meanwhile are remade then.
    }
    return renderer_;
}

void RenderSystem::SetRenderer(void* sdlRenderer) {
    rendererChosen_ = true;
    if (sdlRenderer == renderer_) return;
    // Pictures on the way were made for the previous device's sizes.
    raster_.reset();
    jobs_.clear();
    for (auto& [tex, source] : sources_) source.job = 0;
    if (!asyncChosen_) async_ = false;
    if (!skipChosen_) skipUnchanged_ = false;
    Redraw();
    // Device copies belong to the previous device.
    for (auto& [path, tex] : textures_)
        if (tex) tex->SetNative(nullptr, nullptr);
    for (auto& tex : looseTextures_) tex->SetNative(nullptr, nullptr);
    backend_.reset();
    renderer_ = sdlRenderer;
    if (renderer_) {
        backend_ = std::make_unique<Backend>();
        backend_->renderer = static_cast<SDL_Renderer*>(renderer_);
        SetQuadCopies(quadCopies_);
        // Pictures loaded by path come back on the new device.
        for (auto& [tex, source] : sources_) {
            source.released = false;
            source.atDraw = false;
            Rasterise(const_cast<Texture&>(*tex), source, source.svg ? std::min(RasterScale(), source.rasterMax) : 1.f);
        }
    }
}

void RenderSystem::SetTurnedLayer(std::optional<bool> on) {
    turnedLayer_ = on;
    SetQuadCopies(quadCopies_);
}

void RenderSystem::SetQuadCopies(std::optional<bool> copies) {
    quadCopies_ = copies;
    if (backend_) {
        SDL_RendererInfo info;
        bool software = SDL_GetRendererInfo(backend_->renderer, &info) == 0 && std::string_view(info.name) == "software";
        backend_->copyQuads = quadCopies_ ? *quadCopies_ : software;
        backend_->turnWorldOnce = turnedLayer_ ? *turnedLayer_ : software;
        backend_->software = software;
        // Elsewhere a device scales as it draws, at no cost.
        if (software && !backend_->scaledCopies) backend_->scaledCopies = std::make_unique<ScaledTextureCache>(size_t{64} << 20);
    }
}

void RenderSystem::Submit() {
    Backend& be = *backend_;
    ++be.drawnFrames;
    SDL_Renderer* r = be.renderer;
    Vector2 screen = Camera::ScreenSize();
    const float H = screen.y;
    Camera* cam = MainCamera();

    // Under the cover the screen is black: a blur there (a pause menu left open as its scene goes)
    // would make its targets again for the next scene to carry.
    bool toFrame = !covered_ && list_.HasEffects() && SDL_RenderTargetSupported(r) &&
                   be.EnsureFrame(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (toFrame) SDL_SetRenderTarget(r, be.frame);
    SDL_RenderSetClipRect(r, nullptr);
    // Black bars round the view (the camera's background fills the view below).
    if ((clear_ || toFrame) && !cam) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }

    // World space through the main camera.
    Affine world;
    Rect worldClip{};
    // The same view with the camera's roll taken out, centred on the view's centre (cx, cy), and
    // the roll in degrees.
    struct Level {
        float sx = 0, sy = 0, cx = 0, cy = 0;
        Vector3 pos, right, up;
        double degrees = 0;
    } level;
    if (cam) {
        Rect px = cam->PixelRect();
        worldClip = {px.x, H - px.YMax(), px.width, px.height};
        Vector2 e = cam->HalfExtents();
        const Transform& t = cam->GetTransform();
        Vector3 pos = t.Position();
        Vector3 right = t.Right(), up = t.Up();
        float sx = e.x > 0 ? px.width / (2 * e.x) : 0, sy = e.y > 0 ? px.height / (2 * e.y) : 0;
        float cx = px.x + px.width / 2, cy = H - (px.y + px.height / 2);
        world.a = sx * right.x;
        world.b = sx * right.y;
        world.tx = cx - sx * (right.x * pos.x + right.y * pos.y);
        world.c = -sy * up.x;
        world.d = -sy * up.y;
        world.ty = cy + sy * (up.x * pos.x + up.y * pos.y);
        level = {sx, sy, cx, cy, pos, right, up, std::atan2(right.y, right.x) * 180.0 / 3.14159265358979323846};
        // On the software renderer a roll too small to move any pixel of the view by a quarter
        // of one (a shake's last frames on their way to level) is drawn level: turned that
        // little, every picture of the world went to SDL's turning and the still backdrop's
        // base was drawn again copy by copy (the slowest frames of a hit).
        const double corner = std::hypot(px.width, px.height) / 2;
        if (be.turnWorldOnce && level.degrees != 0 && corner > 0 &&
            std::fabs(level.degrees) * 3.14159265358979323846 / 180 * corner < 0.25) {
            world = {sx, 0, 0, -sy, cx - sx * pos.x, cy + sy * pos.y};
            level.degrees = 0;
        }
        if (clear_ || toFrame) {
            SDL_Color bg = ToBytes(cam->BackgroundColor());
            SDL_Rect view = ToDeviceRect(worldClip);
            if (view.x <= 0 && view.y <= 0 && view.w >= screen.x && view.h >= screen.y) {
                be.clearWaiting = true;  // cleared before the first thing drawn, unless that covers it all
                be.clearColor = {bg.r, bg.g, bg.b, 255};
            } else {
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
                SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // a plain fill, no blending
                SDL_RenderFillRect(r, &view);
            }
        }
    }
    // Untextured geometry blends by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    // Screen space through the canvas.
    Rect canvas = CanvasPixelRect();
    float k = canvas.width / Camera::kReferenceWidth;
    Affine screenMap{k, 0, 0, -k, canvas.x, H - canvas.y};
    Rect canvasClip{canvas.x, H - canvas.YMax(), canvas.width, canvas.height};

    be.calls = 0;
    be.copies = 0;
    be.turned = 0;
    be.acrossCopies = 0;
    be.fillSaved = 0;
    be.sizedTexture = nullptr;  // textures may have been remade since the last frame
    be.splitTexture = nullptr;
    be.modTexture = nullptr;
    be.outputW = static_cast<int>(screen.x);
    be.outputH = static_cast<int>(screen.y);
    be.outputFormat = outputFormat_;
    be.batchTexture = nullptr;
    be.frameStart = true;
    be.runShiftX = be.runShiftY = 0;
    be.clipSet = false;
    be.clipOn = false;
    if (be.scaledCopies) {
        // Five screens of pixels: the backdrop layers of a scene and its interface (the town's take
        // four), and room for the sizes a zoom passes through (those beyond it are drawn scaled).
        be.scaledCopies->SetBudget(std::max<size_t>(size_t{16} << 20, size_t{5} * 4 * be.outputW * be.outputH));
        be.scaledCopies->BeginFrame();
        be.steps.clear();
        be.stepMade = false;
    }

    const auto& verts = list_.Vertices();
    const auto& idx = list_.Indices();
    const std::span<const DrawItem> items = list_.Items();
    const Texture* lastMeasured = nullptr;
    Source* measured = nullptr;
    // Device pixels per unit of each space, for the drawers' texel sizes.
    const float worldPixels = std::min(std::hypot(world.a, world.c), std::hypot(world.b, world.d));
    const float screenPixels = k;
    bool clipKnown = false, clipWorld = false, clipOwn = false;
    Rect clipRect{}, clip{};
    SDL_Rect deviceClip{};

    // Every vertex to device pixels and byte colours, and every index to its vertex there, read
    // in memory order and placed in drawing order, where SDL reads them (runs of vertices share
    // their colour). The drawing order below reads only the commands.
    const std::span<const uint32_t> order = list_.Order();
    const size_t commandCount = items.size();

    // A rolled camera: the world's commands that open the frame (up to the first of another space,
    // or with a clip or an effect of its own) go to the turned layer, drawn level.
    size_t layerEnd = 0;  // in drawing order
    TurnedLayer::Size layerSize;
    SDL_Rect layerView{};
    Affine levelMap;
    if (cam && be.turnWorldOnce && (clear_ || toFrame) && level.degrees != 0 && level.sx > 0 &&
        level.sy > 0) {
        while (layerEnd < order.size()) {
            const DrawItem& c = items[order[layerEnd]];
            if (c.space != DrawSpace::World) break;
            if (c.rare && (list_.Rare(c).hasClip || list_.Rare(c).effect != DrawEffect::None)) break;
            ++layerEnd;
        }
        layerView = ToDeviceRect(worldClip);
        layerSize = TurnedLayer::For(layerView.w, layerView.h, level.degrees);
        // The layer in the format of what it goes to: the frame's target, the window or the picture.
        const Uint32 format = be.TargetFormat();
        if (layerEnd > 0 && layerView.w > 0 && layerView.h > 0 && be.layer.Begin(r, layerSize, format)) {
            be.layerAt = be.drawnFrames;
            const float cxL = level.cx - static_cast<float>(layerView.x) + static_cast<float>(layerSize.marginX);
            const float cyL = level.cy - static_cast<float>(layerView.y) + static_cast<float>(layerSize.marginY);
            levelMap = {level.sx, 0, 0, -level.sy, cxL - level.sx * level.pos.x, cyL + level.sy * level.pos.y};
            be.outputW = layerSize.width;
            be.outputH = layerSize.height;
            be.runShiftX = static_cast<float>(layerSize.marginX - layerView.x);
            be.runShiftY = static_cast<float>(layerSize.marginY - layerView.y);
            // The layer is cleared to the camera's background like a view of its own.
            const SDL_Color bg = ToBytes(cam->BackgroundColor());
            be.clearWaiting = true;
            be.clearColor = {bg.r, bg.g, bg.b, 255};
        } else {
            layerEnd = 0;
        }
    }
    // Which commands (by place in the list) are drawn in the layer.
    be.inLayer.clear();
    uint8_t* inLayer = be.inLayer.Grow(commandCount);
    std::fill_n(inLayer, commandCount, uint8_t{0});
    for (size_t oi = 0; oi < layerEnd; ++oi) inLayer[order[oi]] = 1;
    // The layer read back and turned into the view, the rest of the frame drawn on the output.
    auto finishLayer = [&] {
        be.Flush();
        be.ClearIfWaiting();
        // From view pixels to layer pixels: the view's offset from its centre, turned back by the
        // roll, from the layer's centre.
        const Level& l = level;
        const double cxL = l.cx - layerView.x + layerSize.marginX, cyL = l.cy - layerView.y + layerSize.marginY;
        const double ox = layerView.x - l.cx, oy = layerView.y - l.cy;
        PixelMap m;
        m.ux = l.right.x;
        m.uy = -static_cast<double>(l.sx) / l.sy * l.up.x;
        m.u0 = cxL + m.ux * ox + m.uy * oy;
        m.vx = -static_cast<double>(l.sy) / l.sx * l.right.y;
        m.vy = l.up.y;
        m.v0 = cyL + m.vx * ox + m.vy * oy;
        be.layer.End(r, layerView.x, layerView.y, layerView.w, layerView.h, m);
        be.outputW = static_cast<int>(screen.x);
        be.outputH = static_cast<int>(screen.y);
        be.frameStart = false;
        be.batchTexture = nullptr;
        be.clipSet = false;
        clipKnown = false;
        stats_.pixelsFilled += static_cast<double>(layerView.w) * layerView.h;
    };
    be.counts.clear();
    be.placed.clear();
    Backend::Place* counts = be.counts.Grow(commandCount);
    Backend::Place* placed = be.placed.Grow(commandCount);
    for (size_t ci = 0; ci < commandCount; ++ci) counts[ci] = {items[ci].vertexCount, items[ci].indexCount};
    Backend::Place total{0, 0};
    for (uint32_t ci : order) {
        placed[ci] = total;
        total.vertex += counts[ci].vertex;
        total.index += counts[ci].index;
    }
    be.vertices.clear();
    be.indices.clear();
    be.batchBegin = be.batchEnd = 0;
    {
        SDL_Vertex* out = be.vertices.Grow(total.vertex);
        int* iout = be.indices.Grow(total.index);
        Color lastColor = Color::White();
        SDL_Color lastBytes = ToBytes(lastColor);
        // The places written are scattered (by sorting key): they are fetched some commands ahead.
        constexpr size_t kPlaceAhead = 16;
        for (size_t ci = 0; ci < commandCount; ++ci) {
            if (ci + kPlaceAhead < commandCount) {
                const Backend::Place ahead = placed[ci + kPlaceAhead];
                __builtin_prefetch(out + ahead.vertex, 1);
                __builtin_prefetch(reinterpret_cast<const char*>(out + ahead.vertex) + 64, 1);
                __builtin_prefetch(iout + ahead.index, 1);
            }
            const DrawItem& c = items[ci];
            const Affine& map = c.space == DrawSpace::World ? (inLayer[ci] ? levelMap : world) : screenMap;
            SDL_Vertex* to = out + placed[ci].vertex;
            const DrawVertex* from = verts.data() + c.firstVertex;
            // The list's vertices are read in order, a kilobyte ahead (a prefetch past the end is
            // harmless).
            __builtin_prefetch(reinterpret_cast<const char*>(from) + 1024);
            __builtin_prefetch(reinterpret_cast<const char*>(from) + 1024 + 64);
            auto mapVertex = [&](uint32_t v) {
                const DrawVertex& dv = from[v];
                // (Compared bit for bit: one vector compare; colours equal in value but not in bits
                // only convert again, to the same bytes.)
                if (std::memcmp(&dv.color, &lastColor, sizeof(Color)) != 0) {
                    lastColor = dv.color;
                    lastBytes = ToBytes(dv.color);
                }
                to[v] = {map.Apply(dv.position), lastBytes, {dv.uv.x, dv.uv.y}};
            };
            int* ito = iout + placed[ci].index;
            const int* ifrom = idx.data() + c.firstIndex;
            const int shift = static_cast<int>(placed[ci].vertex) - static_cast<int>(c.firstVertex);
            const uint32_t indexCount = c.indexCount;
            if (c.vertexCount == 4 && indexCount == 6) {
                // A quad, the common command: written out in full.
                mapVertex(0), mapVertex(1), mapVertex(2), mapVertex(3);
                for (uint32_t i = 0; i < 6; ++i) ito[i] = ifrom[i] + shift;
            } else {
                for (uint32_t v = 0; v < c.vertexCount; ++v) mapVertex(v);
                for (uint32_t i = 0; i < indexCount; ++i) ito[i] = ifrom[i] + shift;
            }
        }
    }
    // The commands come in drawing order, not in memory order: each one's item (and, for copies,
    // its vertices) is fetched some commands ahead.
    constexpr size_t kItemAhead = 96, kDataAhead = 8;
    // Where the command's vertices and indices are on the device side: they were placed in
    // drawing order, one command after the other.
    uint32_t vertexAt = 0, indexAt = 0;
    // The pixels a command's triangles cover, cut to the clip in force (by bounding box).
    auto Fill = [&be, &deviceClip](int firstIndex, uint32_t count) {
        const SDL_Vertex* v = be.vertices.data();
        const int* ix = be.indices.data() + firstIndex;
        const float cx0 = static_cast<float>(deviceClip.x), cy0 = static_cast<float>(deviceClip.y);
        const float cx1 = cx0 + static_cast<float>(deviceClip.w), cy1 = cy0 + static_cast<float>(deviceClip.h);
        double area = 0;
        for (uint32_t i = 0; i + 2 < count; i += 3) {
            const SDL_FPoint a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
            const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
            const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
            const float box = (x1 - x0) * (y1 - y0);
            if (box <= 0) continue;
            const float inside = std::max(0.f, std::min(x1, cx1) - std::max(x0, cx0)) *
                                 std::max(0.f, std::min(y1, cy1) - std::max(y0, cy0));
            const float tri = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            area += tri * (inside / box);
        }
        return area;
    };
    // The texture of a run of plain commands (no clip, flash or effect) of one space that went into
    // the batch as triangles, and that space's device pixels per unit: a command like them only
    // adds its indices to the batch and its size to what its picture is wanted at.
    const Texture* runTexture = nullptr;
    DrawSpace runSpace = DrawSpace::World;
    float runPixels = 0;
    for (size_t oi = 0; oi < order.size(); ++oi) {
        if (layerEnd && oi == layerEnd) {
            finishLayer();
            runTexture = nullptr;
        }
        if (oi + kItemAhead < order.size()) {
            // (An item may cross into the next line.)
            const char* ahead = reinterpret_cast<const char*>(&items[order[oi + kItemAhead]]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(DrawItem) - 1);
        }
        if (be.copyQuads && oi + kDataAhead < order.size()) {
            const DrawItem& next = items[order[oi + kDataAhead]];
            if (next.vertexCount && next.indexCount) {
                __builtin_prefetch(&verts[next.firstVertex]);
                __builtin_prefetch(&verts[next.firstVertex + next.vertexCount - 1]);
            }
        }
        const DrawItem& c = items[order[oi]];
        const int at = static_cast<int>(vertexAt), indicesAt = static_cast<int>(indexAt);
        vertexAt += c.vertexCount;
        indexAt += c.indexCount;
        if (c.texture == runTexture && runTexture && c.space == runSpace && c.rare == 0 && c.vertexCount &&
            c.indexCount && (!measured || c.texelSize > 0)) {
            stats_.pixelsFilled += Fill(indicesAt, c.indexCount);
            if (measured) {
                measured->wanted = std::max(measured->wanted, c.texelSize * runPixels);
                measured->world |= runSpace == DrawSpace::World;
            }
            be.AddToBatch(indicesAt, static_cast<int>(c.indexCount), at, static_cast<int>(c.vertexCount));
            continue;
        }
        runTexture = nullptr;
        if (c.indexCount == 0) continue;
        bool isWorld = c.space == DrawSpace::World;
        if (isWorld && !cam) continue;
        const Affine& map = isWorld ? (be.layer.Active() ? levelMap : world) : screenMap;
        const DrawRare* rare = c.rare ? &list_.Rare(c) : nullptr;
        const bool hasClip = rare && rare->hasClip;
        // Runs of commands share their clip: it is worked out again only when it changes.
        if (!clipKnown || isWorld != clipWorld || hasClip != clipOwn || (hasClip && !(rare->clip == clipRect))) {
            clip = isWorld ? (be.layer.Active() ? Rect{0, 0, static_cast<float>(layerSize.width),
                                                       static_cast<float>(layerSize.height)}
                                                  : worldClip)
                           : canvasClip;
            if (hasClip) {
                // Clip rects are in reference canvas pixels, origin bottom-left.
                const Rect& own = rare->clip;
                Rect cc{canvas.x + own.x * k, H - (canvas.y + own.YMax() * k), own.width * k, own.height * k};
                clip = Intersect(clip, cc);
            }
            deviceClip = ToDeviceRect(clip);
            clipKnown = true;
            clipWorld = isWorld;
            clipOwn = hasClip;
            clipRect = hasClip ? rare->clip : Rect{};
        }
        be.SetClip(deviceClip);

        // The vertices this command uses: a contiguous range of the list (they were appended together).
        if (c.vertexCount == 0) continue;
        const float flashAmount = rare ? rare->flashAmount : 0.f;
        if (flashAmount <= 0 && !(rare && rare->effect != DrawEffect::None)) {
            // Wholly clear (a faded-out panel over the screen): nothing to blend.
            bool clear = true;
            for (uint32_t v = 0; clear && v < c.vertexCount; ++v) clear = be.vertices.data()[at + static_cast<int>(v)].color.a == 0;
            if (clear) continue;
        }
        stats_.pixelsFilled += Fill(indicesAt, c.indexCount);
        if (!c.texture && !rare && c.vertexCount == 4 && c.indexCount == 6 && be.DrawOverlay(at, indicesAt))
            continue;
        const int lo = static_cast<int>(c.firstVertex), hi = lo + static_cast<int>(c.vertexCount) - 1;

        if (rare && rare->effect == DrawEffect::BlurBackdrop) {
            be.Flush();
            be.ClearIfWaiting();  // the blur reads the frame
            int bw = 0, bh = 0;
            SDL_Texture* blurred = toFrame ? be.Blurred(std::clamp(rare->blurSteps, 1, 6), bw, bh) : nullptr;
            if (blurred) {
                SDL_SetRenderTarget(r, be.frame);
                be.clipSet = false;
                be.SetClip(ToDeviceRect(clip));
                // The blurred frame over the region the command covers, faded by its alpha.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (int v = lo; v <= hi; ++v) {
                    SDL_FPoint p = be.vertices.data()[at + v - lo].position;
                    x0 = std::min(x0, p.x);
                    y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x);
                    y1 = std::max(y1, p.y);
                }
                SDL_Color mod = be.vertices.data()[at].color;
                float fx = static_cast<float>(bw) / screen.x, fy = static_cast<float>(bh) / screen.y;
                SDL_Rect src{static_cast<int>(x0 * fx), static_cast<int>(y0 * fy),
                             std::max(1, static_cast<int>((x1 - x0) * fx + 0.5f)),
                             std::max(1, static_cast<int>((y1 - y0) * fy + 0.5f))};
                SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
                SDL_SetTextureColorMod(blurred, mod.r, mod.g, mod.b);
                SDL_SetTextureAlphaMod(blurred, static_cast<Uint8>(mod.a * std::clamp(rare->blurOpacity, 0.f, 1.f) + 0.5f));
                SDL_RenderCopyF(r, blurred, &src, &dst);
                SDL_SetTextureColorMod(blurred, 255, 255, 255);
                SDL_SetTextureAlphaMod(blurred, 255);
            }
            if (flashAmount > 0) {
                be.UseTexture(nullptr);
                be.DrawFlashPass(c, at, *rare, verts.data(), idx.data(), false);
                be.Flush();
            }
            ++stats_.blurs;
            continue;
        }

        SDL_Texture* tex = nullptr;
        SDL_Texture* silhouette = nullptr;
        Source* found = nullptr;  // the picture's, the first command of a run drawing it
        if (c.texture && c.texture != lastMeasured) {
            lastMeasured = c.texture;
            auto it = sources_.find(c.texture);
            found = it != sources_.end() ? &it->second : nullptr;
            measured = found && found->svg ? found : nullptr;
        }
        float want = 0;  // texels per pixel of the picture's own size this command draws it at
        if (c.texture && measured) measured->world |= isWorld;
        if (c.texture && measured && c.texelSize > 0) {
            // The drawer knows how large a texel is drawn: no need to look at the vertices.
            want = c.texelSize * (isWorld ? worldPixels : screenPixels);
        } else if (c.texture && measured && c.texture->Width() > 0 && c.texture->Height() > 0) {
            // Device pixels per texel of the picture's own size, along both axes.
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
            for (int v = lo; v <= hi; ++v) {
                SDL_FPoint p = map.Apply(verts[v].position);
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                u0 = std::min(u0, verts[v].uv.x), u1 = std::max(u1, verts[v].uv.x);
                v0 = std::min(v0, verts[v].uv.y), v1 = std::max(v1, verts[v].uv.y);
            }
            float du = (u1 - u0) * c.texture->Width(), dv = (v1 - v0) * c.texture->Height();
            want = std::min(du > 0 ? (x1 - x0) / du : 0.f, dv > 0 ? (y1 - y0) / dv : 0.f);
        }
        if (measured) measured->wanted = std::max(measured->wanted, want);
        if (found) Use(*c.texture, *found, want);  // a released one comes back
        if (c.texture && flashAmount > 0 && !c.texture->Silhouette() && c.texture->Native()) WantSilhouette(*c.texture);
        if (c.texture) {
            tex = static_cast<SDL_Texture*>(c.texture->Native());
            silhouette = static_cast<SDL_Texture*>(c.texture->Silhouette());
            if (!tex) continue;  // a stand-in without a picture
        }
        if (be.copyQuads && c.indexCount == 6 && hi - lo == 3) {
            const SDL_Vertex* dev = be.vertices.data() + at;
            const SDL_FPoint p[4] = {dev[0].position, dev[1].position, dev[2].position, dev[3].position};
            if (be.CopyQuad(p, &verts[lo], tex, c.texture, dev[0].color)) {
                if (flashAmount > 0 && silhouette) {
                    if (p[1].y == p[0].y && p[3].x == p[0].x) {
                        Color fc = rare->flashColor.WithAlpha(rare->flashColor.a * flashAmount * verts[lo].color.a);
                        be.CopyQuad(p, &verts[lo], silhouette, c.texture, ToBytes(fc));
                    } else {
                        // A turned quad's flash as two triangles over it: a turned copy would
                        // build a second smoothed turned picture, each frame of the flash, as the
                        // bone swings.
                        be.UseTexture(silhouette);
                        be.DrawFlashPass(c, at, *rare, verts.data(), idx.data(), true);
                    }
                }
                continue;
            }
        }
        // Runs of upright quads (particles, sliced frames, the segments of a ring) go as copies
        // too, unless a flash pass must cover all of them.
        if (be.copyQuads && flashAmount == 0 && c.vertexCount > 4 && c.vertexCount % 4 == 0 &&
            c.indexCount == c.vertexCount / 4 * 6) {
            const SDL_Vertex* dev = be.vertices.data() + at;
            const int quads = static_cast<int>(c.vertexCount / 4);
            if (Backend::UprightQuads(dev, &verts[lo], &idx[c.firstIndex], lo, quads)) {
                for (int q = 0; q < quads; ++q, dev += 4) {
                    const SDL_FPoint p[4] = {dev[0].position, dev[1].position, dev[2].position, dev[3].position};
                    be.CopyQuad(p, &verts[lo + 4 * q], tex, c.texture, dev[0].color);
                }
                continue;
            }
        }
        be.UseTexture(tex);
        be.AddToBatch(indicesAt, static_cast<int>(c.indexCount), at, static_cast<int>(c.vertexCount));
        if (!rare && !be.copyQuads && tex) {
            runTexture = c.texture;
            runSpace = c.space;
            runPixels = isWorld ? worldPixels : screenPixels;
        }

        if (flashAmount > 0 && silhouette) {
            // lerp(texture, colour, amount): the white silhouette in the colour at amount x alpha.
            be.UseTexture(silhouette);
            be.DrawFlashPass(c, at, *rare, verts.data(), idx.data(), true);
        }
    }
    if (be.layer.Active()) finishLayer();
    be.Flush();
    be.ClearIfWaiting();
    SDL_RenderSetClipRect(r, nullptr);
    if (toFrame) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetTextureBlendMode(be.frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, be.frame, nullptr, nullptr);
        SDL_SetTextureBlendMode(be.frame, SDL_BLENDMODE_BLEND);
    }
    stats_.geometryCalls = be.calls;
    stats_.copies = be.copies;
    stats_.turnedCopies = be.turned;
    stats_.scaledAcross = be.acrossCopies;
    stats_.pixelsFilled -= be.fillSaved;
    TakeSteps();
    RerasteriseWhereDrawnLarger();
}

void RenderSystem::TakeSteps() {
    Backend& be = *backend_;
    if (be.steps.empty() || !be.scaledCopies) return;
    for (const ScaledTextureCache::Key& key : be.steps) {
        for (auto& [tex, source] : sources_) {
            if (tex->Serial() != key.serial || tex->Native() != key.source) continue;
            // (As a draw's size counts: by the axis it is smaller along.)
            const float scale = std::min(static_cast<float>(key.width) / static_cast<float>(tex->Width()),
                                         static_cast<float>(key.height) / static_cast<float>(tex->Height()));
            // Not past kStepsTaken (a slow zoom out passes many steps, and each softens it), nor
            // one drawn larger in this frame (the same picture at another size too), nor one being
            // made again on the worker.
            const int across = source.steppedAcross + (key.width < key.srcW);
            const int down = source.steppedDown + (key.height < key.srcH);
            if (!source.svg || source.released || source.job || std::max(across, down) > kStepsTaken ||
                tex->Silhouette() || source.wanted > scale * 1.001f)
                break;
            SDL_Texture* copy = be.scaledCopies->Take(key);
            if (!copy) break;
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
            Texture& picture = const_cast<Texture&>(*tex);
            const bool opaque = picture.Opaque();
            DestroyDevice(picture, be.scaledCopies.get());
            picture.SetNative(copy, nullptr, opaque);
            source.scale = scale;
            source.steppedAcross = across;
            source.steppedDown = down;
            break;
        }
    }
    be.steps.clear();
}

// ---- textures and sprites ----

float RenderSystem::RasterScale() const {
    float s = CanvasScale();
    // Quarter steps, so that close window sizes share one rasterisation.
    s = std::ceil(s * 4.f - 1e-3f) / 4.f;
    return std::clamp(s, 0.25f, 4.f);
}

void RenderSystem::AttachDevice(Texture& texture, void* surface, bool silhouette) {
    if (!renderer_ || !surface) return;
    if (!silhouette) {
        AttachDevice(texture, surface, nullptr, image::Opaque(surface));
        return;
    }
    bool opaque = false;
    if (image::WhiteOnly(surface, opaque)) {
        // White already (a text's glyphs): one device copy serves as picture and silhouette.
        DestroyDevice(texture, ScaledCopies());
        SDL_Texture* native = MakeDeviceTexture(static_cast<SDL_Renderer*>(renderer_), static_cast<SDL_Surface*>(surface));
        texture.SetNative(native, native, opaque);
        return;
    }
    void* white = image::MakeSilhouette(surface, opaque);
    AttachDevice(texture, surface, white, opaque);
    image::FreeSurface(white);
}

void RenderSystem::AttachDevice(Texture& texture, void* surface, void* silhouette, bool opaque) {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (!r || !surface) return;
    // The old pictures and their scaled copies go first: a backdrop fitted again to a smaller
    // size held its old picture, the old one's copies and the new one at once.
    DestroyDevice(texture, ScaledCopies());
    SDL_Texture* native = MakeDeviceTexture(r, static_cast<SDL_Surface*>(surface));
    SDL_Texture* white = silhouette ? MakeDeviceTexture(r, static_cast<SDL_Surface*>(silhouette)) : nullptr;
    texture.SetNative(native, white, opaque);
}

float RenderSystem::TextureRasterScale(const Texture* texture) const {
    auto it = sources_.find(texture);
    return it == sources_.end() ? 1.f : it->second.scale;
}

bool RenderSystem::Rasterise(Texture& texture, Source& source, float scale) {
    auto file = Resources::FindFile(source.path, {".svg", ".png"});
    if (!file || !Renderer()) return false;
    image::Info info = image::ReadInfo(*file);
    const Texels size = RasterTexels(texture.Width(), texture.Height(), scale);
    void* surface = image::LoadSurface(*file, info, size.w, size.h);
    if (!surface) return false;
    AttachDevice(texture, surface, source.flashes);
    image::FreeSurface(surface);
    source.Rasterised(scale);
    return true;
}

float RenderSystem::StepScale(const Texture& texture, const Source& source, float wanted, bool exact) {
    float scale = std::min(source.rasterMax, exact ? wanted : std::ceil(wanted * 4.f) / 4.f);
    float largest = static_cast<float>(std::max(texture.Width(), texture.Height()));
    if (largest > 0) scale = std::min(scale, 4096.f / largest);
    return scale;
}

void RenderSystem::AskFor(const Texture& texture, Source& source, float scale) {
    if (!async_) {
        Rasterise(const_cast<Texture&>(texture), source, scale);
        return;
    }
    if (source.job && source.jobScale >= scale && source.jobSilhouette == source.flashes) return;  // on the way already
    auto file = Resources::FindFile(source.path, {".svg", ".png"});
    if (!file) return;
    if (!raster_) raster_ = std::make_unique<RasterQueue>();
    if (!raster_->Running()) {
        Rasterise(const_cast<Texture&>(texture), source, scale);
        return;
    }
    RasterQueue::Job job;
    job.id = nextJob_++;
    job.file = *file;
    job.info = image::ReadInfo(*file);
    const Texels size = RasterTexels(texture.Width(), texture.Height(), scale);
    job.width = size.w;
    job.height = size.h;
    job.silhouette = source.flashes;
    if (source.job) jobs_.erase(source.job);  // a smaller one on the way is dropped when it lands
    source.job = job.id;
    source.jobScale = scale;
    source.jobSilhouette = source.flashes;
    jobs_[job.id] = &texture;
    raster_->Ask(std::move(job));
}

void RenderSystem::WantSilhouette(const Texture& texture) {
    auto it = sources_.find(&texture);
    if (it == sources_.end() || it->second.flashes) return;  // made with it, or on the way
    Source& source = it->second;
    source.flashes = true;
    if (async_ && !raster_) raster_ = std::make_unique<RasterQueue>();
    if (async_ && raster_->Running()) {
        AskFor(texture, source, std::max(source.scale, source.job ? source.jobScale : 0.f));
        return;
    }
    // Now, in the middle of the frame: the picture itself stays (commands before this one use
    // it); only its silhouette is added.
    auto file = Resources::FindFile(source.path, {".svg", ".png"});
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (!file || !r) return;
    const image::Info info = image::ReadInfo(*file);
    const Texels size = RasterTexels(texture.Width(), texture.Height(), source.scale);
    void* surface = image::LoadSurface(*file, info, size.w, size.h);
    if (!surface) return;
    bool opaque = false;
    if (void* white = image::MakeSilhouette(surface, opaque)) {
        if (SDL_Texture* t = MakeDeviceTexture(r, static_cast<SDL_Surface*>(white)))
            const_cast<Texture&>(texture).SetNative(texture.Native(), t, texture.Opaque());
        image::FreeSurface(white);
    }
    image::FreeSurface(surface);
}

void RenderSystem::TakeRasterised() {
    if (!raster_) return;
    for (RasterQueue::Done& d : raster_->TakeDone()) {
        auto job = jobs_.find(d.id);
        auto source = job == jobs_.end() ? sources_.end() : sources_.find(job->second);
        if (source != sources_.end() && source->second.job == d.id) {
            Source& src = source->second;
            src.job = 0;
            if (d.picture) {
                AttachDevice(const_cast<Texture&>(*job->second), d.picture, d.silhouette, d.opaque);
                src.Rasterised(src.jobScale);
            } else {
                Log::Error(d.error);
            }
        }
        if (job != jobs_.end()) jobs_.erase(job);
        image::FreeSurface(d.picture);
        image::FreeSurface(d.silhouette);
    }
}

void RenderSystem::SetAsyncRasterising(bool on) {
    asyncChosen_ = true;
    if (!on) FinishRasterising();
    async_ = on;
}

double RenderSystem::RasterSeconds() const { return raster_ ? raster_->WorkerSeconds() : 0; }

void RenderSystem::FinishRasterising() {
    if (!raster_) return;
    // What is finished is taken as it fills the queue's hold, not all at the end.
    do {
        raster_->Finish();
        TakeRasterised();
    } while (raster_->Running() && raster_->Pending() > 0);
}

void RenderSystem::AskAhead(float factor) {
    if (!(factor > 1.f) || !renderer_) return;
    for (auto& [tex, source] : sources_) {
        if (!source.svg || source.released || source.drawnWorld <= 0) continue;
        source.drawnMost = std::max(source.drawnMost, source.drawnWorld * factor);
        source.drawnRun = std::max(source.drawnRun, source.drawnWorld * factor);
        const float scale = StepScale(*tex, source, source.drawnWorld * factor);
        if (scale > source.scale * 1.2f && scale > source.jobScale) AskFor(*tex, source, scale);
    }
}

void RenderSystem::FitToDrawnSize() {
    fitAt_ = 0;
    size_t replaced = 0;
    for (auto& [tex, source] : sources_) {
        if (!source.svg || source.released || source.job || source.drawnMost <= 0 || !tex->Native()) continue;
        const float scale = StepScale(*tex, source, source.drawnMost);
        if (scale > source.scale * 0.75f) continue;
        if (!FitsFrameBudget(*tex, replaced, fitBytesPerFrame_)) {
            fitAt_ = serial_ + 1;  // the rest in the next frame
            return;
        }
        AskFor(*tex, source, scale);
    }
}

void RenderSystem::RefitRun(const Texture& texture, Source& source, size_t& replaced) {
    const float scale = StepScale(texture, source, source.drawnRun, true);
    const bool far = !source.refitDown && scale * scale <= source.scale * source.scale * kRefitTexelShare;
    const bool atRest = source.drawnRunLeast >= source.drawnRun * 0.999f && scale < source.scale * 0.99f;
    if (LargeAt(texture, scale) && (far || atRest) && !source.released && !source.job && texture.Native()) {
        // Past the frame's budget the run goes on: asked again next frame.
        if (!FitsFrameBudget(texture, replaced, fitBytesPerFrame_)) return;
        source.refitDown = true;
        AskFor(texture, source, scale);  // the old one's scaled copies go when it is swapped in
    }
    source.drawnRun = source.drawnRunLeast = 0;
    source.runFrames = 0;
}

void RenderSystem::RerasteriseWhereDrawnLarger() {
    // An SVG drawn larger than it was rasterised (a zoom, a scaled-up sprite) is rasterised
    // again at that size, once, in quarter steps up to 4x and 4096 texels.
    size_t refitted = 0;
    for (auto& [tex, source] : sources_) {
        if (!source.svg) continue;
        if (source.wanted > 0) source.drawnWorld = source.world ? source.wanted : 0;
        source.drawnMost = std::max(source.drawnMost, source.wanted);
        source.world = false;
        if (source.wanted > 0) {
            source.drawnRunLeast =
                source.runFrames == 0 ? source.wanted : std::min(source.drawnRunLeast, source.wanted);
            source.drawnRun = std::max(source.drawnRun, source.wanted);
            if (source.wanted > source.scale * 1.01f) source.refitDown = false;
            if (++source.runFrames >= (source.Stepped() ? kSteppedRefitFrames : kRefitFrames) &&
                source.wanted <= source.scale)
                RefitRun(*tex, source, refitted);
        }
        // (A step taken as the picture is made from its file again once drawn larger than it is,
        // past a hit's punch.)
        if (source.wanted <= source.scale * (source.Stepped() ? 1.05f : 1.2f)) {
            source.wanted = 0;
            continue;
        }
        float scale = StepScale(*tex, source, source.wanted);
        // A large one at the size drawn, not the quarter step above (up to twice the texels at
        // these sizes): drawn from its own texels then while the size holds.
        const float exact = StepScale(*tex, source, source.wanted, true);
        if (LargeAt(*tex, exact)) scale = exact;
        source.wanted = 0;
        if (source.released) {
            // Drawn under a cover or unseen: it is made at that size when it comes back.
            source.scale = std::max(source.scale, scale);
            continue;
        }
        if (scale > source.scale && !(source.job && source.jobScale >= scale)) AskFor(*tex, source, scale);
    }
}

Texture* RenderSystem::LoadTextureFile(const std::string& path) {
    auto file = Resources::FindFile(path, {".svg", ".png"});
    if (!file) {
        Log::Warning("Sprite: no picture at '" + path + "' (.svg or .png under Resources)");
        return nullptr;
    }
    image::Info info = image::ReadInfo(*file);
    void* surface = nullptr;
    const float rasterMax = info.rasterMax > 0 ? std::min(info.rasterMax, 4.f) : 4.f;
    float scale = info.svg ? std::min(RasterScale(), rasterMax) : 1.f;
    // Asked for by a scene read unseen: its size is enough until it is wanted.
    const bool unseen = Deferring() && info.ok && Renderer();
    // Asked for by a scene come in under the cover before its first frame (its objects' own
    // starts): made at the size that frame draws it, as what its load asked for.
    const bool atDraw = !unseen && firstFrame_ && info.svg && info.ok && Renderer();
    if (Renderer() && !unseen && !atDraw) {
        const Texels size = info.ok ? RasterTexels(info.width, info.height, scale) : Texels{};
        surface = image::LoadSurface(*file, info, size.w, size.h);
        if (!surface) return nullptr;
        if (!info.ok) {
            auto* s = static_cast<SDL_Surface*>(surface);
            info.width = s->w;
            info.height = s->h;
            info.ok = true;
            scale = 1;
        }
    } else if (!info.ok) {
        // Headless: decode once to learn a size the header did not give.
        surface = image::LoadSurface(*file, info, 0, 0);
        if (!surface) return nullptr;
        info.width = static_cast<SDL_Surface*>(surface)->w;
        info.height = static_cast<SDL_Surface*>(surface)->h;
        info.ok = true;
        image::FreeSurface(surface);
        surface = nullptr;
    }
    auto tex = std::make_unique<Texture>(path, info.width, info.height);
    if (surface) {
        AttachDevice(*tex, surface, false);  // its silhouette waits for a flash
        image::FreeSurface(surface);
    }
    Texture* raw = tex.get();
    Source& source = sources_[raw];
    source.path = path;
    source.svg = info.svg;
    source.scale = scale;
    source.rasterMax = rasterMax;
    source.used = serial_;
    source.released = unseen || atDraw;
    source.atDraw = atDraw;
    if (World* w = World::TryCurrent()) source.scene = w->ActiveSceneName();
    textures_[path] = std::move(tex);
    return raw;
}

const Texture* RenderSystem::LoadTexture(std::string_view resourcePath) {
    if (auto it = textures_.find(resourcePath); it != textures_.end()) {
        if (Texture* t = it->second.get())
            if (auto src = sources_.find(t); src != sources_.end()) Use(*t, src->second);
        return it->second.get();
    }
    std::string path(resourcePath);
    Texture* t = LoadTextureFile(path);
    if (!t) textures_[path] = nullptr;  // reported once
    return t;
}

Sprite* RenderSystem::LoadSprite(std::string_view resourcePath) {
    if (auto it = sprites_.find(resourcePath); it != sprites_.end()) {
        if (Sprite* sprite = it->second.get(); sprite && sprite->GetTexture())
            if (auto src = sources_.find(sprite->GetTexture()); src != sources_.end()) Use(*sprite->GetTexture(), src->second);
        return it->second.get();
    }
    std::string path(resourcePath);
    const Texture* tex = LoadTexture(path);
    if (!tex) {
        sprites_[path] = nullptr;
        return nullptr;
    }
    Vector2 pivot{0.5f, 0.5f};
    float ppu = Sprite::kDefaultPixelsPerUnit;
    if (auto file = Resources::FindFile(path, {".svg"})) {
        image::Info info = image::ReadInfo(*file);
        if (info.hasPivot) pivot = info.pivot;
        if (info.pixelsPerUnit > 0) ppu = info.pixelsPerUnit;
    }
    auto sprite = std::make_unique<Sprite>(std::string(std::filesystem::path(path).filename().string()), tex,
                                           Rect{0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())},
                                           pivot, ppu);
    sprite->resourcePath_ = path;
    Sprite* raw = sprite.get();
    sprites_[path] = std::move(sprite);
    return raw;
}

Sprite* RenderSystem::PutSprite(std::string resourcePath, std::unique_ptr<Sprite> sprite) {
    if (!sprite) {
        Log::Error("Render: no sprite to put at '" + resourcePath + "'");
        return nullptr;
    }
    sprite->resourcePath_ = resourcePath;
    Sprite* raw = sprite.get();
    std::unique_ptr<Sprite>& slot = sprites_[std::move(resourcePath)];
    // Renderers and designer fields may still point at the one it replaces.
    if (slot) replacedSprites_.push_back(std::move(slot));
    slot = std::move(sprite);
    return raw;
}

const Texture* RenderSystem::PutTexture(std::string name, int width, int height) {
    looseTextures_.push_back(std::make_unique<Texture>(std::move(name), width, height));
    return looseTextures_.back().get();
}

std::unique_ptr<Texture> RenderSystem::MakeTexture(std::string name, void* sdlSurface, int logicalWidth,
                                                   int logicalHeight) {
    auto* s = static_cast<SDL_Surface*>(sdlSurface);
    int w = logicalWidth > 0 ? logicalWidth : (s ? s->w : 0);
    int h = logicalHeight > 0 ? logicalHeight : (s ? s->h : 0);
    auto tex = std::make_unique<Texture>(std::move(name), w, h);
    if (s && Renderer()) AttachDevice(*tex, s);
    return tex;
}

void RenderSystem::UpdateTexture(Texture& texture, void* sdlSurface) {
    if (sdlSurface && Renderer()) AttachDevice(texture, sdlSurface);
}

}  // namespace engine
