/*
 * Hides the display object at Awake, then shows it each frame only while debug mode is on and Left
 * Shift is held.
 */
#include "app/DebugCheat.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/ZBDebug.h"

ENGINE_REGISTER(DebugCheat)

void DebugCheat::Reflect(engine::TypeBuilder<DebugCheat>& t) { t.Field("display", &DebugCheat::display); }

void DebugCheat::Awake() {
    engine::Component::Awake();
    if (engine::SceneObject* d = display.Get()) d->SetActive(false);
}

void DebugCheat::Update() {
    engine::SceneObject* d = display.Get();
    if (!d) return;
    const bool show = RUzevivur::ZBDebug::DebugOn() && engine::Input::GetKey(engine::KeyCode::LeftShift);
    // SetActive is called only on a change, not every frame.
    if (d->ActiveSelf() != show) d->SetActive(show);
}
