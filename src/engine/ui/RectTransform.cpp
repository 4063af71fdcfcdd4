/*
 * Works out a widget's rectangle from its parent's and keeps the anchored position and the
 * Transform's local position in agreement. Rectangles are cached and filled on read, each refresh
 * pulling the parent's rectangle through GetRect. Setters that change the shape first take in a
 * move made on the Transform, then change their value, mark the cache stale, write the position
 * with Apply and carry the change down with ChildrenChanged. A rectangle driven by a canvas takes
 * no parent rectangle and never writes its Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    // These setters store the raw value and clear synced_, so the next Sync writes the position
    // from the stored fields instead of reading the Transform as an outside move. The fields can
    // therefore arrive in any order.
    t.Property<Vector2>("anchorMin", [](const RectTransform& r) { return r.anchorMin_; },
                        [](RectTransform& r, Vector2 v) { r.anchorMin_ = v; r.synced_ = false; r.MarkRectStale(); })
        .Property<Vector2>("anchorMax", [](const RectTransform& r) { return r.anchorMax_; },
                           [](RectTransform& r, Vector2 v) { r.anchorMax_ = v; r.synced_ = false; r.MarkRectStale(); })
        .Property<Vector2>("pivot", [](const RectTransform& r) { return r.pivot_; },
                           [](RectTransform& r, Vector2 v) { r.pivot_ = v; r.synced_ = false; r.MarkRectStale(); })
        .Property<Vector2>("anchoredPosition", [](const RectTransform& r) { return r.AnchoredPosition(); },
                           [](RectTransform& r, Vector2 v) {
                               r.anchoredPosition_ = v;
                               r.synced_ = false;
                           })
        .Property<Vector2>("sizeDelta", [](const RectTransform& r) { return r.sizeDelta_; },
                           [](RectTransform& r, Vector2 v) { r.sizeDelta_ = v; r.synced_ = false; r.MarkRectStale(); });
}

void RectTransform::Awake() {
    Component::Awake();
    // Widgets below that had no widget parent until now measure against this one.
    MarkRectStale();
    // MarkRectStale stops early while this cache was never filled, so the children are marked on
    // their own.
    MarkChildrenStale();
    Sync();
}

void RectTransform::OnDestroy() {
    MarkChildrenStale();
    Component::OnDestroy();
}

void RectTransform::MarkRectStale() const {
    if (!rectValid_) return;  // stale already, and so is everything below it
    rectValid_ = false;
    MarkChildrenStale();
}

void RectTransform::MarkChildrenStale() const {
    SceneObject& o = Owner();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (auto* rt = o.Child(i)->GetComponent<RectTransform>()) rt->MarkRectStale();
}

void RectTransform::RefreshRect() const {
    // A parent is refreshed before its children, so a valid rectangle has valid ones above it.
    parentRect_ = {};
    if (!drivenByCanvas_)
        if (SceneObject* parent = Owner().Parent())
            if (auto* rt = parent->GetComponent<RectTransform>(); rt && !rt->IsDestroyed()) parentRect_ = rt->GetRect();
    // With a parent 200 wide, anchors 0 to 1, a size delta of -20 and a pivot of 0.5, the width is
    // 200 * 1 - 20 = 180 and the rectangle starts at x = -90.
    Vector2 size{parentRect_.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentRect_.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectValid_ = true;
    rectTransformVersion_ = GetTransform().Version();
}

Rect RectTransform::ParentRect() const {
    if (!RectCurrent()) RefreshRect();
    return parentRect_;
}

Rect RectTransform::GetRect() const {
    if (!RectCurrent()) RefreshRect();
    return rect_;
}

void RectTransform::SetDrivenByCanvas(bool driven) {
    if (drivenByCanvas_ == driven) return;
    drivenByCanvas_ = driven;
    MarkRectStale();
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    // For a parent rectangle from x = -100, 200 wide, with anchors 0 to 1 and a pivot of 0.25, the
    // reference lies at -100 + 200 * 0.25 = -50.
    Vector2 a{math::Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), math::Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

void RectTransform::Sync() const {
    if (drivenByCanvas_) return;
    Vector2 ref = AnchorReference(ParentRect());
    Transform& t = Owner().GetTransform();
    Vector3 lp = t.LocalPosition();
    // An outside move is tested before a changed reference, so when both happened the Transform
    // keeps its place and the anchored position absorbs the difference: at a reference of 10, a
    // local x of 40 gives 30.
    if (synced_ && (lp.x != written_.x || lp.y != written_.y)) {
        // Someone moved the Transform (a tween, a re-parent): the anchored position follows.
        anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
        written_ = {lp.x, lp.y};
        writtenRef_ = ref;
        return;
    }
    if (!synced_ || ref != writtenRef_) {
        Vector2 p = ref + anchoredPosition_;
        written_ = p;
        writtenRef_ = ref;
        synced_ = true;
        if (p.x != lp.x || p.y != lp.y) t.SetLocalPosition({p.x, p.y, lp.z});
    }
}

// Unlike Sync, this overwrites the Transform without looking for an outside move, so callers bring
// anchoredPosition_ up to date beforehand.
void RectTransform::Apply() {
    if (drivenByCanvas_) return;
    Vector2 ref = AnchorReference(ParentRect());
    Transform& t = Owner().GetTransform();
    Vector3 lp = t.LocalPosition();
    Vector2 p = ref + anchoredPosition_;
    written_ = p;
    writtenRef_ = ref;
    synced_ = true;
    if (p.x != lp.x || p.y != lp.y) t.SetLocalPosition({p.x, p.y, lp.z});
}

void RectTransform::ChildrenChanged() {
    // Children's anchor references depend on this rectangle.
    MarkChildrenStale();
    SceneObject& o = Owner();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (auto* rt = o.Child(i)->GetComponent<RectTransform>()) {
            // Parents first: a child settles its own position before the widgets below it do. The
            // walk stops at a child without a RectTransform.
            rt->Sync();
            rt->ChildrenChanged();
        }
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must come before the anchors change: an outside move is turned into an anchored position
    // against the old reference.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkRectStale();
    Apply();
    ChildrenChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    MarkRectStale();
    Apply();
    ChildrenChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    MarkRectStale();
    Apply();
    ChildrenChanged();
}

void RectTransform::SetDrivenSize(Vector2 size) {
    SetDrivenByCanvas(true);
    // With both anchors at 0 and no parent rectangle, the size is the size delta itself; the
    // centred pivot makes 1920 by 1080 start at (-960, -540).
    if (anchorMin_ != Vector2{0, 0} || anchorMax_ != Vector2{0, 0} || pivot_ != Vector2{0.5f, 0.5f}) {
        anchorMin_ = anchorMax_ = {0, 0};
        pivot_ = {0.5f, 0.5f};
        MarkRectStale();
    }
    if (sizeDelta_ != size) {
        sizeDelta_ = size;
        MarkRectStale();
        ChildrenChanged();
    }
}

Vector2 RectTransform::OffsetMin() const {
    Vector2 ap = AnchoredPosition();
    return ap - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 ap = AnchoredPosition();
    return ap + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner stays put. With a pivot of 0.5, size delta 100 and position 0, moving
    // the minimum from -50 to -30 gives offset 20, size delta 80 and position 10, so the maximum
    // is still 10 + 40 = 50. OffsetMin also syncs before the fields change.
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    MarkRectStale();
    Apply();
    ChildrenChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    MarkRectStale();
    Apply();
    ChildrenChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) sd.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::SetSize(Vector2 size) {
    Rect parent = ParentRect();
    SetSizeDelta({size.x - parent.width * (anchorMax_.x - anchorMin_.x),
                  size.y - parent.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Sync();
    Rect r = GetRect();
    const Transform& t = Owner().GetTransform();
    out[0] = t.TransformPoint({r.XMin(), r.YMin(), 0});
    out[1] = t.TransformPoint({r.XMin(), r.YMax(), 0});
    out[2] = t.TransformPoint({r.XMax(), r.YMax(), 0});
    out[3] = t.TransformPoint({r.XMax(), r.YMin(), 0});
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    Sync();
    Vector3 local = Owner().GetTransform().InverseTransformPoint(world);
    Rect r = GetRect();
    // Points on the edges count as inside, and the local z is ignored.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
