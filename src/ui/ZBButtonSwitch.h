#pragma once
// ZBButtonSwitch: an on/off toggle. Each allowed press flips it (on the press) and raises
// OnSwitch with the new state; "StateOn" shows while on, "StateOff" while off.

#include "engine/core/Event.h"
#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class ZBButtonSwitch : public ZBButton {
    ENGINE_TYPE(ZBButtonSwitch, ZBButton)
public:
    using OnSwitchHandler = engine::Event<bool>;
    OnSwitchHandler OnSwitch;

    bool switchOn = false;
    static void Reflect(engine::TypeBuilder<ZBButtonSwitch>& t);

    bool On() const { return switchOn; }
    /// Stores the state and shows it, without raising OnSwitch.
    void SetOn(bool on);

protected:
    void Awake() override;
    void Click() override;

private:
    void Refresh();

    engine::Ref<engine::SceneObject> on;
    engine::Ref<engine::SceneObject> off;
};

}  // namespace RUzevivur::UI
