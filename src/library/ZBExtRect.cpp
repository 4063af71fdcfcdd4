#include "library/ZBExtRect.h"

#include "engine/core/SceneObject.h"

namespace RUzevivur {

bool ZBExtRect::IsRect(const engine::SceneObject&) { return false; }
engine::Vector2 ZBExtRect::AnchoredPosition(const engine::SceneObject&) { return {}; }
void ZBExtRect::SetAnchoredPosition(engine::SceneObject&, engine::Vector2) {}
engine::Vector2 ZBExtRect::SizeDelta(const engine::SceneObject&) { return {}; }
void ZBExtRect::SetSizeDelta(engine::SceneObject&, engine::Vector2) {}

}  // namespace RUzevivur
