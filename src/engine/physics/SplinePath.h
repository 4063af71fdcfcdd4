#pragma once
// SplinePath: a path through points given in its object's space, straight between points or a
// smooth curve through them (Catmull-Rom), open or closed. Positions along it are read by
// distance in world units, or by the ratio of distance (0 at the start, 1 at the end).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SplinePath final : public Component {
    ENGINE_TYPE(SplinePath, Component)
public:
    const std::vector<Vector3>& Points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);
    int PointCount() const { return static_cast<int>(points_.size()); }
    bool Closed() const { return closed_; }
    void SetClosed(bool closed);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth);

    /// World length of the path.
    float Length();
    /// World position at a distance from the start (clamped to the path; wraps when closed).
    Vector3 PositionAtDistance(float distance);
    Vector3 PositionAtRatio(float ratio) { return PositionAtDistance(ratio * Length()); }
    /// Unit direction of travel at a distance from the start.
    Vector3 TangentAtDistance(float distance);

    static void Reflect(TypeBuilder<SplinePath>& t);

private:
    void Rebuild();
    /// The segment and its local parameter at a distance.
    void Locate(float distance, int& segment, float& t);
    Vector3 Evaluate(int segment, float t) const;  // world
    int SegmentCount() const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    bool smooth_ = true;
    // Arc-length table over world positions, rebuilt when the points or the transform change.
    std::vector<float> cumulative_;  // length at the end of each sample, per segment
    std::vector<Vector3> world_;
    float length_ = 0;
    uint32_t builtVersion_ = 0;
    bool dirty_ = true;
    static constexpr int kSamples = 16;
};

}  // namespace engine
