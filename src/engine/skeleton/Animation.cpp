/*
 * Turns keyed timelines into values and lays them onto a skeleton's bones and slots. A timeline's
 * Evaluate finds the key before the time, asks CurveFrames::Ratio how far the curve has got and
 * blends the two neighbouring values. The Apply methods write only what is keyed, so resetting the
 * pose beforehand and ordering the animations is left to the caller. Evaluating needs at least one
 * key, and as many values as key times.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Blend.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// Appends one element to times_, types_ and bezierStart_ alike, so that one key index fits all
// three. The Bezier's points are worked out here once, and Ratio later only searches them. A
// Bezier without control points is kept as Linear, which spares Ratio a start index of -1.
void CurveFrames::Add(float time, CurveType type, const float* bezier) {
    times_.push_back(time);
    types_.push_back(type);
    if (type != CurveType::Bezier || !bezier) {
        if (type == CurveType::Bezier) types_.back() = CurveType::Linear;
        bezierStart_.push_back(-1);
        return;
    }
    // Sample the curve P0 = (0, 0), P1, P2, P3 = (1, 1). Control x values are kept in 0-1 so
    // that x grows with the curve parameter and each time maps to one value.
    const float cx1 = math::Clamp01(bezier[0]), cy1 = bezier[1];
    const float cx2 = math::Clamp01(bezier[2]), cy2 = bezier[3];
    // Taken before the points are pushed. Each Bezier adds 17 pairs, or 34 floats, so a timeline's
    // second Bezier starts at 34.
    bezierStart_.push_back(static_cast<int>(samples_.size()));
    for (int i = 0; i <= kBezierSamples; ++i) {
        float s = static_cast<float>(i) / kBezierSamples, u = 1 - s;
        float bx = 3 * u * u * s * cx1 + 3 * u * s * s * cx2 + s * s * s;
        float by = 3 * u * u * s * cy1 + 3 * u * s * s * cy2 + s * s * s;
        samples_.push_back(bx);
        samples_.push_back(by);
    }
}

int CurveFrames::Search(float t) const {
    // The last key with time <= t.
    auto it = std::upper_bound(times_.begin(), times_.end(), t);
    return it == times_.begin() ? 0 : static_cast<int>(it - times_.begin()) - 1;
}

float CurveFrames::Ratio(int frame, float t) const {
    const float t0 = times_[frame], t1 = times_[frame + 1];
    // Two keys at the same time leave no span to divide by, so the later one counts as reached.
    if (t1 <= t0) return 1;
    float x = math::Clamp01((t - t0) / (t1 - t0));
    switch (types_[frame]) {
        case CurveType::Stepped: return 0;
        case CurveType::Linear: return x;
        case CurveType::Bezier: break;
    }
    const float* s = samples_.data() + bezierStart_[frame];
    for (int i = 1; i <= kBezierSamples; ++i) {
        float x1 = s[2 * i];
        if (x <= x1) {
            float x0 = s[2 * i - 2], y0 = s[2 * i - 1], y1 = s[2 * i + 1];
            // A straight line between the two samples around x: from (0.2, 0.1) to (0.3, 0.3), x =
            // 0.25 gives 0.2. Samples sharing one x take the later y.
            return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
        }
    }
    return 1;
}

namespace {
// Evaluates a keyed value: hold before the first and after the last key, curve in between.
template <typename V, typename L>
V EvaluateFrames(const CurveFrames& frames, const std::vector<V>& values, float t, L lerp) {
    const int n = frames.Count();
    if (n == 1 || t <= frames.Time(0)) return values.front();
    if (t >= frames.Time(n - 1)) return values.back();
    // Past both returns t lies before the last key, so key f + 1 exists.
    int f = frames.Search(t);
    return lerp(values[f], values[f + 1], frames.Ratio(f, t));
}
}  // namespace

float RotateTimeline::Evaluate(float t) const {
    return EvaluateFrames(frames, values, t, [](float a, float b, float r) { return a + (b - a) * r; });
}

Vector2 Vector2Timeline::Evaluate(float t) const {
    return EvaluateFrames(frames, values, t, [](Vector2 a, Vector2 b, float r) { return Vector2::Lerp(a, b, r); });
}

Color ColorTimeline::Evaluate(float t) const {
    return EvaluateFrames(frames, values, t, [](Color a, Color b, float r) { return Color::Lerp(a, b, r); });
}

const std::string& AttachmentTimeline::Evaluate(float t) const {
    auto it = std::upper_bound(times.begin(), times.end(), t);
    size_t i = it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
    return names[i];
}

using blend::Toward;
using blend::TowardAngle;

void Animation::ApplyBones(Skeleton& skeleton, float time, float weight) const {
    if (weight <= 0) return;
    auto& bones = skeleton.Bones();
    for (const RotateTimeline& tl : rotates_) {
        Bone& b = bones[tl.bone];
        // A setup rotation of 30 with a key value of 20 aims at 50, whatever the bone's rotation
        // is now.
        b.rotation = TowardAngle(b.rotation, b.Data().rotation + tl.Evaluate(time), weight);
    }
    for (const Vector2Timeline& tl : translates_) {
        Bone& b = bones[tl.bone];
        Vector2 v = tl.Evaluate(time);
        b.x = Toward(b.x, b.Data().x + v.x, weight);
        b.y = Toward(b.y, b.Data().y + v.y, weight);
    }
    for (const Vector2Timeline& tl : scales_) {
        Bone& b = bones[tl.bone];
        Vector2 v = tl.Evaluate(time);
        b.scaleX = Toward(b.scaleX, b.Data().scaleX * v.x, weight);
        b.scaleY = Toward(b.scaleY, b.Data().scaleY * v.y, weight);
    }
}

void Animation::ApplyColors(Skeleton& skeleton, float time, float weight) const {
    if (weight <= 0) return;
    auto& slots = skeleton.Slots();
    for (const ColorTimeline& tl : colors_) {
        Slot& s = slots[tl.slot];
        Color c = tl.Evaluate(time);
        // The keyed colour is the target itself, not an offset from the setup colour.
        s.color = weight >= 1 ? c : Color::Lerp(s.color, c, weight);
    }
}

void Animation::ApplyAttachments(Skeleton& skeleton, float time) const {
    auto& slots = skeleton.Slots();
    for (const AttachmentTimeline& tl : attachments_) {
        const std::string& name = tl.Evaluate(time);
        slots[tl.slot].SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(tl.slot, name));
    }
}

}  // namespace engine
