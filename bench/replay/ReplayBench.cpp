// The fight's frame against the same frame drawn by a bare SDL loop, on SDL's software renderer and
// on opengl (Mesa's llvmpipe under Xvfb here) at 1920x1080, each beside the empty frame drawn on
// the same device, in one run.
//
//   BM_Fight       the fight of bench/combat_scene/FightRun.h, frame by frame as bench/scenes
//                  measures it; after its frames, one frame's calls to SDL are recorded
//   BM_Replay      those calls, played back on a new device of the same kind by a loop that knows
//                  nothing of the game: the textures (their pixels as they were once the recorded
//                  frame ended, their modes as they were before it), then every call with its
//                  rectangles, angles, flips, vertices, colours, blend modes and targets
//
// The ratio of the two is what the game adds to what SDL itself must draw: working out the
// frame, batching, and on the software renderer the passes of its own (read backs are replayed as
// read backs, the pixels our own passes write as copies of what they wrote). Recording goes by
// standing in for SDL's drawing calls in this program: each one recorded (while a recording is
// on) and handed to SDL's own.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "BenchScene.h"
#include "BenchScreen.h"
#include "CpuTime.h"
#include "FightRun.h"

namespace {

// ---- what a frame asked of SDL ----

enum class Op {
    Target,
    Clip,
    DrawColor,
    DrawBlend,
    Clear,
    FillRect,
    Copy,
    CopyEx,
    Geometry,
    ColorMod,
    AlphaMod,
    TexBlend,
    TexScale,
    ReadPixels,
    // The playback takes a streaming texture's pixels from what RecordFrame read, so Lock, Unlock
    // and Update carry only the texture's number here, not the data written.
    Lock,
    Unlock,
    Update
};

struct Call {
    Op op;
    int tex = -1;  // a texture of the recording, by number; -1: none
    // False stands for a null pointer from the caller, which SDL reads as the whole texture or
    // target (or, for a clip, as no clipping). An empty rectangle is a different request, so it
    // cannot serve as the mark. For copies, a is the source and b the destination.
    bool hasRect = false, hasRect2 = false;
    SDL_FRect a{}, b{};  // (integer rectangles kept as they are, in floats)
    double angle = 0;
    int flip = 0;
    int value = 0;        // blend or scale mode, or a read back's format
    SDL_Color color{};    // draw colour, colour mod (r, g, b) or alpha mod (a)
    bool integer = true;  // the integer form of a copy or fill
    // Slices of the recording's shared vertex and index arrays, used by Geometry alone. An
    // indexCount of 0 means the caller passed no indices.
    size_t first = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
};

// A texture as the playback must make it again. The modes are taken when the texture is first met
// in the recording, the pixels by RecordFrame after the frame, and the pixels stay empty if that
// reading could not be set up.
struct TextureState {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    std::vector<uint32_t> pixels;  // ARGB8888, once the frame ended
};

// Everything one frame asked for. Calls refer to textures by their index in textures and to
// geometry by offsets into vertices and indices, so they hold no pointer of the recorded device
// and can be played on another one.
struct Recording {
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<TextureState> textures;
    // From the game's texture pointer to its index in textures; Number adds to both together, and
    // they must stay in step.
    std::map<SDL_Texture*, int> numbers;
    bool on = false;
    SDL_Renderer* renderer = nullptr;

    int Number(SDL_Texture* t);
};
Recording rec;

template <typename F>
F Real(const char* name) {
    static_assert(sizeof(F) == sizeof(void*));
    void* f = dlsym(RTLD_NEXT, name);
    F out;
    // dlsym gives an object pointer, and its bytes are copied into the function pointer rather
    // than cast; the assertion on the sizes above is what allows it.
    std::memcpy(&out, &f, sizeof(out));
    return out;
}
#define REAL(name) static const auto real = Real<decltype(&name)>(#name)

// Calls on any other renderer pass through unrecorded, even while a recording is on.
bool Recorded(SDL_Renderer* r) {
    return rec.on && r == rec.renderer;
}

// A float holds every integer up to 16777216 exactly, so a rectangle of screen or texture size
// comes back from ToI unchanged: 1920 becomes 1920.0 and then 1920 again.
SDL_FRect ToF(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}
SDL_Rect ToI(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

}  // namespace

// Stand-ins for SDL's calls: recorded, then SDL's own.
extern "C" {
int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
    REAL(SDL_SetRenderTarget);
    if (Recorded(r)) rec.calls.push_back({.op = Op::Target, .tex = t ? rec.Number(t) : -1});
    return real(r, t);
}
int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    REAL(SDL_RenderSetClipRect);
    if (Recorded(r))
        rec.calls.push_back(
            {.op = Op::Clip, .hasRect = rect != nullptr, .a = rect ? ToF(*rect) : SDL_FRect{}});
    return real(r, rect);
}
int SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 red, Uint8 g, Uint8 b, Uint8 a) {
    REAL(SDL_SetRenderDrawColor);
    if (Recorded(r)) rec.calls.push_back({.op = Op::DrawColor, .color = {red, g, b, a}});
    return real(r, red, g, b, a);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode m) {
    REAL(SDL_SetRenderDrawBlendMode);
    if (Recorded(r)) rec.calls.push_back({.op = Op::DrawBlend, .value = static_cast<int>(m)});
    return real(r, m);
}
int SDL_RenderClear(SDL_Renderer* r) {
    REAL(SDL_RenderClear);
    if (Recorded(r)) rec.calls.push_back({.op = Op::Clear});
    return real(r);
}
int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    REAL(SDL_RenderFillRect);
    if (Recorded(r))
        rec.calls.push_back(
            {.op = Op::FillRect, .hasRect = rect != nullptr, .a = rect ? ToF(*rect) : SDL_FRect{}});
    return real(r, rect);
}
// The integer flag sends the playback to the same SDL function as the game used, so fractional
// rectangles are not truncated on the way.
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    REAL(SDL_RenderFillRectF);
    if (Recorded(r))
        rec.calls.push_back({.op = Op::FillRect,
                             .hasRect = rect != nullptr,
                             .a = rect ? *rect : SDL_FRect{},
                             .integer = false});
    return real(r, rect);
}
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
    REAL(SDL_RenderCopy);
    if (Recorded(r))
        rec.calls.push_back({.op = Op::Copy,
                             .tex = rec.Number(t),
                             .hasRect = s != nullptr,
                             .hasRect2 = d != nullptr,
                             .a = s ? ToF(*s) : SDL_FRect{},
                             .b = d ? ToF(*d) : SDL_FRect{}});
    return real(r, t, s, d);
}
// Only the destination is in floats here. The source is an integer rectangle in both forms of the
// copy, so it goes through ToF and back even when integer is false.
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    REAL(SDL_RenderCopyF);
    if (Recorded(r))
        rec.calls.push_back({.op = Op::Copy,
                             .tex = rec.Number(t),
                             .hasRect = s != nullptr,
                             .hasRect2 = d != nullptr,
                             .a = s ? ToF(*s) : SDL_FRect{},
                             .b = d ? *d : SDL_FRect{},
                             .integer = false});
    return real(r, t, s, d);
}
int SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d, double angle,
                     const SDL_Point* centre, SDL_RendererFlip flip) {
    REAL(SDL_RenderCopyEx);
    if (Recorded(r))  // (the game turns about the middle: no centre)
        rec.calls.push_back({.op = Op::CopyEx,
                             .tex = rec.Number(t),
                             .hasRect = s != nullptr,
                             .hasRect2 = d != nullptr,
                             .a = s ? ToF(*s) : SDL_FRect{},
                             .b = d ? ToF(*d) : SDL_FRect{},
                             .angle = angle,
                             .flip = flip});
    return real(r, t, s, d, angle, centre, flip);
}
int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double angle,
                      const SDL_FPoint* centre, SDL_RendererFlip flip) {
    REAL(SDL_RenderCopyExF);
    if (Recorded(r))
        rec.calls.push_back({.op = Op::CopyEx,
                             .tex = rec.Number(t),
                             .hasRect = s != nullptr,
                             .hasRect2 = d != nullptr,
                             .a = s ? ToF(*s) : SDL_FRect{},
                             .b = d ? *d : SDL_FRect{},
                             .angle = angle,
                             .flip = flip,
                             .integer = false});
    return real(r, t, s, d, angle, centre, flip);
}
// The vertices and indices are copied, since the caller may reuse its buffers as soon as this
// returns.
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int n, const int* idx, int m) {
    REAL(SDL_RenderGeometry);
    if (Recorded(r)) {
        Call c{.op = Op::Geometry, .tex = t ? rec.Number(t) : -1};
        // Offsets are taken before the arrays grow. With two quads in two calls of 4 vertices and
        // 6 indices, the first call gets first 0 and indexStart 0, the second first 4 and
        // indexStart 6. The indices keep counting from their own call's first vertex, because the
        // playback passes a pointer to that vertex.
        c.first = rec.vertices.size(), c.vertexCount = static_cast<size_t>(n);
        c.indexStart = rec.indices.size(), c.indexCount = idx ? static_cast<size_t>(m) : 0;
        rec.vertices.insert(rec.vertices.end(), v, v + n);
        if (idx) rec.indices.insert(rec.indices.end(), idx, idx + m);
        rec.calls.push_back(c);
    }
    return real(r, t, v, n, idx, m);
}
int SDL_SetTextureColorMod(SDL_Texture* t, Uint8 red, Uint8 g, Uint8 b) {
    REAL(SDL_SetTextureColorMod);
    if (rec.on) rec.calls.push_back({.op = Op::ColorMod, .tex = rec.Number(t), .color = {red, g, b, 255}});
    return real(t, red, g, b);
}
int SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
    REAL(SDL_SetTextureAlphaMod);
    if (rec.on) rec.calls.push_back({.op = Op::AlphaMod, .tex = rec.Number(t), .color = {255, 255, 255, a}});
    return real(t, a);
}
int SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode m) {
    REAL(SDL_SetTextureBlendMode);
    if (rec.on) rec.calls.push_back({.op = Op::TexBlend, .tex = rec.Number(t), .value = static_cast<int>(m)});
    return real(t, m);
}
int SDL_SetTextureScaleMode(SDL_Texture* t, SDL_ScaleMode m) {
    REAL(SDL_SetTextureScaleMode);
    if (rec.on) rec.calls.push_back({.op = Op::TexScale, .tex = rec.Number(t), .value = static_cast<int>(m)});
    return real(t, m);
}
// The caller's buffer is not recorded, as the playback reads into one of its own. The format goes
// through an int and is cast back to Uint32 on playback, which restores the same bits.
int SDL_RenderReadPixels(SDL_Renderer* r, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch) {
    REAL(SDL_RenderReadPixels);
    if (Recorded(r))
        rec.calls.push_back({.op = Op::ReadPixels,
                             .hasRect = rect != nullptr,
                             .a = rect ? ToF(*rect) : SDL_FRect{},
                             .value = static_cast<int>(format)});
    return real(r, rect, format, pixels, pitch);
}
int SDL_LockTexture(SDL_Texture* t, const SDL_Rect* rect, void** pixels, int* pitch) {
    REAL(SDL_LockTexture);
    if (rec.on) rec.calls.push_back({.op = Op::Lock, .tex = rec.Number(t)});
    return real(t, rect, pixels, pitch);
}
void SDL_UnlockTexture(SDL_Texture* t) {
    REAL(SDL_UnlockTexture);
    if (rec.on) rec.calls.push_back({.op = Op::Unlock, .tex = rec.Number(t)});
    real(t);
}
int SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
    REAL(SDL_UpdateTexture);
    if (rec.on) rec.calls.push_back({.op = Op::Update, .tex = rec.Number(t)});
    return real(t, rect, pixels, pitch);
}
}

namespace {

// Gives a texture its number and, the first time it is met, saves its state. This works only if it
// is called before the change being recorded reaches SDL: a blend mode noted afterwards would be
// the frame's, not the one it started from.
int Recording::Number(SDL_Texture* t) {
    if (!t) return -1;
    // The size before the new state is appended is the index that state will get: with three
    // textures known, a fourth is numbered 3. For a texture already in the map nothing is inserted
    // and its old number is returned.
    auto [it, added] = numbers.try_emplace(t, static_cast<int>(textures.size()));
    if (added) {
        // Its state before the frame changed it.
        TextureState s;
        SDL_QueryTexture(t, &s.format, &s.access, &s.w, &s.h);
        SDL_GetTextureBlendMode(t, &s.blend);
        SDL_GetTextureScaleMode(t, &s.scale);
        SDL_GetTextureColorMod(t, &s.r, &s.g, &s.b);
        SDL_GetTextureAlphaMod(t, &s.a);
        textures.push_back(std::move(s));
    }
    return it->second;
}

/// Records the calls of one frame of `frame` on `renderer`, then reads every texture they used.
template <typename Frame>
void RecordFrame(SDL_Renderer* renderer, Frame&& frame) {
    // Drops the recording made before, so what can be played back is the latest one. Texture
    // pointers of an earlier device go with it.
    rec = Recording{};
    rec.renderer = renderer;
    rec.on = true;
    frame();
    // Work SDL still holds in its queue is carried out now, so that the textures drawn into hold
    // the frame's result before they are read.
    SDL_RenderFlush(renderer);
    rec.on = false;
    // Each texture drawn plainly into a target and read back.
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    // The map goes in order of pointers, not of numbers, so each state is found by its number.
    for (auto& [t, n] : rec.numbers) {
        TextureState& s = rec.textures[static_cast<size_t>(n)];
        SDL_Texture* into =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.w, s.h);
        // The state's pixels then stay empty, and the Replay constructor uploads nothing into that
        // texture.
        if (!into) continue;
        // The game goes on using these textures, so the modes changed for the reading are saved
        // here and put back after it.
        SDL_BlendMode blend;
        SDL_GetTextureBlendMode(t, &blend);
        Uint8 r, g, b, a;
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
        SDL_SetRenderTarget(renderer, into);
        SDL_RenderSetClipRect(renderer, nullptr);
        // With blending off and every mod at 255 the copy writes the texels as they are. An alpha
        // mod of 128, for one, would otherwise halve the alpha that is read, and the playback
        // would then apply the mod a second time.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        // The target has the texture's own size, so this whole copy maps texel to pixel with no
        // scaling.
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
        s.pixels.resize(static_cast<size_t>(s.w) * static_cast<size_t>(s.h));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s.pixels.data(), s.w * 4);
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        SDL_DestroyTexture(into);
    }
    SDL_SetRenderTarget(renderer, before);
}

// ---- the bare loop ----

/// The recording's textures made anew on `r`, and its calls played back frame after frame.
class Replay {
public:
    // Makes one texture for each recorded state, in the same order, so that a call's number
    // indexes textures_ and converted_ directly.
    Replay(SDL_Renderer* r, SDL_Texture* output) : r_(r), output_(output) {
        for (const TextureState& s : rec.textures) {
            SDL_Texture* t = SDL_CreateTexture(r, s.format, s.access, s.w, s.h);
            if (t && !s.pixels.empty()) {
                // The pixels were read as ARGB8888 and the texture keeps its recorded format, so
                // they are converted before the upload, at one 32-bit value a pixel.
                std::vector<uint32_t> px(s.pixels.size());
                SDL_ConvertPixels(s.w, s.h, SDL_PIXELFORMAT_ARGB8888, s.pixels.data(), s.w * 4, s.format,
                                  px.data(), s.w * 4);
                SDL_UpdateTexture(t, nullptr, px.data(), s.w * 4);
            }
            // A texture that could not be made is still pushed, as null: skipping it would shift
            // the numbers of all that follow. Ok reports it.
            textures_.push_back(t);
            converted_.emplace_back();
            // SDL lets only streaming textures be locked, so only these keep their converted
            // pixels for the Lock calls. Converting them once here keeps that work out of the
            // measured frames.
            if (t && s.access == SDL_TEXTUREACCESS_STREAMING) {
                converted_.back().resize(s.pixels.size());
                SDL_ConvertPixels(s.w, s.h, SDL_PIXELFORMAT_ARGB8888, s.pixels.data(), s.w * 4, s.format,
                                  converted_.back().data(), s.w * 4);
            }
        }
    }
    ~Replay() {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    bool Ok() const {
        return std::none_of(textures_.begin(), textures_.end(), [](SDL_Texture* t) { return t == nullptr; });
    }

    // Plays the whole recording once. The recorded calls leave the textures with the modes of the
    // frame's end, so the starting modes are set again each time; without that, the second
    // playback would differ from the first.
    void Frame() {
        // The textures' modes as the frame found them.
        for (size_t i = 0; i < textures_.size(); ++i) {
            const TextureState& s = rec.textures[i];
            SDL_SetTextureBlendMode(textures_[i], s.blend);
            SDL_SetTextureScaleMode(textures_[i], s.scale);
            SDL_SetTextureColorMod(textures_[i], s.r, s.g, s.b);
            SDL_SetTextureAlphaMod(textures_[i], s.a);
        }
        // A frame starts on the output, which also undoes a target left set by the playback
        // before.
        SDL_SetRenderTarget(r_, output_);
        for (const Call& c : rec.calls) Play(c);
    }

private:
    // A number of -1 gives null, which SDL_RenderGeometry takes as untextured triangles.
    SDL_Texture* T(int n) const { return n >= 0 ? textures_[static_cast<size_t>(n)] : nullptr; }

    void Play(const Call& c) {
        // Both integer forms are worked out for every call, but bi is used only where the call was
        // an integer one; ai also serves as the source rectangle of the float copies.
        const SDL_Rect ai = ToI(c.a), bi = ToI(c.b);
        switch (c.op) {
            case Op::Target:
                SDL_SetRenderTarget(r_, c.tex >= 0 ? T(c.tex) : output_);
                break;
            case Op::Clip:
                SDL_RenderSetClipRect(r_, c.hasRect ? &ai : nullptr);
                break;
            case Op::DrawColor:
                SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
                break;
            case Op::DrawBlend:
                SDL_SetRenderDrawBlendMode(r_, static_cast<SDL_BlendMode>(c.value));
                break;
            case Op::Clear:
                SDL_RenderClear(r_);
                break;
            case Op::FillRect:
                if (c.integer)
                    SDL_RenderFillRect(r_, c.hasRect ? &ai : nullptr);
                else
                    SDL_RenderFillRectF(r_, c.hasRect ? &c.a : nullptr);
                break;
            case Op::Copy:
                if (c.integer)
                    SDL_RenderCopy(r_, T(c.tex), c.hasRect ? &ai : nullptr, c.hasRect2 ? &bi : nullptr);
                else
                    SDL_RenderCopyF(r_, T(c.tex), c.hasRect ? &ai : nullptr, c.hasRect2 ? &c.b : nullptr);
                break;
            case Op::CopyEx:
                if (c.integer)
                    SDL_RenderCopyEx(r_, T(c.tex), c.hasRect ? &ai : nullptr, c.hasRect2 ? &bi : nullptr,
                                     c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
                else
                    SDL_RenderCopyExF(r_, T(c.tex), c.hasRect ? &ai : nullptr, c.hasRect2 ? &c.b : nullptr,
                                      c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
                break;
            case Op::Geometry:
                // The slice's start is passed as the vertex pointer, so the recorded indices need
                // no shifting. Without indices SDL takes the vertices three by three.
                SDL_RenderGeometry(r_, T(c.tex), rec.vertices.data() + c.first,
                                   static_cast<int>(c.vertexCount),
                                   c.indexCount ? rec.indices.data() + c.indexStart : nullptr,
                                   static_cast<int>(c.indexCount));
                break;
            case Op::ColorMod:
                SDL_SetTextureColorMod(T(c.tex), c.color.r, c.color.g, c.color.b);
                break;
            case Op::AlphaMod:
                SDL_SetTextureAlphaMod(T(c.tex), c.color.a);
                break;
            case Op::TexBlend:
                SDL_SetTextureBlendMode(T(c.tex), static_cast<SDL_BlendMode>(c.value));
                break;
            case Op::TexScale:
                SDL_SetTextureScaleMode(T(c.tex), static_cast<SDL_ScaleMode>(c.value));
                break;
            case Op::ReadPixels: {
                // The size of the read decides the buffer. With a rectangle it is the rectangle's;
                // without one it is the current target's, or the output's when no target is set.
                int w = 0, h = 0;
                if (c.hasRect)
                    w = ai.w, h = ai.h;
                else
                    SDL_GetRendererOutputSize(r_, &w, &h);
                if (SDL_Texture* target = SDL_GetRenderTarget(r_); target && !c.hasRect)
                    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
                // The buffer is a member, so once it has held the frame's largest read it is not
                // allocated again.
                readBack_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
                SDL_RenderReadPixels(r_, c.hasRect ? &ai : nullptr, static_cast<Uint32>(c.value),
                                     readBack_.data(), w * 4);
                break;
            }
            case Op::Lock: {
                // What our own pass wrote there, written again.
                void* px = nullptr;
                int pitch = 0;
                const TextureState& s = rec.textures[static_cast<size_t>(c.tex)];
                const std::vector<uint32_t>& from = converted_[static_cast<size_t>(c.tex)];
                // Copied row by row because SDL chooses the pitch, which may be wider than the
                // row: a row of 1920 pixels is 7680 bytes here, and the next starts at pitch, not
                // necessarily at 7680. A failed lock or a texture without pixels copies nothing.
                if (SDL_LockTexture(T(c.tex), nullptr, &px, &pitch) == 0 && !from.empty())
                    for (int y = 0; y < s.h; ++y)
                        std::memcpy(static_cast<char*>(px) + static_cast<ptrdiff_t>(y) * pitch,
                                    from.data() + static_cast<size_t>(y) * s.w, static_cast<size_t>(s.w) * 4);
                break;
            }
            case Op::Unlock:
                SDL_UnlockTexture(T(c.tex));
                break;
            case Op::Update:
                break;  // (pictures made in the frame: made once here)
        }
    }

    SDL_Renderer* r_;
    SDL_Texture* output_;
    std::vector<SDL_Texture*> textures_;
    // One entry for each texture, left empty for those that are not streaming, so the numbers fit
    // here too.
    std::vector<std::vector<uint32_t>> converted_;  // streaming textures' pixels in their format
    std::vector<uint32_t> readBack_;
};

// ---- rows ----

constexpr int kFrames = 600;

/// The fight measured as bench/scenes does, then one of its frames recorded.
void BM_Fight(benchmark::State& state, bench::Device device) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 5.4f, device);
    bench::FightRun run(device);
    if (!engine::RenderSystem::Get().Renderer() || !run.Ready()) {
        state.SkipWithError("no device or no fight (opengl needs a display, e.g. Xvfb)");
        return;
    }
    // The fight is run on for 600 frames before anything is measured, so its opening is not part
    // of the figures.
    for (int i = 0; i < 600; ++i) run.Frame();
    bench::MeasureFrames(state, empty, [&] {
        run.Frame();
        return true;
    });
    auto* r = static_cast<SDL_Renderer*>(engine::RenderSystem::Get().Renderer());
    RecordFrame(r, [&] { run.Frame(); });
    bench::FinishFrame();
    state.counters["calls"] = static_cast<double>(rec.calls.size());
    state.counters["textures"] = static_cast<double>(rec.textures.size());
}

/// The recorded frame played back on a new device of the same kind.
void BM_Replay(benchmark::State& state, bench::Device device) {
    // The recording lives in this process only, so this row has nothing to play when run by itself
    // through a filter.
    if (rec.calls.empty()) {
        state.SkipWithError("nothing recorded (the fight's row runs first)");
        return;
    }
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 5.4f, device);
    // The same output as the game's: a picture in a window's format, or a window.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    std::unique_ptr<bench::GlWindow> gl;
    if (device == bench::Device::Software) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
        // The renderer draws straight into the surface and does not own it, so the surface must
        // outlive the renderer and is freed by hand.
        r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        gl = std::make_unique<bench::GlWindow>(1920, 1080);
        r = gl->ok ? gl->renderer : nullptr;
    }
    if (!r) {
        state.SkipWithError("no device");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        // The inner scope ends the Replay, and with it its textures, while the renderer still
        // exists. SDL destroys a renderer's textures along with it, so destroying them afterwards
        // would touch freed memory.
        Replay replay(r, nullptr);
        if (!replay.Ok()) state.SkipWithError("a texture could not be made again");
        // First use is kept out of the times: these frames let the device set up what it needs and
        // bring the read back buffer to its full size.
        for (int i = 0; i < 30; ++i) replay.Frame();
        std::vector<double> cpu;
        for (auto _ : state) {
            // Processor time of the whole process, so work done on a driver's threads counts and
            // waiting does not.
            const double t0 = bench::ProcessCpuSeconds();
            replay.Frame();
            // SDL may only have queued the calls so far; without the flush the drawing could fall
            // outside the time taken.
            SDL_RenderFlush(r);
            if (gl) {
                SDL_RenderPresent(r);
                SDL_PumpEvents();
            }
            cpu.push_back(bench::ProcessCpuSeconds() - t0);
        }
        std::sort(cpu.begin(), cpu.end());
        // Picks from the sorted times by rank. With 600 frames, 0.5 gives index 300 and 0.99 gives
        // index 594, which leaves five slower frames above it. The cap keeps a q of 1 inside the
        // array, and the empty case arises when the row was skipped with an error and the loop
        // never ran.
        auto at = [&](double q) {
            return cpu.empty() ? 0.0 : cpu[std::min(cpu.size() - 1, static_cast<size_t>(q * cpu.size()))];
        };
        state.counters["cpu_p50_ms"] = at(0.5) * 1e3;
        state.counters["cpu_p99_ms"] = at(0.99) * 1e3;
        state.counters["empty_frame_ms"] = empty * 1e3;
        // The same count as the fight's row reports, so the two rows can be seen to belong to one
        // recording.
        state.counters["calls"] = static_cast<double>(rec.calls.size());
    }
    // The window and its renderer go together here. After this gl is null in either case, so it is
    // surface that tells the software path below, where the renderer has to go before the surface
    // it draws into.
    gl.reset();
    if (!gl && surface) {
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
}

// The order of these four matters. Rows run as registered by default, and each fight replaces the
// recording, so each replay has to stand directly after the fight on its own device.
BENCHMARK_CAPTURE(BM_Fight, Software1080p, bench::Device::Software)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Replay, Software1080p, bench::Device::Software)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fight, OpenGl1080p, bench::Device::OpenGl)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Replay, OpenGl1080p, bench::Device::OpenGl)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
