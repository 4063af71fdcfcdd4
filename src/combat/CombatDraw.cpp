/*
 * Takes queued draws first, front to back, then falls back to the shared generator.
 */
#include "combat/CombatDraw.h"

#include "library/Maths.h"

namespace Combat {

float CombatDraw::Rand() {
    if (!queued_->empty()) {
        float r = queued_->front();
        queued_->pop_front();
        return r;
    }
    return RUzevivur::Maths::Rand();
}

}  // namespace Combat
