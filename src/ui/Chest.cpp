/*
 * Drives a chest through hidden, falling, clickable and open. Awake prepares the button and the
 * animation and turns the object off; FallAndPop turns it on again and enables the button from the
 * animation's callback. Open plays the opening and disables the button.
 */
#include "ui/Chest.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(resources::Chest)

namespace resources {

namespace {
constexpr const char* Fall = "fall";
constexpr const char* OpenAnim = "open";
}  // namespace

RUzevivur::UI::ZBButtonLite* Chest::Button() {
    if (!btn) btn = Owner().GetComponent<RUzevivur::UI::ZBButtonLite>();
    return btn.Get();
}

void Chest::setButton(bool on) {
    if (RUzevivur::UI::ZBButtonLite* b = Button()) b->SetEnabled(on);
}

void Chest::Awake() {
    ZBBehaviour::Awake();
    // Passes the function itself and not its result, so the state of the UI isn't fixed at the
    // time of Awake.
    if (RUzevivur::UI::ZBButtonLite* b = Button()) b->SetInteractable(&RUzevivur::UI::UISettings::UIClearAndUnpaused);
    setButton(false);
    Owner().SetActive(false);
    anim = Owner().GetComponentInChildren<RUzevivur::ZBAnimation>(true);
    if (RUzevivur::ZBAnimation* a = anim.Get()) a->SetFromComponent("", "", nullptr, nullptr);
}

void Chest::enableBtn() {
    setButton(true);
}

void Chest::FallAndPop() {
    Owner().SetActive(true);
    setButton(false);
    if (RUzevivur::ZBAnimation* a = anim.Get()) {
        // The chest may be destroyed before the fall ends, so the callback goes through a Ref.
        engine::Ref<Chest> self(this);
        a->Play(Fall, false, [self] {
            if (Chest* c = self.Get()) c->enableBtn();
        }, 1, true, 0);
    }
    Sfx::Play("ChestFall");
}

void Chest::OpenDebug() {
    if (RUzevivur::ZBAnimation* a = anim.Get()) {
        a->Play(OpenAnim);
        a->PulseAllSlot(engine::Color::White(), PulseIntensity, PulseDuration, engine::Ease::Unset);
    }
}

void Chest::Open() {
    OpenDebug();
    if (RUzevivur::ZBAnimation* a = anim.Get()) a->SetSortOrder(OpenSortingOrder);
    // Stops a second click from opening the chest again.
    setButton(false);
    Sfx::Play("ChestOpen");
    // The effects appear up and to the left of the pivot: a chest at (2, 0, 0) puts them at (1.65,
    // 1, 0).
    const engine::Vector3 at = GetTransform().Position() + engine::Vector3{-0.35f, 1, 0};
    RUzevivur::Particles::Play(ParticleId::CompletionSmall, at);
    RUzevivur::Particles::Play(ParticleId::SmokePuffsTiny, at);
}

void Chest::PoseOpen() {
    // Differs from the fall's call in its last argument, 1 in place of 0, to show the end of the
    // clip.
    if (RUzevivur::ZBAnimation* a = anim.Get()) a->Play(OpenAnim, false, {}, 1, true, 1);
}

}  // namespace resources
