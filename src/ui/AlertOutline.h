#pragma once
// AlertOutline: makes a glowing outline breathe (its image fades between 40 % and nothing, for
// ever) and plays the sparkle below it.

#include "engine/core/Component.h"

namespace RUzevivur::UI {

class AlertOutline : public engine::Component {
    ENGINE_TYPE(AlertOutline, engine::Component)
protected:
    void Awake() override;
};

}  // namespace RUzevivur::UI
