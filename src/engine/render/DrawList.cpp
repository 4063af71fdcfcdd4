#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Add(const DrawCommand& header, std::span<const DrawVertex> vertices, std::span<const int> indices) {
    DrawCommand c = header;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    c.sequence = static_cast<uint32_t>(commands_.size());
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    commands_.push_back(c);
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
    std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
}

}  // namespace engine
