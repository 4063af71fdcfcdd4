#pragma once
// TargetSelect: the target marker, two particle systems (either may be missing) that ring what is
// chosen: the fight's current target, and the pet garden's equipped pet. It hides itself softly
// when made.

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Combat {

class TargetSelect : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TargetSelect, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "UI/TargetSelect";
    static void Reflect(engine::TypeBuilder<TargetSelect>& t);

    /// Activates the marker and plays both systems.
    void Show();
    /// Stops both systems; deactivates the marker only when hard.
    void Hide(bool hard);

    engine::Ref<engine::ParticleSystem> pulse;
    engine::Ref<engine::ParticleSystem> select;

protected:
    void Awake() override;
};

}  // namespace Combat
