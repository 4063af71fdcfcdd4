#pragma once
// A texture known to the renderer: its pixel size and, with a device, the SDL texture and its
// white-silhouette copy (the second pass of flash and fill). Headless, only the size exists.
// Width and Height are the picture's own size (an SVG's width and height, a PNG's pixels); the
// device copy of an SVG may be rasterised at another scale, so texture coordinates are 0-1.

#include <string>

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height, void* native = nullptr, void* silhouette = nullptr)
        : name_(std::move(name)), width_(width), height_(height), native_(native), silhouette_(silhouette) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// SDL_Texture*, or nullptr headless.
    void* Native() const { return native_; }
    /// SDL_Texture* of the same shape in plain white, or nullptr.
    void* Silhouette() const { return silhouette_; }
    void SetNative(void* native, void* silhouette) {
        native_ = native;
        silhouette_ = silhouette;
    }

private:
    std::string name_;
    int width_, height_;
    void* native_;
    void* silhouette_;
};

}  // namespace engine
