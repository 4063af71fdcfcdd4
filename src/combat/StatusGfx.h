#pragma once
// StatusGfx: the particle object every fighter carries for its statuses (one main and one start
// effect per status, template "Combat/Actions/StatusGFX"). The renderers that are not on the
// "particles0" layer move to the "fighters" layer and are drawn just above their fighter.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "library/ZBBehaviour.h"

namespace Combat {

class StatusGfx : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(StatusGfx, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Combat/Actions/StatusGFX";

    /// The renderers drawn above the fighter; gathered at creation.
    const std::vector<engine::Ref<engine::Renderer>>& Above() { return above_; }
    /// Gathers the renderers when the creation set-up has not run yet.
    void Gather();

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Renderer>> above_;
    bool gathered_ = false;
};

}  // namespace Combat
