/*
 * Computes edge points of a layout rectangle from its position and size delta, and makes small
 * changes to widgets: offsets, alpha and the case of a text. The edge methods all go through Width
 * and Height, so a change to either moves the edges too.
 */
#include "library/ZBExtRectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"

namespace RUzevivur {

using engine::Vector3;

float ZBExtRectTransform::Width(const engine::RectTransform& r) { return r.SizeDelta().x; }
float ZBExtRectTransform::Height(const engine::RectTransform& r) { return r.SizeDelta().y; }

// Half the height is added to the local position, which is taken as the rectangle's centre; the
// pivot is not read. With y = 10 and a height of 40, Up gives y = 30 and Down gives y = -10.
Vector3 ZBExtRectTransform::Up(const engine::RectTransform& r) {
    Vector3 p = r.GetTransform().LocalPosition();
    return {p.x, p.y + Height(r) * 0.5f, p.z};
}
Vector3 ZBExtRectTransform::Down(const engine::RectTransform& r) {
    Vector3 p = r.GetTransform().LocalPosition();
    return {p.x, p.y - Height(r) * 0.5f, p.z};
}
Vector3 ZBExtRectTransform::Left(const engine::RectTransform& r) {
    Vector3 p = r.GetTransform().LocalPosition();
    return {p.x - Width(r) * 0.5f, p.y, p.z};
}
Vector3 ZBExtRectTransform::Right(const engine::RectTransform& r) {
    Vector3 p = r.GetTransform().LocalPosition();
    return {p.x + Width(r) * 0.5f, p.y, p.z};
}
Vector3 ZBExtRectTransform::WorldRight(const engine::RectTransform& r) {
    Vector3 p = r.GetTransform().Position();
    return {p.x + Width(r) * 0.5f, p.y, p.z};
}
void ZBExtRectTransform::SetStretched(engine::RectTransform& r, float left, float right, float bottom, float top) {
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({right, top});
}

// The colour is read and written back whole, so red, green and blue keep their values.
void ZBMaskableGraphic::SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

void ZBExtText::ToUpper(engine::Text& text) { text.SetText(engine::ToUpper(text.GetText())); }

}  // namespace RUzevivur
