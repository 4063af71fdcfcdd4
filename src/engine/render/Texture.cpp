#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::~Texture() {
    if (silhouette_) SDL_DestroyTexture(static_cast<SDL_Texture*>(silhouette_));
    if (native_) SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
}

}  // namespace engine
