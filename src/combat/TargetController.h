#pragma once
// TargetController: the enemy the player (or the allies' choice) has selected. The selection
// rules come with the fight; the rules of combat only read and set the current target.

#include "engine/core/Ref.h"

namespace Combat {

class Fighter;

class TargetController {
public:
    TargetController();
    ~TargetController();
    /// Empty when no enemy is selected, or when the selected one's object is gone.
    Fighter* CurrTarget() const;
    void SetCurrTarget(Fighter* target);

private:
    engine::Ref<Fighter> currTarget_;
};

}  // namespace Combat
