#pragma once
// The frame's draw list: every renderer (sprites, UI, skeletons, particles, lines) appends
// textured triangles with a sorting key; the render system sorts the list once by
// (sorting layer, sorting order, submission) for world and screen alike and hands it to the
// backend (SDL_RenderGeometry, batched) or keeps it for tests (headless).
//
// The sort moves 4-byte keys and indices, never the commands: commands stay in submission order
// and Order() lists them in drawing order. A command is kept in parts: what the submission reads
// for every command (Items(), 40 bytes), its sorting key and source apart, and what few commands
// have (clip, flash, effect) in a side table. Submitted() and Commands() give whole headers back
// (copies, made on request).
//
// Coordinates: DrawSpace::World in world units (the main camera maps them); DrawSpace::Screen in
// reference canvas pixels, 1920x1080 with the origin at the bottom left (the canvas maps them).

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class DrawSpace : uint8_t { World, Screen };

/// What a command does besides drawing its triangles.
enum class DrawEffect : uint8_t {
    None,
    /// Draws the frame drawn so far, blurred, over the command's triangles (their vertex colour
    /// modulates it), then the flash colour over it at the flash amount.
    BlurBackdrop,
};

struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct DrawCommand {
    int sortingLayer = 0;  // index in SortingLayers
    int sortingOrder = 0;
    DrawSpace space = DrawSpace::World;
    const Texture* texture = nullptr;  // nullptr: untextured (solid colour)
    /// Flash/fill: the silhouette drawn over the texture in this colour at this amount,
    /// which gives lerp(texture, colour, amount).
    Color flashColor = Color::White();
    float flashAmount = 0;
    /// Screen-space clip rectangle in reference pixels (rect masks), when hasClip.
    bool hasClip = false;
    Rect clip{};
    /// The size on screen one texel of the texture spans, in units of the command's space (world
    /// units or reference pixels), when the drawer knows it; 0: measured from the vertices.
    float texelSize = 0;
    // Filled by the draw list:
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t firstVertex = 0;  // the command's vertices are [firstVertex, firstVertex + vertexCount)
    uint32_t vertexCount = 0;
    uint32_t sequence = 0;
    /// Who submitted it (for tests): an engine object's instance id, or 0.
    int sourceId = 0;
    DrawEffect effect = DrawEffect::None;
    /// BlurBackdrop: how many times the frame is halved before it is drawn back (1-6).
    int blurSteps = 3;
    float blurOpacity = 1;  // BlurBackdrop: opacity of the blurred copy (the tint is apart)
};

/// What the submission reads of a command, in submission order.
struct DrawItem {
    const Texture* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    float texelSize = 0;
    /// Index + 1 of its clip, flash and effect in DrawList::Rare(), or 0 when it has none.
    uint32_t rare = 0;
    DrawSpace space = DrawSpace::World;
    bool operator==(const DrawItem&) const = default;
};

/// A world-space quad ready to append, with its sorting key and silhouette pass: what a sprite
/// renderer draws, kept by the render system from frame to frame while nothing of it changes.
struct QuadDraw {
    const Texture* texture = nullptr;
    /// Bottom-left, bottom-right, top-right, top-left, in world units.
    Vector2 corners[4];
    Vector2 uvMin, uvMax;  // as for DrawList::AddQuad
    Color color = Color::White();
    float texelSize = 0;
    int sortingLayer = 0, sortingOrder = 0, sourceId = 0;
    Color flashColor = Color::White();
    float flashAmount = 0;
};

/// What few commands have.
struct DrawRare {
    Color flashColor = Color::White();
    float flashAmount = 0;
    bool hasClip = false;
    Rect clip{};
    DrawEffect effect = DrawEffect::None;
    int blurSteps = 3;
    float blurOpacity = 1;
    bool operator==(const DrawRare&) const = default;
};

/// A growing array of trivially copyable elements whose new room is not filled when it grows
/// (what is appended is written once, in place), and that keeps its room when cleared: the draw
/// list's storage, and the render system's scratch arrays.
template <class T>
class AppendBuffer {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    AppendBuffer() = default;
    AppendBuffer(const AppendBuffer& o) { *this = o; }
    AppendBuffer(AppendBuffer&& o) noexcept { Swap(o); }
    AppendBuffer& operator=(const AppendBuffer& o) {
        if (this != &o) {
            size_ = 0;
            if (o.size_) std::memcpy(Grow(o.size_), o.data_, o.size_ * sizeof(T));
        }
        return *this;
    }
    AppendBuffer& operator=(AppendBuffer&& o) noexcept {
        AppendBuffer gone(std::move(*this));
        Swap(o);
        return *this;
    }
    ~AppendBuffer() {
        if (data_) std::allocator<T>().deallocate(data_, room_);
    }

    /// n elements more at the end, for the caller to write.
    T* Grow(size_t n) {
        if (room_ - size_ < n) Reserve(std::max(size_ + n, 2 * room_));
        T* p = data_ + size_;
        size_ += n;
        return p;
    }
    void push_back(const T& v) { *Grow(1) = v; }
    /// Room for n elements in all.
    void Reserve(size_t n) {
        if (n <= room_) return;
        T* more = std::allocator<T>().allocate(n);
        if (size_) std::memcpy(more, data_, size_ * sizeof(T));
        if (data_) std::allocator<T>().deallocate(data_, room_);
        data_ = more;
        room_ = n;
    }
    /// n elements; those added are for the caller to write.
    void Resize(size_t n) {
        Reserve(n);
        size_ = n;
    }
    void clear() { size_ = 0; }
    size_t size() const { return size_; }
    size_t capacity() const { return room_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    operator std::span<const T>() const { return {data_, size_}; }
    void swap(AppendBuffer& o) noexcept { Swap(o); }

private:
    void Swap(AppendBuffer& o) noexcept {
        std::swap(data_, o.data_);
        std::swap(size_, o.size_);
        std::swap(room_, o.room_);
    }
    T* data_ = nullptr;
    size_t size_ = 0, room_ = 0;
};

class DrawList {
public:
    void Clear();
    /// Appends triangles. `indices` index into `vertices` (0-based, local to this call).
    void Add(const DrawCommand& header, std::span<const DrawVertex> vertices, std::span<const int> indices);
    /// Appends a quad given its four corners (bottom-left, bottom-right, top-right, top-left) and
    /// the texture rectangle in 0-1 uv (u0, v0) bottom-left to (u1, v1) top-right.
    void AddQuad(const DrawCommand& header, const Vector2 corners[4], Color color, Vector2 uvMin, Vector2 uvMax);
    /// The same for a quad kept whole (world space): the command it makes is the one the header
    /// form makes of the same values.
    void AddQuad(const QuadDraw& quad);
    /// Orders the commands by (sorting layer, sorting order, submission order).
    void Sort();

    /// The commands in submission order (a copy, made on first request after a change).
    const std::vector<DrawCommand>& Submitted() const;
    /// Indices into Submitted() in drawing order (submission order until sorted).
    std::span<const uint32_t> Order() const { return order_; }
    /// The commands in drawing order (a copy, made on first request after a change).
    const std::vector<DrawCommand>& Commands() const;
    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const int> Indices() const { return indices_; }

    /// What the submission reads of each command, in submission order.
    std::span<const DrawItem> Items() const { return items_; }
    const DrawRare& Rare(const DrawItem& item) const { return rare_[item.rare - 1]; }
    std::span<const DrawRare> Rares() const { return rare_; }
    /// Whether any command has an effect (a blurred backdrop).
    bool HasEffects() const { return effects_ > 0; }

private:
    DrawCommand Header(uint32_t i) const;
    void AddKey(int sortingLayer, int sortingOrder, int sourceId);

    AppendBuffer<DrawItem> items_;
    struct Source {
        int sortingLayer, sortingOrder, sourceId;
    };
    AppendBuffer<Source> sources_;
    std::vector<DrawRare> rare_;
    int effects_ = 0;
    AppendBuffer<DrawVertex> vertices_;
    AppendBuffer<int> indices_;
    // Sort keys by submission: layer in the top byte, order (offset by 2^23) below. A key that
    // does not fit makes the list sort by comparison instead (`wide_`).
    AppendBuffer<uint32_t> keys_;
    bool wide_ = false;
    AppendBuffer<uint32_t> order_;
    AppendBuffer<uint32_t> scratch_;
    mutable std::vector<DrawCommand> submitted_, ordered_;
    mutable bool submittedValid_ = false, orderedValid_ = false;
};

/// Something that draws each frame. Components that draw register with the render system while
/// they are enabled and active.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace engine
