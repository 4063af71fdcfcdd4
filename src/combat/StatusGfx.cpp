/*
 * Collects an effect object's renderers once, inactive children included, and assigns their
 * sorting layer.
 */
#include "combat/StatusGfx.h"

ENGINE_REGISTER(Combat::StatusGfx)

namespace Combat {

void StatusGfx::Awake() {
    ZBBehaviour::Awake();
    Gather();
}

void StatusGfx::Gather() {
    // Without this flag, Awake after an earlier direct call would list every renderer twice.
    if (gathered_) return;
    gathered_ = true;
    for (engine::Renderer* r : Owner().GetComponentsInChildren<engine::Renderer>(true)) {
        if (r->SortingLayerName() == "particles0") continue;
        r->SetSortingLayerName("fighters");
        above_.emplace_back(r);
    }
}

}  // namespace Combat
