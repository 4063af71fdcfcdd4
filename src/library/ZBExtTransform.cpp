/*
 * Changes single components of a transform by reading the whole vector, replacing one value
 * through With and writing the vector back. SetX to SetZ, AddX and AddY work on the world
 * position; the other position, scale and angle setters use local values. Anchored positions and
 * sizes go through ZBExtRect, which does nothing for objects that are not screen rectangles. Copy
 * and DOShakePositionIn act on a whole transform instead.
 */
#include "library/ZBExtTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtRect.h"

namespace RUzevivur {

using engine::Vector3;

namespace {
/// v with its component `axis` (0 x, 1 y, 2 z) replaced.
Vector3 With(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    // v was passed by value, so the caller's vector is unchanged. An axis other than 0 or 1 has
    // replaced z.
    return v;
}
}  // namespace

void ZBExtTransform::SetX(engine::Transform& t, float x) { t.SetPosition(With(t.Position(), 0, x)); }
void ZBExtTransform::SetY(engine::Transform& t, float y) { t.SetPosition(With(t.Position(), 1, y)); }
void ZBExtTransform::SetZ(engine::Transform& t, float z) { t.SetPosition(With(t.Position(), 2, z)); }
void ZBExtTransform::AddX(engine::Transform& t, float x) {
    t.SetPosition(With(t.Position(), 0, t.Position().x + x));
}
void ZBExtTransform::AddY(engine::Transform& t, float y) {
    t.SetPosition(With(t.Position(), 1, t.Position().y + y));
}
void ZBExtTransform::SetLocalX(engine::Transform& t, float value) {
    t.SetLocalPosition(With(t.LocalPosition(), 0, value));
}
void ZBExtTransform::SetLocalY(engine::Transform& t, float value) {
    t.SetLocalPosition(With(t.LocalPosition(), 1, value));
}
// For an object that is no screen rectangle, the read gives (0, 0) and the write is ignored, so
// the call has no effect.
void ZBExtTransform::SetAnchoredPosX(engine::Transform& rect, float value) {
    engine::Vector2 p = ZBExtRect::AnchoredPosition(rect.Owner());
    ZBExtRect::SetAnchoredPosition(rect.Owner(), {value, p.y});
}
void ZBExtTransform::SetAnchoredPosY(engine::Transform& rect, float value) {
    engine::Vector2 p = ZBExtRect::AnchoredPosition(rect.Owner());
    ZBExtRect::SetAnchoredPosition(rect.Owner(), {p.x, value});
}
void ZBExtTransform::SetScaleX(engine::Transform& t, float value) {
    t.SetLocalScale(With(t.LocalScale(), 0, value));
}
void ZBExtTransform::SetScaleY(engine::Transform& t, float value) {
    t.SetLocalScale(With(t.LocalScale(), 1, value));
}
void ZBExtTransform::SetScaleZ(engine::Transform& t, float value) {
    t.SetLocalScale(With(t.LocalScale(), 2, value));
}
void ZBExtTransform::SetAngleX(engine::Transform& t, float degrees) {
    t.SetLocalEulerAngles(With(t.LocalEulerAngles(), 0, degrees));
}
void ZBExtTransform::SetAngleY(engine::Transform& t, float degrees) {
    t.SetLocalEulerAngles(With(t.LocalEulerAngles(), 1, degrees));
}
void ZBExtTransform::SetAngleZ(engine::Transform& t, float degrees) {
    t.SetLocalEulerAngles(With(t.LocalEulerAngles(), 2, degrees));
}

void ZBExtTransform::Copy(engine::Transform& t, engine::Transform& source, bool copyParent, bool copyRotation,
                          bool copyPosition, bool copyScale) {
    // The parent is changed before the local values are written, because those are relative to the
    // parent and must be the last word. A source without a parent passes nullptr.
    if (copyParent) t.Owner().SetParent(source.Parent() ? &source.Parent()->Owner() : nullptr, true);
    if (copyScale) t.SetLocalScale(source.LocalScale());
    if (copyPosition) t.SetLocalPosition(source.LocalPosition());
    if (copyRotation) t.SetLocalRotation(source.LocalRotation());
    // The size delta has no flag of its own: it is copied whenever both objects are screen
    // rectangles, even with all four flags false.
    if (ZBExtRect::IsRect(t.Owner()) && ZBExtRect::IsRect(source.Owner()))
        ZBExtRect::SetSizeDelta(t.Owner(), ZBExtRect::SizeDelta(source.Owner()));
}

engine::Sequence ZBExtTransform::DOShakePositionIn(engine::Transform& t, float duration, float strength, int vibrato,
                                                   int nbStep) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Counting from 1 makes the first shake non-zero and the last one full strength. With duration
    // 1.5, strength 3 and nbStep 3, three shakes of 0.5 follow each other with strengths 1, 2 and
    // 3. With nbStep 0 or less the loop is skipped, so nothing is divided by zero and the sequence
    // is returned with no shake appended.
    for (int i = 1; i <= nbStep; ++i) {
        float s = strength / static_cast<float>(nbStep) * static_cast<float>(i);
        // The z strength is 0, which keeps the shake in the x-y plane.
        sequence.Append(engine::Tweens::ShakePosition(t, duration / static_cast<float>(nbStep), Vector3{s, s, 0},
                                                      vibrato, 90, false, false));
    }
    return sequence;
}

}  // namespace RUzevivur
