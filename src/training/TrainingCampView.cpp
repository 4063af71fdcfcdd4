/*
 * Shows how far the training camp is built and animates its newest part. The view collects its
 * child parts by name in Awake and compares their ids with the camp level held in TrainingState.
 * UpdateViews sets the finished look at once, while BuildNext plays the construction of the part
 * that the current level has just added. A part swaps or reveals its sprites, and buildPop
 * finishes the animation that Build begins.
 */
#include "training/TrainingCampView.h"

#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "ids/ParticleId.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/TrainingState.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Training::TrainingPart)
ENGINE_REGISTER(Training::TrainingCampView)
ENGINE_INJECT(Training::TrainingCampView)

namespace Training {

void TrainingPart::Reflect(engine::TypeBuilder<TrainingPart>& t) {
    t.Field("cleanable", &TrainingPart::cleanable).Field("particle", &TrainingPart::particle);
}

void TrainingPart::Awake() {
    ZBBehaviour::Awake();
    spriteNormal_ = Owner().GetComponent<engine::SpriteRenderer>();
    if (engine::SceneObject* c = Owner().FindChild("SpriteCleaned", true))
        spriteCleaned_ = c->GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* TrainingPart::SpriteFinal() const {
    // A part with no "SpriteCleaned" child uses its normal sprite as the finished one.
    return spriteCleaned_ ? spriteCleaned_.Get() : spriteNormal_.Get();
}

void TrainingPart::UpdateView(bool built) {
    // A cleanable part shows its normal sprite until it is built and the cleaned one after. Any
    // other part shows nothing before and its normal sprite after, which is why built is compared
    // with cleanable.
    if (engine::SpriteRenderer* s = spriteNormal_.Get()) s->SetEnabled(built != cleanable);
    if (engine::SpriteRenderer* s = spriteCleaned_.Get()) s->SetEnabled(cleanable && built);
    if (engine::ParticleSystem* p = particle.Get()) p->Owner().SetActive(built);
}

void TrainingPart::Build() {
    engine::SpriteRenderer* final = SpriteFinal();
    if (!final) return;
    // The finished sprite is hidden until now, so it must be enabled for the animation to be seen.
    final->SetEnabled(true);
    RUzevivur::UI::UIAnimation::Build(
        *final,
        [self = engine::Ref<TrainingPart>(this)] {
            if (self) self->buildPop();
        },
        0.6f, cleanable);
    if (engine::ParticleSystem* p = RUzevivur::Particles::Play(ParticleId::EyeCatcher, final->GetTransform().Position()))
        p->GetTransform().SetLocalScale(1.6f);
}

void TrainingPart::buildPop() {
    // The old sprite stays visible under the animation and fades only now, so the spot is never
    // bare while a cleanable part is being built.
    if (cleanable)
        if (engine::SpriteRenderer* s = spriteNormal_.Get()) engine::Tweens::Fade(*s, 0.f, 0.3f).SetLink(this);
    if (engine::ParticleSystem* p = particle.Get()) p->Owner().SetActive(true);
    if (engine::SpriteRenderer* final = SpriteFinal()) RUzevivur::UI::UIAnimation::BuildPop(*final);
    // The gong is recognised by its object's name, so renaming that object would silence its sound
    // and victory effect.
    if (Owner().Name() == "Gong") {
        Sfx::Play(Sfx::Town::Gong);
        if (engine::ParticleSystem* v = RUzevivur::Particles::Play(ParticleId::Victory, GetTransform().Position(), 0.05f))
            v->GetTransform().SetLocalScale(2.3f);
    }
}

// Keeps a plain pointer, so the state must outlive the view. Until it is set, the level counts as
// 0 and no part shows as built.
void TrainingCampView::Init(TrainingState& state_) { state = &state_; }

void TrainingCampView::Awake() {
    ZBBehaviour::Awake();
    for (TrainingPart* part : Owner().GetComponentsInChildren<TrainingPart>(true)) {
        // Object names must match the PartsId names. Others are logged and left out, and of two
        // parts with the same name the later one wins.
        if (auto id = engine::TryToEnum<PartsId>(part->Owner().Name())) parts_[*id] = part;
        else engine::Log::Warning("TrainingCampView: '" + part->Owner().Name() + "' is no camp part");
    }
}

void TrainingCampView::Start() { UpdateViews(); }

void TrainingCampView::UpdateViews() {
    const int level = state ? state->CampLevel() : 0;
    // Ids count from 0, so a level of 3 marks parts 0, 1 and 2 as built.
    for (auto& [id, part] : parts_)
        if (TrainingPart* p = part.Get()) p->UpdateView(static_cast<int>(id) < level);
}

TrainingPart* TrainingCampView::Part(PartsId id) const {
    auto it = parts_.find(id);
    return it != parts_.end() ? it->second.Get() : nullptr;
}

void TrainingCampView::BuildNext() {
    // The level must be raised before this call: at level 3 it builds part 2. Level 0 is turned
    // away because it would ask for part -1.
    if (!state || state->CampLevel() < 1) return;
    if (TrainingPart* p = Part(static_cast<PartsId>(state->CampLevel() - 1))) p->Build();
}

}  // namespace Training
