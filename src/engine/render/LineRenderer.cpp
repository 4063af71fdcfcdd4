/*
 * Turns the stored points into a strip of the width and colour set for the two ends. Draw brings
 * each point to world space, blends width and colour by the distance run so far, and hands the
 * three lists to AddLineStrip. GetBounds uses the same WorldPoint conversion, so both follow the
 * object when the points are local.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineStrip.h"

namespace engine {

ENGINE_REGISTER(LineRenderer)

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .Field("loop", &LineRenderer::loop_)
        .Field("startWidth", &LineRenderer::startWidth_)
        .Field("endWidth", &LineRenderer::endWidth_)
        .Field("startColor", &LineRenderer::startColor_)
        .Field("endColor", &LineRenderer::endColor_);
}

// Writing past the end grows the list: index 5 in a list of 2 makes it 6 long, with default points
// between. A negative index is ignored.
void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0) return;
    if (static_cast<size_t>(i) >= positions_.size()) positions_.resize(static_cast<size_t>(i) + 1);
    positions_[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::WorldPoint(size_t i) const {
    return useWorldSpace_ ? positions_[i] : GetTransform().TransformPoint(positions_[i]);
}

Bounds LineRenderer::GetBounds() const {
    if (positions_.empty()) return Renderer::GetBounds();
    std::vector<Vector3> pts(positions_.size());
    for (size_t i = 0; i < pts.size(); ++i) pts[i] = WorldPoint(i);
    Bounds b = Bounds::Around(pts.data(), static_cast<int>(pts.size()));
    // Half the wider end is added, as the line reaches that far to each side of its points: widths
    // 0.1 and 0.4 add 0.2.
    float grow = std::max(startWidth_, endWidth_) * 0.5f;
    b.extents += Vector3{grow, grow, 0};
    return b;
}

void LineRenderer::Draw(DrawList& list) {
    const size_t n = positions_.size();
    if (n < 2) return;
    // Kept between calls to reuse their memory; each entry up to n is overwritten below.
    thread_local std::vector<Vector2> pts;
    thread_local std::vector<float> widths;
    thread_local std::vector<Color> colors;
    pts.resize(n);
    widths.resize(n);
    colors.resize(n);
    // Width and colour run along the length, as designers draw them.
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector3 w = WorldPoint(i);
        pts[i] = {w.x, w.y};
        if (i > 0) total += Vector2::Distance(pts[i], pts[i - 1]);
    }
    float run = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += Vector2::Distance(pts[i], pts[i - 1]);
        // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1. When all points coincide, the index
        // takes over, which avoids dividing by zero. A loop's closing segment is not in `total`,
        // so it blends from the end values back to the start ones.
        float t = total > 0 ? run / total : static_cast<float>(i) / static_cast<float>(n - 1);
        widths[i] = math::Lerp(startWidth_, endWidth_, t);
        colors[i] = Color::Lerp(startColor_, endColor_, t);
    }
    AddLineStrip(list, Header(DrawSpace::World), pts, widths, colors, loop_);
}

}  // namespace engine
