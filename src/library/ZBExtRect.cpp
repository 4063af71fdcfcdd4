/*
 * Reads and writes the anchored position and size delta of an object through its RectTransform,
 * looked up afresh on each call. An object without one reads as (0, 0) and ignores writes, so
 * callers need no check first.
 */
#include "library/ZBExtRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace RUzevivur {

using engine::RectTransform;

bool ZBExtRect::IsRect(const engine::SceneObject& object) { return object.GetComponent<RectTransform>() != nullptr; }

engine::Vector2 ZBExtRect::AnchoredPosition(const engine::SceneObject& object) {
    auto* r = object.GetComponent<RectTransform>();
    return r ? r->AnchoredPosition() : engine::Vector2{};
}

void ZBExtRect::SetAnchoredPosition(engine::SceneObject& object, engine::Vector2 position) {
    if (auto* r = object.GetComponent<RectTransform>()) r->SetAnchoredPosition(position);
}

// A zero result is ambiguous: IsRect tells a zero size delta from an object that is no rectangle.
engine::Vector2 ZBExtRect::SizeDelta(const engine::SceneObject& object) {
    auto* r = object.GetComponent<RectTransform>();
    return r ? r->SizeDelta() : engine::Vector2{};
}

void ZBExtRect::SetSizeDelta(engine::SceneObject& object, engine::Vector2 size) {
    if (auto* r = object.GetComponent<RectTransform>()) r->SetSizeDelta(size);
}

}  // namespace RUzevivur
