#include "engine/render/ScaledTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/TurnedLayer.h"

namespace engine {

size_t ScaledTextureCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.serial);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>()(k.source));
    mix(static_cast<size_t>(k.srcX) << 32 | static_cast<uint32_t>(k.srcY));
    mix(static_cast<size_t>(k.srcW) << 32 | static_cast<uint32_t>(k.srcH));
    mix(static_cast<size_t>(k.width) << 32 | static_cast<uint32_t>(k.height));
    mix(k.turned);
    mix(std::hash<double>()(k.angle) ^ static_cast<size_t>(k.flip) << 1 ^ static_cast<size_t>(k.turnedAlready));
    return h;
}

ScaledTextureCache::ScaledTextureCache(size_t byteBudget, size_t entries)
    : budget_(byteBudget), capacity_(entries > 0 ? entries : 1) {
    index_.reserve(capacity_);
}

ScaledTextureCache::~ScaledTextureCache() { Clear(); }

void ScaledTextureCache::Clear() {
    for (Node& n : order_) Drop(n);
    order_.clear();
    index_.clear();
}

void ScaledTextureCache::DropPicture(uint64_t serial) {
    for (Node& n : order_)
        if (n.key.serial == serial) Drop(n);
}

SDL_Texture* ScaledTextureCache::Release(Node& n) {
    SDL_Texture* copy = n.copy;
    if (!copy) return nullptr;
    n.copy = nullptr;
    bytes_ -= n.bytes;
    n.bytes = 0;
    --copies_;
    return copy;
}

SDL_Texture* ScaledTextureCache::Take(const Key& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : Release(*found->second);
}

void ScaledTextureCache::Drop(Node& n) {
    if (SDL_Texture* copy = Release(n)) SDL_DestroyTexture(copy);
}

void ScaledTextureCache::BeginFrame() {
    ++frame_;
    madeBytes_ = 0;
    // A large copy asked for in one frame only, and not in the one after (a turn that moves each
    // frame: a card fanning out), goes now: kept for kIdleFrames, such copies filled the bound
    // (some 27 MB of cards at angles long passed in the camp). Small ones stay: a figure's limbs
    // come back to the angles of their last beat. Most recently asked first, the copies of the
    // frame before last come right after the last frame's.
    for (Node& n : order_) {
        if (n.frame + 1 == frame_) continue;
        if (n.frame + 2 != frame_) break;
        if (n.first == n.frame && n.bytes >= kOneFrameBytes) Drop(n);
    }
    // Most recently asked first: the idle ones are at the back. Once in a while, so that the
    // entries dropped (which stay at the back, remembered) are not walked every frame.
    if (frame_ % 16 != 0 || frame_ <= kIdleFrames) return;
    for (auto it = order_.rbegin(); it != order_.rend() && it->frame + kIdleFrames < frame_; ++it) Drop(*it);
}

size_t ScaledTextureCache::BytesDrawn() const {
    size_t bytes = 0;
    for (const Node& n : order_) {
        if (n.frame != frame_) break;
        bytes += n.bytes;
    }
    return bytes;
}

bool ScaledTextureCache::MakeRoom(size_t bytes) {
    if (bytes > budget_) return false;
    // Only copies that the last frame did not draw either make way: a frame that asks for more
    // than the bound holds would otherwise drop, early in each frame, the copies its later
    // draws need, and make them again the next (copies remade frame after frame, few reused).
    for (auto it = order_.rbegin(); it != order_.rend() && bytes_ + bytes > budget_; ++it)
        if (it->copy && it->frame + 1 < frame_) Drop(*it);
    return bytes_ + bytes <= budget_;
}

bool ScaledTextureCache::SamePart(const Key& a, const Key& b) {
    return a.serial == b.serial && a.source == b.source && a.srcX == b.srcX && a.srcY == b.srcY &&
           a.srcW == b.srcW && a.srcH == b.srcH && a.turned == b.turned &&
           a.turnedAlready == b.turnedAlready && a.angle == b.angle && a.flip == b.flip;
}

void ScaledTextureCache::DropOtherSizes(const Node& made) {
    for (Node& n : order_)
        if (n.copy && &n != &made && n.frame != frame_ && SamePart(n.key, made.key)) Drop(n);
}

SDL_Texture* ScaledTextureCache::AtHand(const Key& key, bool drawn) {
    if (key.width <= 0 || key.height <= 0) return nullptr;
    // Within a ladder step of the size either way: a copy at hand is drawn scaled by its nearest
    // texels, as a step's copy is, for the few frames until the one at the size is made.
    constexpr double kStep = 1.0905077326652577;  // an eighth of an octave
    Order::iterator best = order_.end();
    double bestOff = 0;
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        const Key& k = it->key;
        if (!it->copy || (k.width == key.width && k.height == key.height) || !SamePart(k, key)) continue;
        const double rw = static_cast<double>(k.width) / key.width,
                     rh = static_cast<double>(k.height) / key.height;
        if (rw > kStep || rw < 1 / kStep || rh > kStep || rh < 1 / kStep) continue;
        // Larger copies first (drawn smaller they drop texels, never blow them up), then the nearest.
        const double ratio = std::min(rw, rh), off = ratio >= 1 ? std::max(rw, rh) - 1 : 2 - ratio;
        if (best == order_.end() || off < bestOff) best = it, bestOff = off;
    }
    if (best == order_.end()) return nullptr;
    if (drawn) {
        best->frame = frame_;
        order_.splice(order_.begin(), order_, best);
    }
    return best->copy;
}

SDL_Texture* ScaledTextureCache::Get(SDL_Renderer* renderer, const Key& key, int settle) {
    if (!renderer || !key.source || key.width <= 0 || key.height <= 0 || key.srcW <= 0 || key.srcH <= 0) return nullptr;
    auto found = index_.find(key);
    Order::iterator at;
    if (found != index_.end()) {
        at = found->second;
        order_.splice(order_.begin(), order_, at);
        if (at->frame != frame_) {
            if (at->frame + 1 < frame_) at->since = frame_;
            at->frame = frame_;
        }
    } else {
        // Remembered from now on. A full table reuses its least recently asked entry.
        if (index_.size() < capacity_) {
            order_.push_front(Node{key, nullptr, 0, frame_, frame_, frame_});
            index_.emplace(key, order_.begin());
        } else {
            auto victim = std::prev(order_.end());
            while (victim->frame == frame_) {
                if (victim == order_.begin()) return nullptr;  // every entry is in use in this frame
                --victim;
            }
            Drop(*victim);
            auto handle = index_.extract(victim->key);
            handle.key() = key;
            index_.insert(std::move(handle));
            *victim = Node{key, nullptr, 0, frame_, frame_, frame_};
            order_.splice(order_.begin(), order_, victim);
        }
        at = order_.begin();
    }
    Node& n = *at;
    if (n.copy) return n.copy;
    // Made now: at once, once the size came back, or once it has held `settle` frames in a row.
    const bool now =
        settle == 0 || (settle == 1 && n.first != frame_) ||
        (settle > 1 && settle < kNotNow && frame_ + 1 - n.since >= static_cast<uint64_t>(settle));
    if (!now) return nullptr;
    const Place made = key.turnedAlready ? TurnedPlace(0, 0, key.width, key.height, key.angle)
                                         : Place{0, 0, key.width, key.height};
    const size_t bytes = static_cast<size_t>(made.width) * static_cast<size_t>(made.height) * 4;
    if (!MakeRoom(bytes)) return nullptr;
    // The part's other sizes go before this one is made, not after: a backdrop's copy and the one
    // replacing it as a camera's ease passes are never held at once.
    DropOtherSizes(n);
    n.copy = Make(renderer, key);
    if (!n.copy) return nullptr;
    n.bytes = bytes;
    bytes_ += bytes;
    madeBytes_ += bytes;
    ++copies_;
    return n.copy;
}

SDL_Texture* ScaledTextureCache::Make(SDL_Renderer* renderer, const Key& key) {
    // Upright copies keep the source's pixel format and turned ones are ARGB: then the final blit
    // is the one SDL does after its own scaling, and the pixels come out the same.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (!key.turned && SDL_QueryTexture(key.source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // A mirrored copy that is not turned (a stage's mirrored backdrop) is the scaled part inside
    // the turned copy's clear border, its rows reversed where it stands: one block of its size.
    const bool mirrorOnly = key.turnedAlready && key.angle == 0 && key.flip != 0;
    const Place place = mirrorOnly ? TurnedPlace(0, 0, key.width, key.height, 0) : Place{0, 0, key.width, key.height};
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, place.width, place.height);
    if (!copy) return nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(key.source, &scale);
    SDL_SetTextureScaleMode(copy, scale);  // a turned blit smooths by it
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);

    // A turned copy: the part scaled into `copy`, read back (inside a clear border), and turned
    // into a picture of its own. The scaled copy goes before the turned one is made, and the pass
    // writes straight into the turned picture's pixels: at most two blocks of the copy's size at
    // once (a mirrored backdrop of some 5 MB took four in one frame).
    const bool turnedApart = key.turnedAlready && !mirrorOnly;
    std::vector<uint32_t> read;
    const SDL_Rect part{key.srcX, key.srcY, key.srcW, key.srcH};
    const SDL_Rect inBorder{-place.x, -place.y, key.width, key.height};
    const bool drawn = DrawPlain(renderer, key.source, part, copy, mirrorOnly ? &inBorder : nullptr, [&] {
        // (while the copy is the target)
        if (mirrorOnly)
            return ClearAround(renderer, place.width, place.height, inBorder) &&
                   MirrorInPlace(renderer, copy, place.width, place.height, key.flip);
        return !turnedApart || ReadBack(renderer, key, read);
    });
    if (!drawn || turnedApart) SDL_DestroyTexture(copy);
    if (!drawn) return nullptr;
    return turnedApart ? Turn(renderer, key, read) : copy;
}

ScaledTextureCache::Look ScaledTextureCache::Look::Of(SDL_Texture* picture) {
    Look look;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture, &blend);
    look.blend = blend;
    SDL_GetTextureColorMod(picture, &look.r, &look.g, &look.b);
    SDL_GetTextureAlphaMod(picture, &look.a);
    return look;
}

void ScaledTextureCache::Look::ApplyTo(SDL_Texture* picture) const {
    SDL_SetTextureBlendMode(picture, static_cast<SDL_BlendMode>(blend));
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
}

bool ScaledTextureCache::DrawPlain(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& part,
                                   SDL_Texture* into, const SDL_Rect* at,
                                   const std::function<bool()>& whileInto, bool tinted) {
    const Look look = Look::Of(source);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);

    (tinted ? Look{SDL_BLENDMODE_NONE, look.r, look.g, look.b, look.a} : Look{SDL_BLENDMODE_NONE})
        .ApplyTo(source);
    bool drawn = SDL_SetRenderTarget(renderer, into) == 0;
    if (drawn) {
        SDL_RenderSetClipRect(renderer, nullptr);
        drawn = SDL_RenderCopy(renderer, source, &part, at) == 0;
    }
    if (drawn && whileInto) drawn = whileInto();
    SDL_SetRenderTarget(renderer, target);  // (draws what was queued, at the scale mode set)
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    look.ApplyTo(source);
    return drawn;
}

ScaledTextureCache::Place ScaledTextureCache::TurnedPlace(int x, int y, int width, int height, double angle) {
    const double a = angle * 3.14159265358979323846 / 180, c = std::fabs(std::cos(a)),
                 s = std::fabs(std::sin(a));
    // As many whole pixels either side as the part has, so that the centre stays where the part's was.
    Place p;
    p.width = 2 * static_cast<int>(std::ceil((width * c + height * s) / 2 - 1e-6)) + 2 + (width & 1);
    p.height = 2 * static_cast<int>(std::ceil((width * s + height * c) / 2 - 1e-6)) + 2 + (height & 1);
    p.x = x + (width - p.width) / 2;
    p.y = y + (height - p.height) / 2;
    return p;
}

bool ScaledTextureCache::VisiblePart(const Place& src, const Place& dst, const Place& bounds, Place& partSrc,
                                     Place& partDst) {
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return false;
    // Along one axis: the texels [t0, t1) of the part's [s, s + n) that cover the pixels of
    // [d, d + m) inside [b, b + k), and the pixels they go to.
    auto axis = [](int s, int n, int d, int m, int b, int k, int& t0, int& t1, int& p0, int& p1) {
        const int v0 = std::max(d, b), v1 = std::min(d + m, b + k);
        if (v0 >= v1) return false;
        const double perPixel = static_cast<double>(n) / m;
        t0 = std::max(s, static_cast<int>(std::floor(s + (v0 - d) * perPixel)) - 1);
        t1 = std::min(s + n, static_cast<int>(std::ceil(s + (v1 - d) * perPixel)) + 1);
        p0 = d + static_cast<int>(std::lround((t0 - s) / perPixel));
        p1 = d + static_cast<int>(std::lround((t1 - s) / perPixel));
        return p1 > p0 && t1 > t0;
    };
    int x0, x1, y0, y1, px0, px1, py0, py1;
    if (!axis(src.x, src.width, dst.x, dst.width, bounds.x, bounds.width, x0, x1, px0, px1) ||
        !axis(src.y, src.height, dst.y, dst.height, bounds.y, bounds.height, y0, y1, py0, py1))
        return false;
    partSrc = {x0, y0, x1 - x0, y1 - y0};
    partDst = {px0, py0, px1 - px0, py1 - py0};
    return true;
}

int ScaledTextureCache::StepAbove(int size, int source) {
    if (size <= 0 || source <= 0) return size;
    constexpr double kSteps = 8;  // an octave's
    // A step is the whole pixels at or above its scale: a size on a step is its own step.
    auto step = [&](double k) { return static_cast<int>(std::ceil(source * std::exp2(k / kSteps) - 1e-6)); };
    double k = std::ceil(kSteps * std::log2(static_cast<double>(size) / source) - 1e-9);
    if (step(k - 1) >= size) --k;
    return std::max(size, step(k));
}

bool ScaledTextureCache::ReadBack(SDL_Renderer* renderer, const Key& key, std::vector<uint32_t>& pixels) {
    const int pitch = key.width + 2;
    // The part read back inside a clear border: samples beyond it fade to clear, as its edges do.
    pixels.assign(static_cast<size_t>(pitch) * (key.height + 2), 0);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data() + pitch + 1,
                                pitch * 4) == 0;
}

bool ScaledTextureCache::ClearAround(SDL_Renderer* renderer, int w, int h, const SDL_Rect& inside) {
    const SDL_Rect border[4] = {{0, 0, w, inside.y},
                                {0, inside.y + inside.h, w, h - inside.y - inside.h},
                                {0, inside.y, inside.x, inside.h},
                                {inside.x + inside.w, inside.y, w - inside.x - inside.w, inside.h}};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    bool cleared = true;
    for (const SDL_Rect& r : border)
        if (r.w > 0 && r.h > 0) cleared = SDL_RenderFillRect(renderer, &r) == 0 && cleared;
    SDL_SetRenderDrawBlendMode(renderer, blend);
    return cleared;
}

bool ScaledTextureCache::MirrorInPlace(SDL_Renderer* renderer, SDL_Texture* copy, int w, int h, int flip,
                                       int bandRows) {
    const bool across = flip & SDL_FLIP_HORIZONTAL, upDown = flip & SDL_FLIP_VERTICAL;
    std::vector<uint32_t> top, bottom;
    auto read = [&](int y, int rows, std::vector<uint32_t>& into) {
        into.resize(static_cast<size_t>(w) * rows);
        const SDL_Rect r{0, y, w, rows};
        return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, into.data(), w * 4) == 0;
    };
    auto write = [&](int y, int rows, const std::vector<uint32_t>& from) {
        const SDL_Rect r{0, y, w, rows};
        return SDL_UpdateTexture(copy, &r, from.data(), w * 4) == 0;
    };
    // The band's rows each reversed, and their order too when the flip is upside down.
    auto mirror = [&](std::vector<uint32_t>& rows, int n) {
        if (across)
            for (int i = 0; i < n; ++i) std::reverse(rows.begin() + i * w, rows.begin() + (i + 1) * w);
        if (upDown)
            for (int i = 0; i < n / 2; ++i)
                std::swap_ranges(rows.begin() + i * w, rows.begin() + (i + 1) * w, rows.begin() + (n - 1 - i) * w);
    };
    if (!upDown) {
        for (int y = 0; y < h; y += bandRows) {
            const int n = std::min(bandRows, h - y);
            if (!read(y, n, top)) return false;
            mirror(top, n);
            if (!write(y, n, top)) return false;
        }
        return true;
    }
    // Upside down: a band from the top trades places with its twin from the bottom; the rows
    // left in the middle turn over as one band.
    for (int y = 0;; y += bandRows) {
        const int rest = h - 2 * y;
        if (rest <= 0) return true;
        if (rest <= 2 * bandRows) {
            if (!read(y, rest, top)) return false;
            mirror(top, rest);
            return write(y, rest, top);
        }
        const int twin = h - y - bandRows;
        if (!read(y, bandRows, top) || !read(twin, bandRows, bottom)) return false;
        mirror(top, bandRows);
        mirror(bottom, bandRows);
        if (!write(twin, bandRows, top) || !write(y, bandRows, bottom)) return false;
    }
}

SDL_Texture* ScaledTextureCache::Turn(SDL_Renderer* renderer, const Key& key,
                                      const std::vector<uint32_t>& src) {
    const int w = key.width, h = key.height, pitch = w + 2;
    const Place place = TurnedPlace(0, 0, w, h, key.angle);
    const int tw = place.width, th = place.height;
    // A pixel's centre, from the copy's centre, turned back by the angle (y down: clockwise),
    // mirrored as the flip asks, lands at the part's centre (the border's texel 1 is the part's 0).
    const double a = key.angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const double fx = (key.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1, fy = (key.flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    PixelMap map;
    map.ux = fx * c, map.uy = fx * s;
    map.vx = -fy * s, map.vy = fy * c;
    const double cx = tw / 2.0, cy = th / 2.0;
    map.u0 = fx * (-c * cx - s * cy) + w / 2.0 + 1;
    map.v0 = fy * (s * cx - c * cy) + h / 2.0 + 1;
    // Streaming: on this renderer its pixels are the picture's own, written in place.
    SDL_Texture* turned =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
    if (!turned) return nullptr;
    void* out = nullptr;
    int outPitch = 0;
    if (SDL_LockTexture(turned, nullptr, &out, &outPitch) != 0) {
        SDL_DestroyTexture(turned);
        return nullptr;
    }
    TurnPixels(src.data(), pitch, h + 2, pitch, static_cast<uint32_t*>(out), tw, th, outPitch / 4, map);
    SDL_UnlockTexture(turned);
    SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
    return turned;
}

}  // namespace engine
