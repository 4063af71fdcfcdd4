#pragma once
// RectTransform: the rectangle of a screen widget inside its parent's rectangle. It owns the
// anchors, pivot, anchored position and size delta, and writes the local position the layout
// gives into the object's Transform (whose world maths stays in core):
//
//   size           = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//
// Units are canvas units (reference pixels on a screen canvas). Moving the Transform directly
// (a local move, a re-parent) is honoured: the anchored position follows it. A parent that is not
// a widget counts as an empty rectangle at its origin; the root of a canvas gets the canvas size.
//
// The rectangle and the parent's are cached: a change of anchors, pivot, size or canvas size marks
// the widget and every widget below it stale, a change of the transform chain (a new parent, a
// move) is seen in the transform's version, and a read recomputes only what is stale (it never
// walks up to the root).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
    ENGINE_TYPE(RectTransform, Component)
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    /// Sets the size along one axis, keeping the anchors (the size delta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Width and height together (SetSizeWithCurrentAnchors on both axes).
    void SetSize(Vector2 size);

    /// The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    /// Whether a world point (projected on the widget's plane) lies inside the rectangle.
    bool ContainsWorldPoint(Vector3 world) const;

    /// Brings the Transform and the anchored position in line (done before drawing and hit tests).
    void Sync() const;
    /// The parent's rectangle in the parent's local space.
    Rect ParentRect() const;

    static void Reflect(TypeBuilder<RectTransform>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Canvas;
    /// Marks this rectangle and those of the widgets below it stale.
    void MarkRectStale() const;
    void MarkChildrenStale() const;
    void RefreshRect() const;
    void SetDrivenByCanvas(bool driven);
    Vector2 AnchorReference(const Rect& parent) const;
    void Apply();  // writes the local position from the anchored position
    void ChildrenChanged();
    void SetDrivenSize(Vector2 size);  // canvas root

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 written_{};     // the local x, y last written
    mutable Vector2 writtenRef_{};  // the anchor reference it was written with
    mutable bool synced_ = false;   // false until the designer's values were first applied
    bool drivenByCanvas_ = false;   // a canvas root: the canvas places the Transform
    mutable Rect rect_{};           // GetRect(), while rectValid_
    mutable Rect parentRect_{};     // ParentRect(), while rectValid_
    mutable bool rectValid_ = false;
    mutable uint32_t rectTransformVersion_ = 0;  // the transform's version the cache was made at
    bool RectCurrent() const { return rectValid_ && rectTransformVersion_ == GetTransform().Version(); }
};

}  // namespace engine
