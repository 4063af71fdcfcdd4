#pragma once
// A texture known to the renderer: its pixel size and, with a device, the SDL texture and its
// white-silhouette copy (the second pass of flash and fill). Headless, only the size exists.
// Width and Height are the picture's own size (an SVG's width and height, a PNG's pixels); the
// device copy of an SVG may be rasterised at another scale, so texture coordinates are 0-1.

#include <cstdint>
#include <string>

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height, void* native = nullptr, void* silhouette = nullptr)
        : name_(std::move(name)), width_(width), height_(height), native_(native), silhouette_(silhouette),
          serial_(NextSerial()) {}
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
    void SetNative(void* native, void* silhouette, bool opaque = false) {
        native_ = native;
        silhouette_ = silhouette;
        opaque_ = opaque;
        serial_ = NextSerial();
    }
    /// A picture made in code and drawn anew at another size (a text whose words changed): its
    /// new size, and a new serial. Its device pictures come through RenderSystem::UpdateTexture.
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        serial_ = NextSerial();
    }
    /// No texel of the device picture lets anything through: where nothing fades it, it is drawn
    /// without blending.
    bool Opaque() const { return opaque_; }
    /// Tells these device pictures apart from every other ever made in this run: it changes
    /// whenever they are replaced (what is kept from a picture, e.g. a scaled copy, is keyed by it).
    uint64_t Serial() const { return serial_; }

private:
    std::string name_;
    int width_, height_;
    void* native_;
    void* silhouette_;
    bool opaque_ = false;
    uint64_t serial_;

    static uint64_t NextSerial();
};

}  // namespace engine
