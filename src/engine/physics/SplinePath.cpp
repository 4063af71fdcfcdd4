/*
 * Answers position and tangent queries by distance, using a table of sampled lengths in world
 * space. Queries start with Rebuild, which returns early unless dirty_ is set or the transform's
 * version has changed. Locate then maps the distance to a segment and local parameter, and
 * Evaluate computes the point from world_.
 */
#include "engine/physics/SplinePath.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"

ENGINE_REGISTER(engine::SplinePath)

namespace engine {

void SplinePath::Reflect(TypeBuilder<SplinePath>& t) {
    t.Field("points", &SplinePath::points_)
        .Field("closed", &SplinePath::closed_)
        .Field("smooth", &SplinePath::smooth_);
}

void SplinePath::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    dirty_ = true;
}
void SplinePath::SetClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}
void SplinePath::SetSmooth(bool smooth) {
    smooth_ = smooth;
    dirty_ = true;
}

// Four points make three segments when open and four when closed. Fewer than two make none, which
// leaves the length table empty.
int SplinePath::SegmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

Vector3 SplinePath::Evaluate(int segment, float t) const {
    const int n = static_cast<int>(world_.size());
    auto at = [&](int i) {
        // The second modulo handles the index -1 that segment 0 asks for: with four points it
        // becomes 3.
        if (closed_) return world_[static_cast<size_t>(((i % n) + n) % n)];
        return world_[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    Vector3 p1 = at(segment), p2 = at(segment + 1);
    if (!smooth_) return Vector3::Lerp(p1, p2, t);
    // Open ends mirror their neighbour so the curve leaves the end points straight.
    Vector3 p0 = (!closed_ && segment == 0) ? p1 * 2 - p2 : at(segment - 1);
    Vector3 p3 = (!closed_ && segment + 1 == n - 1) ? p2 * 2 - p1 : at(segment + 2);
    float t2 = t * t, t3 = t2 * t;
    // At t = 0 this yields p1 and at t = 1 it yields p2, so the curve passes through the points
    // and segments join without gaps.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

void SplinePath::Rebuild() {
    const Transform& tr = GetTransform();
    uint32_t version = tr.Version();
    if (!dirty_ && version == builtVersion_) return;
    dirty_ = false;
    builtVersion_ = version;
    world_.clear();
    // Points are transformed before measuring, so the object's scale counts in the length.
    for (const Vector3& p : points_) world_.push_back(tr.TransformPoint(p));
    cumulative_.clear();
    length_ = 0;
    const int segments = SegmentCount();
    for (int s = 0; s < segments; ++s) {
        Vector3 prev = Evaluate(s, 0);
        // Adds exactly kSamples entries per segment, which Locate relies on to get the segment
        // from an index. Lengths are sums of straight chords, so a curve measures slightly short.
        for (int i = 1; i <= kSamples; ++i) {
            Vector3 next = Evaluate(s, static_cast<float>(i) / kSamples);
            length_ += Vector3::Distance(prev, next);
            cumulative_.push_back(length_);
            prev = next;
        }
    }
}

float SplinePath::Length() {
    Rebuild();
    return length_;
}

void SplinePath::Locate(float distance, int& segment, float& t) {
    Rebuild();
    segment = 0;
    t = 0;
    if (cumulative_.empty()) return;
    if (closed_ && length_ > 0) distance = math::Repeat(distance, length_);
    distance = std::clamp(distance, 0.f, length_);
    // Finds the first sample that ends at or beyond the distance. On a straight 16-unit segment,
    // distance 2.5 finds index 2, within is 0.5, and t is 2.5 / 16.
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t i = std::min(static_cast<size_t>(it - cumulative_.begin()), cumulative_.size() - 1);
    float end = cumulative_[i];
    float start = i == 0 ? 0.f : cumulative_[i - 1];
    // Coinciding points give samples of zero length, which must not be divided by.
    float within = end > start ? (distance - start) / (end - start) : 0.f;
    segment = static_cast<int>(i / kSamples);
    t = (static_cast<float>(i % kSamples) + within) / kSamples;
}

Vector3 SplinePath::PositionAtDistance(float distance) {
    Rebuild();
    if (world_.empty()) return GetTransform().Position();
    // A single point has no segments to locate, so it is returned directly.
    if (world_.size() == 1) return world_[0];
    int s;
    float t;
    Locate(distance, s, t);
    return Evaluate(s, t);
}

Vector3 SplinePath::TangentAtDistance(float distance) {
    Rebuild();
    if (world_.size() < 2) return {1, 0, 0};
    int s;
    float t;
    Locate(distance, s, t);
    constexpr float h = 1e-3f;
    // Takes the difference of two nearby points, clamped to this segment, so at its ends the
    // estimate is one-sided.
    Vector3 a = Evaluate(s, std::max(0.f, t - h)), b = Evaluate(s, std::min(1.f, t + h));
    Vector3 d = (b - a).Normalized();
    // Where the two points coincide there is no direction, and +X is returned.
    return d.SqrMagnitude() > 0 ? d : Vector3{1, 0, 0};
}

}  // namespace engine
