/*
 * Keeps one bool and mirrors it onto two child objects, of which either may be absent. Awake finds
 * the children, and SetOn and Click change the bool and then call Refresh to show it.
 */
#include "ui/ZBButtonSwitch.h"

#include "engine/core/Reflect.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonSwitch)

void RUzevivur::UI::ZBButtonSwitch::Reflect(engine::TypeBuilder<RUzevivur::UI::ZBButtonSwitch>& t) {
    t.Field("switchOn", &ZBButtonSwitch::switchOn);
}

namespace RUzevivur::UI {

void ZBButtonSwitch::Awake() {
    if (Awaken()) return;
    ZBButton::Awake();
    on = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "StateOn", true);
    off = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "StateOff", true);
    Refresh();
}

void ZBButtonSwitch::SetOn(bool value) {
    switchOn = value;
    // Makes sure the child references are looked up before Refresh uses them.
    ForceAwake();
    Refresh();
}

void ZBButtonSwitch::Refresh() {
    if (engine::SceneObject* o = on.Get()) o->SetActive(switchOn);
    if (engine::SceneObject* o = off.Get()) o->SetActive(!switchOn);
}

void ZBButtonSwitch::Click() {
    // Clicked is raised before the flip, so its listeners still read the old state, while OnSwitch
    // delivers the new one.
    ZBButton::Click();
    switchOn = !switchOn;
    Refresh();
    OnSwitch.Invoke(switchOn);
}

}  // namespace RUzevivur::UI
