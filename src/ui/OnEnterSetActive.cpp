#include "ui/OnEnterSetActive.h"

#include "engine/core/SceneObject.h"

ENGINE_REGISTER(RUzevivur::UI::OnEnterSetActive)

namespace RUzevivur::UI {

void OnEnterSetActive::Awake() {
    if (engine::SceneObject* o = go.Get()) o->SetActive(startActive);
}

void OnEnterSetActive::OnPointerEnter(engine::PointerEventData&) {
    if (engine::SceneObject* o = go.Get()) o->SetActive(true);
}

void OnEnterSetActive::OnPointerExit(engine::PointerEventData&) {
    if (engine::SceneObject* o = go.Get()) o->SetActive(false);
}

}  // namespace RUzevivur::UI
