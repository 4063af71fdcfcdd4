/*
 * Sets a referenced object's starting state on Awake, then switches it on when the pointer enters
 * and off when it leaves; an empty reference makes each step do nothing.
 */
#include "ui/OnEnterSetActive.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"

ENGINE_REGISTER(RUzevivur::UI::OnEnterSetActive)

void RUzevivur::UI::OnEnterSetActive::Reflect(engine::TypeBuilder<RUzevivur::UI::OnEnterSetActive>& t) {
    t.Field("go", &OnEnterSetActive::go).Field("startActive", &OnEnterSetActive::startActive);
}

namespace RUzevivur::UI {

void OnEnterSetActive::Awake() {
    if (engine::SceneObject* o = go.Get()) o->SetActive(startActive);
}

void OnEnterSetActive::OnPointerEnter(engine::PointerEventData&) {
    if (engine::SceneObject* o = go.Get()) o->SetActive(true);
}

// Leaving hides the object even when startActive is true.
void OnEnterSetActive::OnPointerExit(engine::PointerEventData&) {
    if (engine::SceneObject* o = go.Get()) o->SetActive(false);
}

}  // namespace RUzevivur::UI
