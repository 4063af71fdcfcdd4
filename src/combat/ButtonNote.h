#pragma once
// ButtonNote: a note button of the flute panel. Notes share the keys of the first skill buttons:
// the note named "...n" shows the key of the input id "Skill" followed by n.

#include "ui/ZBButton.h"

namespace Combat {

class ButtonNote : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonNote, RUzevivur::UI::ZBButton)
protected:
    void Awake() override;
};

}  // namespace Combat
