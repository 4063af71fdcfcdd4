#pragma once
// Pointer: the pointing hand over what the player should press (the tutorial's forced clicks,
// the dialog box, the hero menu). Each user places its own hand once ("UI/Pointer", a new copy
// for each) and pops it in and out; while shown it nudges like a pressing finger.

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class Pointer : public ZBUIElement {
    ENGINE_TYPE(Pointer, ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/Pointer";

    /// Places the hand under `parent` at `position` (0, 0 keeps its place), recorded as its
    /// origin, sizes its image and hides it.
    void Set(engine::RectTransform& parent, engine::Vector2 position, engine::Vector2 size);
    /// Shows the hand from its origin: it fades in after `delay` seconds and nudges for ever.
    void PopIn(bool withParticle, float delay);
    void PopOut();

    engine::ParticleSystem* Particles() const { return particles_.Get(); }

protected:
    void Awake() override;

private:
    void StopTweens();

    engine::Ref<engine::ParticleSystem> particles_;
};

}  // namespace RUzevivur::UI
