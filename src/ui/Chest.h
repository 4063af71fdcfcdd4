#pragma once
// Chest: the battle chest a won stage drops. Hidden from the start, it falls with its sound, can be
// clicked once the fall has ended, and opens with a white pulse, its sound and a burst of effects
// in front of the scene. Combat loot subscribes to its button and calls Open from the click.

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {
class ZBAnimation;
namespace UI {
class ZBButtonLite;
}
}  // namespace RUzevivur

namespace resources {

class Chest : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(Chest, RUzevivur::ZBBehaviour)
public:
    static constexpr int OpenSortingOrder = 1000;
    static constexpr float PulseIntensity = 0.8f;
    static constexpr float PulseDuration = 0.3f;

    static void Reflect(engine::TypeBuilder<Chest>&) {}

    /// Its button, looked up on its own object when not yet known.
    RUzevivur::UI::ZBButtonLite* Button();
    RUzevivur::ZBAnimation* Anim() const { return anim.Get(); }

    /// Shows the chest and plays its fall; the button wakes when the fall ends.
    void FallAndPop();
    void Open();
    /// The opening's animation and pulse alone.
    void OpenDebug();
    /// The last pose of the opening.
    void PoseOpen();

protected:
    void Awake() override;

private:
    void enableBtn();
    void setButton(bool on);

    engine::Ref<RUzevivur::ZBAnimation> anim;
    engine::Ref<RUzevivur::UI::ZBButtonLite> btn;
};

}  // namespace resources
