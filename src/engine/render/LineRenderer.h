/*
 * Holds the points and look of a line, which Draw and GetBounds read afresh at each call, so
 * setters may be called in any order and need no update step afterwards.
 */
#pragma once
// LineRenderer: a thick polyline through points (world space, or the object's local space),
// with widths and colours from start to end.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
    ENGINE_TYPE(LineRenderer, Renderer)
public:
    static void Reflect(TypeBuilder<LineRenderer>& t);

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count empties the list. Growing appends default points; shrinking drops the last
    // ones.
    void SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }
    // Throws std::out_of_range outside the list, a negative index included, whereas SetPosition
    // grows the list or ignores the call.
    Vector3 GetPosition(int i) const { return positions_.at(static_cast<size_t>(i)); }
    void SetPosition(int i, Vector3 p);
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    // The reference shows later changes; iterators into it may not survive a call that resizes the
    // list.
    const std::vector<Vector3>& Positions() const { return positions_; }

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    void SetStartWidth(float w) { startWidth_ = w; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    // Expects i to be below PositionCount(): it is not checked.
    Vector3 WorldPoint(size_t i) const;

    std::vector<Vector3> positions_;
    // Switching this does not convert the stored points; the same numbers are just read in the
    // other space.
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_ = Color::White(), endColor_ = Color::White();
};

}  // namespace engine
