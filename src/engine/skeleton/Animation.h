#pragma once
// A named animation of a skeleton: bone rotate/translate/scale timelines, slot attachment and
// slot colour timelines, and event keys. Bone values are offsets from the setup pose (rotation
// and translation added, scale multiplied), so an animation keys only what it moves.
//
// Interpolation between a key and the next is the key's curve: linear, stepped (hold the key's
// value), or a cubic Bezier from (0, 0) to (1, 1) through two control points in 0-1 time.
// Before the first key a timeline holds the first key's value, after the last the last one's.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

enum class CurveType : uint8_t { Linear, Stepped, Bezier };

/// The key times of one timeline with the curve from each key to the next.
class CurveFrames {
public:
    /// `bezier` is {cx1, cy1, cx2, cy2} when type is Bezier, else ignored. Keys must come in
    /// ascending time.
    void Add(float time, CurveType type, const float* bezier = nullptr);
    int Count() const { return static_cast<int>(times_.size()); }
    float Time(int frame) const { return times_[frame]; }
    /// The last key whose time is <= t, or 0 before the first key.
    int Search(float t) const;
    /// How far from key `frame` to key `frame + 1` the value is at time t, after the curve (0-1).
    float Ratio(int frame, float t) const;

private:
    static constexpr int kBezierSamples = 16;
    std::vector<float> times_;
    std::vector<CurveType> types_;
    std::vector<int> bezierStart_;  // into samples_, per key, -1 when not a Bezier
    std::vector<float> samples_;    // x, y pairs of each Bezier, kBezierSamples + 1 points
};

struct RotateTimeline {
    int bone = 0;
    CurveFrames frames;
    std::vector<float> values;  // degrees
    float Evaluate(float t) const;
};

/// Translate (added to the setup position) or scale (multiplies the setup scale).
struct Vector2Timeline {
    int bone = 0;
    CurveFrames frames;
    std::vector<Vector2> values;
    Vector2 Evaluate(float t) const;
};

struct ColorTimeline {
    int slot = 0;
    CurveFrames frames;
    std::vector<Color> values;
    Color Evaluate(float t) const;
};

/// Attachment names by key, always stepped; an empty name clears the slot.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::string> names;
    const std::string& Evaluate(float t) const;
};

struct EventKey {
    float time = 0;
    int event = 0;  // index into SkeletonData::Events()
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    enum Channel : uint8_t { kRotate = 1, kTranslate = 2, kScale = 4 };

    const std::string& Name() const { return name_; }
    /// Position in the skeleton data's animation list.
    int Index() const { return index_; }
    float Duration() const { return duration_; }

    const std::vector<RotateTimeline>& Rotates() const { return rotates_; }
    const std::vector<Vector2Timeline>& Translates() const { return translates_; }
    const std::vector<Vector2Timeline>& Scales() const { return scales_; }
    const std::vector<ColorTimeline>& Colors() const { return colors_; }
    const std::vector<AttachmentTimeline>& Attachments() const { return attachments_; }
    /// Sorted by time (keys at the same time keep the file's order).
    const std::vector<EventKey>& Events() const { return events_; }
    /// Which channels of a bone this animation keys (Channel bits).
    uint8_t BoneChannels(int bone) const { return bone < static_cast<int>(channels_.size()) ? channels_[bone] : 0; }

    /// Moves every keyed bone value toward its pose at `time` by `weight` (1 sets it).
    void ApplyBones(Skeleton& skeleton, float time, float weight) const;
    /// Moves keyed slot colours toward their value at `time` by `weight`.
    void ApplyColors(Skeleton& skeleton, float time, float weight) const;
    /// Sets keyed slot attachments (looked up in the skeleton's skin, then the default skin).
    void ApplyAttachments(Skeleton& skeleton, float time) const;

    /// Calls f(key) for each event key with from < key.time <= to (from <= key.time when
    /// `inclusive`), in time order.
    template <typename F>
    void ForEachEvent(float from, float to, bool inclusive, F&& f) const {
        for (const EventKey& k : events_) {
            if (k.time > to) break;
            if (k.time > from || (inclusive && k.time == from)) f(k);
        }
    }

private:
    friend class SkeletonJson;
    std::string name_;
    int index_ = 0;
    float duration_ = 0;
    std::vector<RotateTimeline> rotates_;
    std::vector<Vector2Timeline> translates_;
    std::vector<Vector2Timeline> scales_;
    std::vector<ColorTimeline> colors_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<EventKey> events_;
    std::vector<uint8_t> channels_;  // per bone
};

}  // namespace engine
