#include "library/ZBExtTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtRect.h"

namespace RUzevivur {

using engine::Vector3;

void ZBExtTransform::SetX(engine::Transform& t, float x) {
    Vector3 p = t.Position();
    t.SetPosition({x, p.y, p.z});
}
void ZBExtTransform::SetY(engine::Transform& t, float y) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, y, p.z});
}
void ZBExtTransform::SetZ(engine::Transform& t, float z) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, z});
}
void ZBExtTransform::AddX(engine::Transform& t, float x) {
    Vector3 p = t.Position();
    t.SetPosition({p.x + x, p.y, p.z});
}
void ZBExtTransform::AddY(engine::Transform& t, float y) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y + y, p.z});
}
void ZBExtTransform::SetLocalX(engine::Transform& t, float value) {
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({value, p.y, p.z});
}
void ZBExtTransform::SetLocalY(engine::Transform& t, float value) {
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, value, p.z});
}
void ZBExtTransform::SetAnchoredPosX(engine::Transform& rect, float value) {
    engine::Vector2 p = ZBExtRect::AnchoredPosition(rect.Owner());
    ZBExtRect::SetAnchoredPosition(rect.Owner(), {value, p.y});
}
void ZBExtTransform::SetAnchoredPosY(engine::Transform& rect, float value) {
    engine::Vector2 p = ZBExtRect::AnchoredPosition(rect.Owner());
    ZBExtRect::SetAnchoredPosition(rect.Owner(), {p.x, value});
}
void ZBExtTransform::SetScaleX(engine::Transform& t, float value) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({value, s.y, s.z});
}
void ZBExtTransform::SetScaleY(engine::Transform& t, float value) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x, value, s.z});
}
void ZBExtTransform::SetScaleZ(engine::Transform& t, float value) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x, s.y, value});
}
void ZBExtTransform::SetAngleX(engine::Transform& t, float degrees) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({degrees, e.y, e.z});
}
void ZBExtTransform::SetAngleY(engine::Transform& t, float degrees) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, degrees, e.z});
}
void ZBExtTransform::SetAngleZ(engine::Transform& t, float degrees) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, degrees});
}

void ZBExtTransform::Copy(engine::Transform& t, engine::Transform& source, bool copyParent, bool copyRotation,
                          bool copyPosition, bool copyScale) {
    if (copyParent) t.Owner().SetParent(source.Parent() ? &source.Parent()->Owner() : nullptr, true);
    if (copyScale) t.SetLocalScale(source.LocalScale());
    if (copyPosition) t.SetLocalPosition(source.LocalPosition());
    if (copyRotation) t.SetLocalRotation(source.LocalRotation());
    if (ZBExtRect::IsRect(t.Owner()) && ZBExtRect::IsRect(source.Owner()))
        ZBExtRect::SetSizeDelta(t.Owner(), ZBExtRect::SizeDelta(source.Owner()));
}

engine::Sequence ZBExtTransform::DOShakePositionIn(engine::Transform& t, float duration, float strength, int vibrato,
                                                   int nbStep) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (int i = 1; i <= nbStep; ++i) {
        float s = strength / static_cast<float>(nbStep) * static_cast<float>(i);
        sequence.Append(engine::Tweens::ShakePosition(t, duration / static_cast<float>(nbStep), Vector3{s, s, 0},
                                                      vibrato, 90, false, false));
    }
    return sequence;
}

}  // namespace RUzevivur
