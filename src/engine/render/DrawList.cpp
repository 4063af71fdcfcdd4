#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    keys_.clear();
    order_.clear();
    wide_ = false;
    orderedValid_ = false;
}

namespace {
constexpr int kOrderBias = 1 << 23;
}  // namespace

void DrawList::Add(const DrawCommand& header, std::span<const DrawVertex> vertices, std::span<const int> indices) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    const auto first = static_cast<uint32_t>(indices_.size());
    const auto sequence = static_cast<uint32_t>(commands_.size());
    DrawCommand& c = commands_.emplace_back(header);
    c.firstIndex = first;
    c.indexCount = static_cast<uint32_t>(indices.size());
    c.firstVertex = base;
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.sequence = sequence;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.resize(first + indices.size());
    int* out = indices_.data() + first;
    for (size_t i = 0; i < indices.size(); ++i) out[i] = static_cast<int>(base) + indices[i];

    const bool fits = header.sortingLayer >= 0 && header.sortingLayer < 256 && header.sortingOrder >= -kOrderBias &&
                      header.sortingOrder < kOrderBias;
    wide_ = wide_ || !fits;
    keys_.push_back(fits ? static_cast<uint32_t>(header.sortingLayer) << 24 |
                               static_cast<uint32_t>(header.sortingOrder + kOrderBias)
                         : 0);
    order_.push_back(sequence);
    orderedValid_ = false;
}

void DrawList::AddQuad(const DrawCommand& header, const Vector2 corners[4], Color color, Vector2 uvMin,
                       Vector2 uvMax) {
    // Texture v grows downwards in the image, y grows upwards on screen.
    const DrawVertex v[4] = {{corners[0], color, {uvMin.x, uvMax.y}},
                             {corners[1], color, {uvMax.x, uvMax.y}},
                             {corners[2], color, {uvMax.x, uvMin.y}},
                             {corners[3], color, {uvMin.x, uvMin.y}}};
    static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
    Add(header, v, idx);
}

void DrawList::Sort() {
    orderedValid_ = false;
    const size_t n = commands_.size();
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<uint32_t>(i);
    if (n < 2) return;
    if (wide_) {
        // Sequences are unique, so the order is total and a plain sort is stable enough.
        std::sort(order_.begin(), order_.end(), [this](uint32_t ia, uint32_t ib) {
            const DrawCommand& a = commands_[ia];
            const DrawCommand& b = commands_[ib];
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
        differ |= keys_[i] ^ keys_[0];
        sorted = sorted && keys_[i - 1] <= keys_[i];
    }
    if (sorted) return;
    scratch_.resize(n);
    for (int shift = 0; shift < 32; shift += 8) {
        if (((differ >> shift) & 0xFFu) == 0) continue;
        uint32_t count[257] = {};
        for (uint32_t i : order_) ++count[((keys_[i] >> shift) & 0xFFu) + 1];
        for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
        for (uint32_t i : order_) scratch_[count[(keys_[i] >> shift) & 0xFFu]++] = i;
        order_.swap(scratch_);
    }
}

const std::vector<DrawCommand>& DrawList::Commands() const {
    if (!orderedValid_) {
        ordered_.clear();
        ordered_.reserve(commands_.size());
        for (uint32_t i : order_) ordered_.push_back(commands_[i]);
        orderedValid_ = true;
    }
    return ordered_;
}

}  // namespace engine
