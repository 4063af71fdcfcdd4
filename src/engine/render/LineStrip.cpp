/*
 * Builds the triangles of thick lines and adds them to a DrawList. AddLineStrip places two
 * vertices at each point, on either side along the mean of the neighbouring segments' normals,
 * then joins successive pairs with two triangles. AddLine needs no joints and adds a single quad.
 */
#include "engine/render/LineStrip.h"

#include <vector>

namespace engine {

namespace {
// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
}  // namespace

void AddLineStrip(DrawList& list, const DrawCommand& header, std::span<const Vector2> points,
                  std::span<const float> widths, std::span<const Color> colors, bool loop) {
    const size_t n = points.size();
    if (n < 2 || widths.size() < n || colors.size() < n) return;
    thread_local std::vector<DrawVertex> verts;
    thread_local std::vector<int> idx;
    verts.clear();
    idx.clear();
    const size_t count = loop ? n + 1 : n;  // a loop repeats its first point at the end
    auto at = [&](size_t i) { return points[i % n]; };
    // The direction of segment i (from point i to i+1), skipping repeated points.
    auto dir = [&](size_t i) { return (at(i + 1) - at(i)).Normalized(); };
    for (size_t i = 0; i < count; ++i) {
        // A loop's first and last vertex pairs both see the closing segment come in and segment 0
        // go out, so they get the same offset and the seam closes.
        Vector2 dIn = i > 0 ? dir(i - 1) : (loop ? dir(n - 1) : Vector2{});
        Vector2 dOut = i + 1 < count ? dir(i) : (loop ? dir(0) : Vector2{});
        // An open end or a repeated point has no direction on one side and takes the other side's.
        if (dIn.SqrMagnitude() == 0) dIn = dOut;
        if (dOut.SqrMagnitude() == 0) dOut = dIn;
        Vector2 nIn = Perp(dIn), nOut = Perp(dOut);
        Vector2 miter = (nIn + nOut).Normalized();
        float scale = 1;
        if (miter.SqrMagnitude() == 0) {
            miter = nOut;  // a full turn back: square it off
        } else {
            float d = Vector2::Dot(miter, nOut);
            // d is the cosine of half the turn. A right angle gives 0.707 and a scale of 1.41,
            // which keeps the segments at full width; from a turn of 120 degrees (d = 0.5) the
            // scale stays at 2, or the tip would shoot far out.
            scale = d > 0.5f ? 1.f / d : 2.f;  // sharp corners are capped at twice the width
        }
        float half = widths[i % n] * 0.5f * scale;
        Color c = colors[i % n];
        // u goes by point index, not by length: three points get 0, 0.5 and 1 wherever they lie.
        float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
        verts.push_back({at(i) + miter * half, c, {u, 0}});
        verts.push_back({at(i) - miter * half, c, {u, 1}});
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        int a = static_cast<int>(2 * i);
        // Point i owns vertices 2i and 2i + 1, so the first segment uses 0, 1, 3 and 0, 3, 2.
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    if (idx.empty()) return;
    list.Add(header, verts, idx);
}

void AddLine(DrawList& list, const DrawCommand& header, Vector2 a, Vector2 b, float width, Color color) {
    // Half the width to each side: width 4 along the x axis gives n = (0, 2). Equal ends or zero
    // width leave n at zero, and nothing is drawn.
    Vector2 n = Perp((b - a).Normalized()) * (width * 0.5f);
    if (n.SqrMagnitude() == 0) return;
    const Vector2 q[4] = {a - n, b - n, b + n, a + n};
    list.AddQuad(header, q, color, {0, 0}, {1, 1});
}

}  // namespace engine
