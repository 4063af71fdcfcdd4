#include "engine/render/ScaledTextureCache.h"

#include <SDL.h>

namespace engine {

size_t ScaledTextureCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.serial);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>()(k.source));
    mix(static_cast<size_t>(k.srcX) << 32 | static_cast<uint32_t>(k.srcY));
    mix(static_cast<size_t>(k.srcW) << 32 | static_cast<uint32_t>(k.srcH));
    mix(static_cast<size_t>(k.width) << 32 | static_cast<uint32_t>(k.height));
    mix(k.turned);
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

void ScaledTextureCache::Drop(Node& n) {
    if (!n.copy) return;
    SDL_DestroyTexture(n.copy);
    n.copy = nullptr;
    bytes_ -= n.bytes;
    n.bytes = 0;
    --copies_;
}

bool ScaledTextureCache::MakeRoom(size_t bytes) {
    if (bytes > budget_) return false;
    for (auto it = order_.rbegin(); it != order_.rend() && bytes_ + bytes > budget_; ++it)
        if (it->copy && it->frame != frame_) Drop(*it);
    return bytes_ + bytes <= budget_;
}

SDL_Texture* ScaledTextureCache::Get(SDL_Renderer* renderer, const Key& key) {
    if (!renderer || !key.source || key.width <= 0 || key.height <= 0 || key.srcW <= 0 || key.srcH <= 0) return nullptr;
    auto found = index_.find(key);
    if (found == index_.end()) {
        // Only remembered this time. A full table reuses its least recently asked entry.
        if (index_.size() < capacity_) {
            order_.push_front(Node{key, nullptr, 0, frame_});
            index_.emplace(key, order_.begin());
            return nullptr;
        }
        auto victim = std::prev(order_.end());
        while (victim->frame == frame_) {
            if (victim == order_.begin()) return nullptr;  // every entry is in use in this frame
            --victim;
        }
        Drop(*victim);
        auto handle = index_.extract(victim->key);
        handle.key() = key;
        index_.insert(std::move(handle));
        *victim = Node{key, nullptr, 0, frame_};
        order_.splice(order_.begin(), order_, victim);
        return nullptr;
    }
    Order::iterator at = found->second;
    order_.splice(order_.begin(), order_, at);
    Node& n = *at;
    const bool earlierFrame = n.frame != frame_;
    n.frame = frame_;
    if (n.copy || !earlierFrame) return n.copy;
    const size_t bytes = static_cast<size_t>(key.width) * static_cast<size_t>(key.height) * 4;
    if (!MakeRoom(bytes)) return nullptr;
    n.copy = Make(renderer, key);
    if (!n.copy) return nullptr;
    n.bytes = bytes;
    bytes_ += bytes;
    ++copies_;
    return n.copy;
}

SDL_Texture* ScaledTextureCache::Make(SDL_Renderer* renderer, const Key& key) {
    // Upright copies keep the source's pixel format and turned ones are ARGB: then the final blit
    // is the one SDL does after its own scaling, and the pixels come out the same.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (!key.turned && SDL_QueryTexture(key.source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(key.source, &scale);
    SDL_SetTextureScaleMode(copy, scale);  // a turned blit smooths by it
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);

    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(key.source, &blend);
    SDL_GetTextureColorMod(key.source, &r, &g, &b);
    SDL_GetTextureAlphaMod(key.source, &a);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);

    SDL_SetTextureBlendMode(key.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.source, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.source, 255);
    bool drawn = SDL_SetRenderTarget(renderer, copy) == 0;
    if (drawn) {
        SDL_RenderSetClipRect(renderer, nullptr);
        const SDL_Rect part{key.srcX, key.srcY, key.srcW, key.srcH};
        drawn = SDL_RenderCopy(renderer, key.source, &part, nullptr) == 0;
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(key.source, blend);
    SDL_SetTextureColorMod(key.source, r, g, b);
    SDL_SetTextureAlphaMod(key.source, a);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

}  // namespace engine
