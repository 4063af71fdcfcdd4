#pragma once
// SavePopup: the "saving" indicator the save manager plays after every save: a particle burst
// and an image that blinks up to 70 % and back down, in real time so that it also plays while
// the game is paused. A second save while it blinks restarts it from invisible.

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "persistence/ISavePopup.h"
#include "ui/ZBUIElement.h"

class SavePopup : public RUzevivur::UI::ZBUIElement, public ISavePopup {
    ENGINE_TYPE(SavePopup, RUzevivur::UI::ZBUIElement)
    engine::Ref<engine::ParticleSystem> particle;

    static void Reflect(engine::TypeBuilder<SavePopup>& t);

    void Appear() override;

protected:
    void Awake() override;
};
