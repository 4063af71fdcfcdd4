#pragma once
// Copies of texture parts scaled in advance to the size they are drawn at, for SDL's software
// renderer. There a scaled blit converts, scales and frees intermediate pictures on every call,
// while a blit at the picture's own size is one plain loop. The copies are made by SDL's own
// scaler, so they draw the same pixels as a scaled blit.
//
// A turned blit there builds a smoothed turned picture on every call (some 26 ns a pixel): a
// turned copy is kept already turned (scaled by SDL, then turned by our own bilinear pass,
// TurnPixels, with a clear border), and drawn as one plain blit (TurnedPlace)
// centred where the turned picture goes. Pictures that stand turned (a frame hung askew) or swing
// through the same whole angles frame after frame draw at a plain blit's cost.
//
// A copy is made the second frame its size is asked for: a part whose size changes every frame
// (a zoom) is left to SDL, or drawn from a copy of it at a size near by (AtHand); a caller may
// also have a copy made at once, or only once a size has held some frames (Get).
// Copies go least recently used first once they pass the memory bound;
// one drawn in the current frame or the one before is never dropped for another (the bound wins:
// no copy then), so that a screen asking for more than the bound keeps the copies it has. A copy not drawn
// for a while (kIdleFrames drawn frames: the sizes a zoom or a move passed through), or a large one
// asked for in one frame only and not in the next (a turn that moves every frame), is dropped
// whatever room is left, so that what the copies hold follows what the screen shows; a new copy of
// a part drops that part's copies at other sizes not drawn in its frame. Keys hold the
// source's serial (Texture::Serial), so a remade picture never meets a stale copy; copies of
// pictures that are gone age out. Once the table is full its entries are reused: no allocation.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledTextureCache {
public:
    struct Key {
        uint64_t serial = 0;  // the source's (Texture::Serial)
        SDL_Texture* source = nullptr;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // the part, in the source's texels
        int width = 0, height = 0;                   // the size it is drawn at, in pixels
        /// For rotated or flipped blits: SDL turns those in 32-bit ARGB, so the copy is kept so too.
        bool turned = false;
        /// The copy already turned by `angle` (degrees clockwise, as SDL_RenderCopyEx takes
        /// them) after `flip` (SDL_RendererFlip), as large as TurnedPlace says.
        bool turnedAlready = false;
        double angle = 0;
        int flip = 0;
        bool operator==(const Key&) const = default;
    };

    /// `byteBudget`: the most the copies' pixels may take; `entries`: sizes remembered at most.
    explicit ScaledTextureCache(size_t byteBudget, size_t entries = 512);
    ~ScaledTextureCache();  // destroys the copies: before their renderer goes
    ScaledTextureCache(const ScaledTextureCache&) = delete;
    ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;

    /// Where a turned copy goes for a turned blit to (`x`, `y`, `width`, `height`) (whole
    /// pixels): the turned picture's bounds and a clear pixel around them, about the same centre.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static Place TurnedPlace(int x, int y, int width, int height, double angle);

    /// Mirrors the `w` x `h` target `copy`, the renderer's target, in place as `flip` asks, reading
    /// and writing `bandRows` rows at a time (a mirrored copy with no turn: its pixels are its
    /// scaled part's, moved).
    static bool MirrorInPlace(SDL_Renderer* renderer, SDL_Texture* copy, int w, int h, int flip,
                              int bandRows = 64);

    /// A picture's blend and tint, as drawing it takes them.
    struct Look {
        int blend = 1;  // SDL_BlendMode
        uint8_t r = 255, g = 255, b = 255, a = 255;
        static Look Of(SDL_Texture* picture);
        void ApplyTo(SDL_Texture* picture) const;
    };
    /// Draws `part` of `source` into the picture `into`, at `at` (nullptr: all of it), as its
    /// texels are (no blend; no tint, or `source`'s own when `tinted`), at `source`'s scale mode;
    /// `whileInto`, when given, runs while `into` is the target and its answer is the call's. The
    /// renderer's target and clip and `source`'s look are as they were after. False when it could
    /// not draw.
    static bool DrawPlain(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& part,
                          SDL_Texture* into, const SDL_Rect* at, const std::function<bool()>& whileInto = {},
                          bool tinted = false);

    /// For a part `src` (texels) drawn scaled into `dst` (whole pixels) that reaches past
    /// `bounds` (the output, or the clip within it): the texels of it that show there, with one
    /// more each side for smoothing, in `partSrc`, and where they go in `partDst`. SDL scales a
    /// blit that crosses the output's edge into a picture of the whole destination first (a
    /// backdrop drawn several screens large took 80 MB for a frame); the part shown costs about
    /// a screen. The part lands within a pixel of where the whole would put it. False when none
    /// of it shows.
    static bool VisiblePart(const Place& src, const Place& dst, const Place& bounds, Place& partSrc,
                            Place& partDst);

    /// The size on a fixed ladder of scales of a part `source` pixels long (eighths of an octave
    /// up and down from its own size) at or next above `size`. A zoom gives a part a new size each
    /// frame, never asked for twice: it is drawn from the copy at the ladder's step above it,
    /// scaled a little by SDL, so that a zoom makes one copy a step rather than SDL scaling the
    /// whole source anew every frame.
    static int StepAbove(int size, int source);

    /// Drawn frames after which a copy not drawn in any of them is dropped.
    static constexpr uint64_t kIdleFrames = 90;
    /// A copy this large asked for in one frame only goes once the next frame has not asked for it.
    static constexpr size_t kOneFrameBytes = size_t{256} << 10;
    /// Frames tell sizes asked for once from sizes asked for again, and copies in use. Copies idle
    /// for kIdleFrames go (a still screen draws no frames: its copies stay).
    void BeginFrame();
    /// The copy for `key`, made now on `renderer` when this size was asked for in an earlier frame
    /// and fits the bound; nullptr: draw the source scaled. Making one draws into it; the
    /// renderer's target and clip are put back, and the source's blending and modulation too.
    /// Making one drops, before it is made, the part's other copies (same picture, part and turn)
    /// not drawn in this frame, at a ladder step (StepAbove) or at a size of their own: the sizes
    /// a zoom or a camera's ease passes through replace each other rather than wait kIdleFrames
    /// each (a picture drawn at several sizes at once keeps a copy for each).
    ///
    /// `settle`: when a copy is made: 1, the size asked for in an earlier frame (as above); 0, at
    /// once; more, the size asked for in that many frames in a row, this one the last (a size
    /// that has stopped moving). kNotNow only looks: the copy if there is one, made none.
    SDL_Texture* Get(SDL_Renderer* renderer, const Key& key, int settle = 1);
    static constexpr int kNotNow = 1 << 30;

    /// A copy of `key`'s part with its turn and flip at another size near `key`'s (within a ladder
    /// step either way, the nearest; one at or above the size first), to be drawn scaled while
    /// the copy at `key`'s size is not made yet; nullptr when there is none. It counts as drawn,
    /// unless only looked for (`drawn` false): then the copy made at `key`'s size next in the
    /// frame gives it back, as it does the part's other sizes.
    SDL_Texture* AtHand(const Key& key, bool drawn = true);

    /// Bytes of the copies made in this frame: what making them has cost the frame so far.
    size_t BytesMade() const { return madeBytes_; }

    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t Budget() const { return budget_; }
    /// Bytes the copies' pixels take now, and how many copies there are.
    size_t Bytes() const { return bytes_; }
    size_t Copies() const { return copies_; }
    /// Of those bytes, the copies drawn in the last frame.
    size_t BytesDrawn() const;
    /// The copy for `key` handed over to the caller, who destroys it (a picture that takes its
    /// own step down as itself); nullptr when there is none. The size stays remembered as asked for.
    SDL_Texture* Take(const Key& key);
    /// Drops every copy.
    void Clear();
    /// Drops the copies of the pictures with `serial` (Texture::Serial): a picture replaced (made
    /// again at another size), whose copies would never be asked for again.
    void DropPicture(uint64_t serial);

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Node {
        Key key;
        SDL_Texture* copy = nullptr;  // nullptr: only asked for so far
        size_t bytes = 0;
        uint64_t frame = 0;  // last asked for
        uint64_t first = 0;  // first asked for
        uint64_t since = 0;  // the first of the frames in a row up to `frame` that asked for it
    };
    using Order = std::list<Node>;  // most recently asked for first

    void Drop(Node& n);
    /// The node's copy, no longer counted or held by it (nullptr: none).
    SDL_Texture* Release(Node& n);
    /// Whether `a` and `b` are copies of the same part with the same turn (sizes aside).
    static bool SamePart(const Key& a, const Key& b);
    /// Drops the copies of `made`'s part at other sizes that this frame did not draw.
    void DropOtherSizes(const Node& made);
    /// Frees room for `bytes`, dropping copies not used in this frame; false when it cannot.
    bool MakeRoom(size_t bytes);
    SDL_Texture* Make(SDL_Renderer* renderer, const Key& key);
    /// Reads the upright scaled copy that is the renderer's target into `pixels`, inside a clear
    /// border a pixel wide; false when it cannot.
    static bool ReadBack(SDL_Renderer* renderer, const Key& key, std::vector<uint32_t>& pixels);
    /// Turns those pixels into a new picture of TurnedPlace's size; nullptr when it cannot.
    static SDL_Texture* Turn(SDL_Renderer* renderer, const Key& key, const std::vector<uint32_t>& src);
    /// Fills the `w` x `h` target's pixels outside `inside` with clear ones.
    static bool ClearAround(SDL_Renderer* renderer, int w, int h, const SDL_Rect& inside);

    size_t budget_;
    size_t capacity_;
    size_t bytes_ = 0;
    size_t copies_ = 0;
    size_t madeBytes_ = 0;  // in this frame
    uint64_t frame_ = 1;
    Order order_;
    std::unordered_map<Key, Order::iterator, KeyHash> index_;
};

}  // namespace engine
