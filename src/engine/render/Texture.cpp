/*
 * Hands out texture serials and destroys the SDL textures a Texture owns.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

uint64_t Texture::NextSerial() {
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough: only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Texture::~Texture() {
    // Both pointers may name one texture, which must be destroyed once.
    if (silhouette_ && silhouette_ != native_) SDL_DestroyTexture(static_cast<SDL_Texture*>(silhouette_));
    if (native_) SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
}

}  // namespace engine
