/*
 * Collects a frame's triangles with their sort keys and works out a drawing order without moving
 * the commands. An append adds one entry to the items, sources, keys and order arrays, so the same
 * index finds a command's item, source and key; geometry and rare values go to shared pools that
 * the item points into. A frame runs Clear, then the appends, then Sort, which rewrites order_
 * alone. Submitted and Commands build their copies on request, and the valid flags tell when those
 * are stale.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Room the list has from its first frame on, about twice the busiest screen drawn so far (a town
// or a fight with its panels: some 2,100 commands, 8,500 vertices, 12,700 indices). Grown from
// nothing, the list would reach each new peak in the middle of play, a fight's first burst of
// particles or a panel opening, with a copy of everything drawn so far.
constexpr size_t kStartCommands = 4096;
// A quad takes 4 vertices and 6 indices, so this is room for a list made of quads alone.
constexpr size_t kStartVertices = 4 * kStartCommands;
constexpr size_t kStartIndices = 6 * kStartCommands;
}  // namespace

void DrawList::Clear() {
    // The room of items_ stands for that of the other buffers. Clearing keeps the room, so the
    // reservation happens on the first Clear and is skipped afterwards.
    if (items_.capacity() < kStartCommands) {
        items_.Reserve(kStartCommands);
        sources_.Reserve(kStartCommands);
        keys_.Reserve(kStartCommands);
        order_.Reserve(kStartCommands);
        scratch_.Reserve(kStartCommands);
        rare_.reserve(kStartCommands / 16);
        vertices_.Reserve(kStartVertices);
        indices_.Reserve(kStartIndices);
    }
    items_.clear();
    sources_.clear();
    rare_.clear();
    effects_ = 0;
    vertices_.clear();
    indices_.clear();
    keys_.clear();
    order_.clear();
    wide_ = false;
    submittedValid_ = orderedValid_ = false;
}

namespace {
// Makes a signed order non-negative, so that unsigned keys compare like the orders: -1 becomes
// 8388607, just below the 8388608 of order 0.
constexpr int kOrderBias = 1 << 23;

constexpr DrawRare kNoRare{};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Compares each rare field with its default. A flash colour set at amount 0 counts too, so that
// Header gives back what was submitted.
bool HasRare(const DrawCommand& c) {
    constexpr const DrawRare& none = kNoRare;
    return c.flashAmount != 0 || c.hasClip || c.effect != DrawEffect::None || !(c.flashColor == none.flashColor) ||
           !(c.clip == none.clip) || c.blurSteps != none.blurSteps || c.blurOpacity != none.blurOpacity;
}
}  // namespace

void DrawList::Add(const DrawCommand& header, std::span<const DrawVertex> vertices, std::span<const int> indices) {
    // Both offsets must be read before the buffers grow, while their sizes still mark where this
    // command's data starts.
    const auto base = static_cast<uint32_t>(vertices_.size());
    const auto first = static_cast<uint32_t>(indices_.size());
    uint32_t rare = 0;
    if (HasRare(header)) {
        rare_.push_back({header.flashColor, header.flashAmount, header.hasClip, header.clip, header.effect,
                         header.blurSteps, header.blurOpacity});
        // Taken after the push, the size is the entry's index + 1, which leaves 0 free to mean "no
        // rare values".
        rare = static_cast<uint32_t>(rare_.size());
        if (header.effect != DrawEffect::None) ++effects_;
    }
    *items_.Grow(1) = {header.texture,
                       first,
                       static_cast<uint32_t>(indices.size()),
                       base,
                       static_cast<uint32_t>(vertices.size()),
                       header.texelSize,
                       rare,
                       header.space};
    // An empty span may hold a null pointer, which memcpy does not accept even for zero bytes.
    if (!vertices.empty()) std::memcpy(vertices_.Grow(vertices.size()), vertices.data(), vertices.size_bytes());
    int* out = indices_.Grow(indices.size());
    // Local indices become indices into the whole list: with 8 vertices already stored, 0, 1, 2
    // become 8, 9, 10.
    for (size_t i = 0; i < indices.size(); ++i) out[i] = static_cast<int>(base) + indices[i];
    AddKey(header.sortingLayer, header.sortingOrder, header.sourceId);
}

void DrawList::AddKey(int sortingLayer, int sortingOrder, int sourceId) {
    // Equals the index of the item just appended, as long as both Add forms call AddKey exactly
    // once per item.
    const auto sequence = static_cast<uint32_t>(sources_.size());
    *sources_.Grow(1) = {sortingLayer, sortingOrder, sourceId};
    // The layer needs to fit 8 bits and the biased order 24. Layer 2 with order 5 gives 2 << 24 |
    // 8388613 = 41943045.
    const bool fits =
        sortingLayer >= 0 && sortingLayer < 256 && sortingOrder >= -kOrderBias && sortingOrder < kOrderBias;
    // One key out of range switches the whole list to comparison sorting until Clear; the 0 stored
    // for it is then not used by Sort.
    wide_ = wide_ || !fits;
    *keys_.Grow(1) =
        fits ? static_cast<uint32_t>(sortingLayer) << 24 | static_cast<uint32_t>(sortingOrder + kOrderBias) : 0;
    *order_.Grow(1) = sequence;
    submittedValid_ = orderedValid_ = false;
}

namespace {
// A quad's vertices, corners bottom-left, bottom-right, top-right, top-left. Texture v grows
// downwards in the image, y grows upwards on screen.
void QuadVertices(DrawVertex* v, const Vector2 corners[4], Color color, Vector2 uvMin, Vector2 uvMax) {
    v[0] = {corners[0], color, {uvMin.x, uvMax.y}};
    v[1] = {corners[1], color, {uvMax.x, uvMax.y}};
    v[2] = {corners[2], color, {uvMax.x, uvMin.y}};
    v[3] = {corners[3], color, {uvMin.x, uvMin.y}};
}
}  // namespace

void DrawList::AddQuad(const DrawCommand& header, const Vector2 corners[4], Color color, Vector2 uvMin, Vector2 uvMax) {
    DrawVertex v[4];
    QuadVertices(v, corners, color, uvMin, uvMax);
    Add(header, v, kQuadIndices);
}

void DrawList::AddQuad(const QuadDraw& q) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    const auto first = static_cast<uint32_t>(indices_.size());
    uint32_t rare = 0;
    // A QuadDraw carries no clip or effect, so the flash alone decides whether it needs a rare
    // entry, and effects_ stays as it is.
    if (q.flashAmount != 0 || !(q.flashColor == kNoRare.flashColor)) {
        DrawRare& r = rare_.emplace_back();
        r.flashColor = q.flashColor;
        r.flashAmount = q.flashAmount;
        rare = static_cast<uint32_t>(rare_.size());
    }
    *items_.Grow(1) = {q.texture, first, 6, base, 4, q.texelSize, rare, DrawSpace::World};
    QuadVertices(vertices_.Grow(4), q.corners, q.color, q.uvMin, q.uvMax);
    int* ix = indices_.Grow(6);
    const int b0 = static_cast<int>(base);
    for (int i = 0; i < 6; ++i) ix[i] = b0 + kQuadIndices[i];
    AddKey(q.sortingLayer, q.sortingOrder, q.sourceId);
}

void DrawList::Sort() {
    // The submission-order copy does not depend on order_ and remains valid.
    orderedValid_ = false;
    const size_t n = items_.size();
    order_.Resize(n);
    // Starting from submission order is what makes equal keys keep it, also when the list is
    // sorted again.
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<uint32_t>(i);
    if (n < 2) return;
    if (wide_) {
        // Sequences are unique, so the order is total and a plain sort is stable enough.
        std::sort(order_.begin(), order_.end(), [this](uint32_t ia, uint32_t ib) {
            const Source& a = sources_[ia];
            const Source& b = sources_[ib];
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return ia < ib;
        });
        return;
    }
    // A stable radix sort of the submission order over the key bytes that differ at all: a
    // frame's commands share few layers and orders, so this is usually one pass or none.
    uint32_t differ = 0;
    bool sorted = true;
    for (size_t i = 1; i < n; ++i) {
        // Collects the bits in which some key differs from the first. A byte that stays 0 is the
        // same in all keys, so its pass can be skipped.
        differ |= keys_[i] ^ keys_[0];
        sorted = sorted && keys_[i - 1] <= keys_[i];
    }
    if (sorted) return;
    scratch_.Resize(n);
    // Goes from the lowest byte to the highest; each pass keeps the order of equal bytes, so the
    // layer in the top byte ends up deciding first.
    for (int shift = 0; shift < 32; shift += 8) {
        if (((differ >> shift) & 0xFFu) == 0) continue;
        // Counts sit one slot up, so that the running sum leaves in count[b] the first position
        // for byte b. Bytes 1, 0, 1 give starts 0 for byte 0 and 1 for byte 1.
        uint32_t count[257] = {};
        for (uint32_t i : order_) ++count[((keys_[i] >> shift) & 0xFFu) + 1];
        for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
        for (uint32_t i : order_) scratch_[count[(keys_[i] >> shift) & 0xFFu]++] = i;
        order_.swap(scratch_);
    }
}

DrawCommand DrawList::Header(uint32_t i) const {
    const DrawItem& item = items_[i];
    const Source& source = sources_[i];
    DrawCommand c;
    c.sortingLayer = source.sortingLayer;
    c.sortingOrder = source.sortingOrder;
    c.space = item.space;
    c.texture = item.texture;
    // Without a rare entry the defaults of DrawCommand stand, so they must match those of
    // DrawRare.
    if (item.rare) {
        const DrawRare& r = Rare(item);
        c.flashColor = r.flashColor;
        c.flashAmount = r.flashAmount;
        c.hasClip = r.hasClip;
        c.clip = r.clip;
        c.effect = r.effect;
        c.blurSteps = r.blurSteps;
        c.blurOpacity = r.blurOpacity;
    }
    c.texelSize = item.texelSize;
    c.firstIndex = item.firstIndex;
    c.indexCount = item.indexCount;
    c.firstVertex = item.firstVertex;
    c.vertexCount = item.vertexCount;
    c.sequence = i;
    c.sourceId = source.sourceId;
    return c;
}

const std::vector<DrawCommand>& DrawList::Submitted() const {
    if (!submittedValid_) {
        submitted_.clear();
        submitted_.reserve(items_.size());
        for (uint32_t i = 0; i < items_.size(); ++i) submitted_.push_back(Header(i));
        submittedValid_ = true;
    }
    return submitted_;
}

const std::vector<DrawCommand>& DrawList::Commands() const {
    if (!orderedValid_) {
        ordered_.clear();
        ordered_.reserve(items_.size());
        for (uint32_t i : order_) ordered_.push_back(Header(i));
        orderedValid_ = true;
    }
    return ordered_;
}

}  // namespace engine
