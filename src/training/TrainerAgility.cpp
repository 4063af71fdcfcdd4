/*
 * Plays the agility trainer's moves as animations with their sounds and particles, and returns to
 * Idle when a blow, a roll or a hit clip ends. loadedDirection ties a charge to its blow: Load
 * draws and stores it, the next Attack uses it up, and an Attack without one draws its own.
 * AttackDirection then keeps the result, which the drill compares with the hero's dodge. The end
 * callbacks test a Ref first, so a trainer that is gone is not touched.
 */
#include "training/TrainerAgility.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/Animation.h"
#include "ids/ParticleId.h"
#include "library/ZBAnimation.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(Training::TrainerAgility)

namespace Training {

namespace {
// The blow and the charge of each attack direction ("attackAgilityUp", "attackLoadFront"), named
// once: the trainer plays one at every attack.
struct DirectedAnims {
    std::string direction, attack, load;
};
// Builds the table from the enum names on the first call and returns a reference into it, valid
// because the table doesn't change afterwards. "Down" yields "attackAgilityDown" and
// "attackLoadDown"; an unknown name yields the static entry of empty strings, so callers need no
// null check.
const DirectedAnims& directedAnims(std::string_view direction) {
    static const std::vector<DirectedAnims> all = [] {
        std::vector<DirectedAnims> v;
        for (TrainerAgility::AtkDirection d : engine::EnumValues<TrainerAgility::AtkDirection>()) {
            const std::string name(engine::Str(d));
            v.push_back({name, "attackAgility" + name, "attackLoad" + name});
        }
        return v;
    }();
    static const DirectedAnims none;
    for (const DirectedAnims& a : all)
        if (a.direction == direction) return a;
    return none;
}
}  // namespace

void TrainerAgility::Start() {
    Trainer::Start();
    // It faces left, toward the hero.
    if (RUzevivur::ZBAnimation* a = Anim()) a->SetFlipX(true);
}

// Gives 0 when the animation or its roll clip is missing; the drill uses this as the length of its
// side move, so the two end together.
float TrainerAgility::SwitchDuration() const {
    RUzevivur::ZBAnimation* a = Anim();
    const engine::Animation* roll = a ? a->GetAnimation("roll") : nullptr;
    return roll ? roll->Duration() : 0.f;
}

engine::Vector3 TrainerAgility::Center() const {
    const engine::Vector3 p = GetTransform().Position();
    return {p.x, p.y + 2.34f + GetTransform().LocalScale().y, p.z};
}

// The direction is settled before the animation is looked up, so AttackDirection is set even when
// there is nothing to play.
void TrainerAgility::Attack(float timeScale, bool allDirection) {
    Sfx::StopLoop(Sfx::Training::Spinning, 0.2f);
    if (!loadedDirection.empty()) {
        AttackDirection = loadedDirection;
        loadedDirection.clear();
    } else {
        const AtkDirection d = allDirection ? static_cast<AtkDirection>(engine::Random::Range(0, 3))
                                            : (engine::Random::Range(0, 2) == 0 ? AtkDirection::Up : AtkDirection::Down);
        AttackDirection = engine::Str(d);
    }
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    engine::Ref<TrainerAgility> self(this);
    a->Play(directedAnims(AttackDirection).attack, false,
            [self] {
                if (self) self->Idle();
            },
            timeScale, true);
}

void TrainerAgility::Load() {
    RUzevivur::ZBAnimation* a = Anim();
    // The draw covers three directions whatever the combo, unlike an uncharged attack, and is made
    // now so that the charge clip already shows where the blow will go.
    loadedDirection = engine::Str(static_cast<AtkDirection>(engine::Random::Range(0, 3)));
    if (a) {
        a->PulseAllSlot(engine::Color::White(), 0.5f, 0.38f);
        a->Play(directedAnims(loadedDirection).load, true);
    }
    Sfx::PlayLoop(Sfx::Training::Spinning, 0.1f);
}

void TrainerAgility::Prompt() {
    Sfx::Play(Sfx::Combat::BlockIn);
    if (RUzevivur::ZBAnimation* a = Anim()) a->Play("blockIdle", true);
}

// Only the flag and the clip change here; the drill reads Switched to move the trainer and to turn
// it round.
void TrainerAgility::Switch() {
    Switched = !Switched;
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    engine::Ref<TrainerAgility> self(this);
    a->Play("roll", false,
            [self] {
                if (self) self->Idle();
            },
            1, true);
}

void TrainerAgility::GetHit() {
    Sfx::Play(Sfx::Training::HitVize);
    if (RUzevivur::ZBAnimation* a = Anim()) {
        engine::Ref<TrainerAgility> self(this);
        a->Play("getHit", false, [self] {
            if (self) self->Idle();
        });
        a->PulseAllSlot(engine::Color{1, 0, 0, 1}, 0.8f, 0.3f, engine::Ease::OutFlash);
    }
    RUzevivur::Particles::Play(ParticleId::RaceVizeParticle, Center());
    RUzevivur::Particles::Play(ParticleId::Hit2, Center());
}

}  // namespace Training
