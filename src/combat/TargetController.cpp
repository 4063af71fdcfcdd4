#include "combat/TargetController.h"

#include "combat/Fighter.h"

namespace Combat {

TargetController::TargetController() = default;
TargetController::~TargetController() = default;
Fighter* TargetController::CurrTarget() const { return currTarget_.Get(); }
void TargetController::SetCurrTarget(Fighter* target) { currTarget_ = target; }

}  // namespace Combat
