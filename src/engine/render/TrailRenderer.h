#pragma once
// TrailRenderer: a ribbon behind a moving object. While emitting, it records the object's
// position every `minVertexDistance` of movement; each point fades out over `time` seconds (game
// time). Width and colour run from start (at the object) to end (the oldest point).

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
    ENGINE_TYPE(TrailRenderer, Renderer)
public:
    static void Reflect(TypeBuilder<TrailRenderer>& t);

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    bool Emitting() const { return emitting_; }
    /// While off, the recorded points keep fading but no new ones are added.
    void SetEmitting(bool e) { emitting_ = e; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    /// Forgets every recorded point.
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector2 position;
        double born;
    };
    void Expire(double now);

    float time_ = 0.5f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 0.2f, endWidth_ = 0.f;
    Color startColor_ = Color::White(), endColor_ = Color::White().WithAlpha(0);
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
