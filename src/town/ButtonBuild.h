#pragma once
// ButtonBuild: the build button of a home part. It is a plain screen button; its type marks it,
// so a part finds its own button among its children.

#include "ui/ZBButton.h"

namespace Town {

class ButtonBuild : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonBuild, RUzevivur::UI::ZBButton)
};

}  // namespace Town
