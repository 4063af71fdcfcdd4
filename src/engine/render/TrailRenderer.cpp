/*
 * Keeps a list of timed positions and draws it as a line strip that tapers and fades with age.
 * LateUpdate drops expired points and records new ones, while Draw only reads the list and works
 * out width and colour afresh from each point's age. Both take the time from the world's clock, so
 * ages agree between them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/LineStrip.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer)

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Field("time", &TrailRenderer::time_)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
        .Field("emitting", &TrailRenderer::emitting_)
        .Field("startWidth", &TrailRenderer::startWidth_)
        .Field("endWidth", &TrailRenderer::endWidth_)
        .Field("startColor", &TrailRenderer::startColor_)
        .Field("endColor", &TrailRenderer::endColor_);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail re-enabled elsewhere must not draw a streak from where it was.
    points_.clear();
}

// Points are stored in order of birth, so the scan stops at the first one still young enough. With
// time_ 0.5 at 2.0, points born at 1.4 and 1.5 go and one born at 1.6 stays.
void TrailRenderer::Expire(double now) {
    size_t drop = 0;
    while (drop < points_.size() && now - points_[drop].born >= time_) ++drop;
    if (drop) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void TrailRenderer::LateUpdate() {
    double now = World::Current().GetClock().time;
    // Comes before the emitting test, so a trail that has stopped emitting still runs out.
    Expire(now);
    if (!emitting_) return;
    Vector3 p = GetTransform().Position();
    Vector2 here{p.x, p.y};
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // counts. An empty list takes a point at once, even at rest.
    if (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

Bounds TrailRenderer::GetBounds() const {
    if (points_.empty()) return Renderer::GetBounds();
    std::vector<Vector3> pts;
    for (auto& p : points_) pts.push_back(p.position);
    pts.push_back(GetTransform().Position());
    return Bounds::Around(pts.data(), static_cast<int>(pts.size()));
}

void TrailRenderer::Draw(DrawList& list) {
    // Also keeps the division by time_ below from meeting zero.
    if (points_.empty() || time_ <= 0) return;
    double now = World::Current().GetClock().time;
    // Kept between calls to reuse their memory, hence the clearing before each fill.
    thread_local std::vector<Vector2> pts;
    thread_local std::vector<float> widths;
    thread_local std::vector<Color> colors;
    pts.clear();
    widths.clear();
    colors.clear();
    auto add = [&](Vector2 p, double age) {
        // Age 0.25 of 0.5 seconds gives t 0.5, halfway from start to end.
        float t = math::Clamp01(static_cast<float>(age / time_));
        pts.push_back(p);
        widths.push_back(math::Lerp(startWidth_, endWidth_, t));
        colors.push_back(Color::Lerp(startColor_, endColor_, t));
    };
    for (auto& p : points_) add(p.position, now - p.born);
    // The head follows the object between recorded points while it emits.
    if (emitting_) {
        Vector3 head = GetTransform().Position();
        // pts has at least one point here, as an empty trail returned above. A head almost on the
        // last point is left out, which avoids a segment of nearly no length.
        if (Vector2::Distance(pts.back(), {head.x, head.y}) > 1e-4f) add({head.x, head.y}, 0);
    }
    AddLineStrip(list, Header(DrawSpace::World), pts, widths, colors, false);
}

}  // namespace engine
