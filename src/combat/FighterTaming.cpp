/*
 * Counts the melodies completed for one enemy and captures it at the third. Set clears what was
 * kept for the previous enemy, Start moves the step to 1, and Progress raises it until the
 * capture, after which further calls do nothing.
 */
#include "combat/FighterTaming.h"

#include "combat/FighterEnemy.h"
#include "state/NpcHelper.h"
#include "engine/core/Enum.h"
#include "library/ZBTime.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "state/PetData.h"

namespace Combat {

FighterTaming::FighterTaming() = default;
FighterTaming::~FighterTaming() = default;

FighterEnemy* FighterTaming::Enemy() const { return enemy_.Get(); }

void FighterTaming::Set(FighterEnemy& enemy) {
    enemy_ = &enemy;
    melody_.clear();
    step_ = 0;
    captured_ = false;
    npcId_ = NpcId::None;
    if (NpcHelper::IsPet(enemy.Id())) {
        npcId_ = enemy.Id();
        if (const Pet::PetDataStru* pet = petData_ ? petData_->Get(npcId_) : nullptr) melody_ = pet->Melody;
    }
}

void FighterTaming::Start() {
    RUzevivur::ZBTime::SlowMotion(0.5f, 1.5f, 0.25f, 0.25f, engine::Ease::OutCubic, engine::Ease::InCubic);
    step_ = 1;
}

void FighterTaming::Progress() {
    FighterEnemy* enemy = enemy_.Get();
    if (!enemy || captured_) return;
    if (auto heart = engine::TryToEnum<ParticleId>("HeartPoof" + std::to_string(step_)))
        RUzevivur::Particles::Play(*heart, enemy->AbovePos());
    // Counted from the 1 that Start sets: three calls ask for hearts 1, 2 and 3 and leave the step
    // at 2, 3 and 4, so the third goes on to the capture.
    ++step_;
    if (step_ < 4) return;
    captured_ = true;
    RUzevivur::ZBTime::SlowMotion(0.5f, 2, 0.25f, 0.25f, engine::Ease::OutCubic, engine::Ease::InCubic);
    Sfx::Play(Sfx::Jingle::UnlockMajor);
    enemy->Deactivate();
    enemy->Die();
    if (RUzevivur::ZBAnimation* anim = enemy->Anim()) {
        // The callback runs later, so it holds a Ref and checks it instead of keeping a raw
        // pointer to an enemy that may be gone by then.
        engine::Ref<FighterEnemy> self(enemy);
        anim->Play(enemy->GetAnim("idleFight"), false, [self] {
            if (FighterEnemy* e = self.Get()) e->Disappear();
        }, 0.4f, true);
    }
}

}  // namespace Combat
