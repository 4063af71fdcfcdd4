/*
 * Sets a reusable enemy up for a wave, scales its health and power by rank, and decides what its
 * death means. SetEnemy stores the identity, rank, level and phase that the health, power and
 * animation suffix are later worked out from, so it has to run before they are asked for. Die
 * either restarts the final boss in a second phase or runs the common death and records the kill.
 * Disappear then holds back the enemies that stay for a dialog, and ForceDisappear removes them
 * without that test.
 */
#include "combat/FighterEnemy.h"

#include "engine/di/Injection.h"

#include <algorithm>

#include "combat/ActionView.h"
#include "combat/CombatBackgroundFx.h"
#include "presentation/ParalaxManager.h"
#include "combat/FighterTaming.h"
#include "combat/FighterUI.h"
#include "combat/JoinedName.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "engine/core/Log.h"
#include "library/GameStats.h"
#include "state/StageData.h"
#include "ui/MuseumNotif.h"
#include "state/Trophy.h"
#include "presentation/Music.h"
#include "ids/VizeArmature.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"

ENGINE_REGISTER(Combat::FighterEnemy)
ENGINE_INJECT(Combat::FighterEnemy)

namespace Combat {

using RUzevivur::GameStats;
using RUzevivur::ZBAnimation;

void FighterEnemy::Init(std::shared_ptr<FighterTaming> taming, std::shared_ptr<::Tutorial> tutorial) {
    taming_ = std::move(taming);
    tutorial_ = std::move(tutorial);
}

bool FighterEnemy::IsMerc() const { return NpcHelper::IsMerc(Id()); }

int FighterEnemy::TotalNbWave() const {
    const int total = stageData_ ? stageData_->TotalNbWave() : 0;
    if (total >= 1) return total;
    // The coefficients divide by the wave count: an empty stage table counts as one wave.
    engine::Log::Warning("FighterEnemy:: total number of waves is " + std::to_string(total) + ", 1 is used");
    return 1;
}

float FighterEnemy::BossHealthCoef() const {
    const float tutorialCoef = tutorial_ ? tutorial_->BossHpCoef() : 1.f;
    // Grows with the level's share of all waves: level 29 of 50 waves gives 29 / (50 * 0.58) + 2.5
    // = 3.5, before the tutorial's factor (1 without a tutorial).
    return (static_cast<float>(Level()) / (static_cast<float>(TotalNbWave()) * 0.58f) + 2.5f) * tutorialCoef;
}

float FighterEnemy::BossPowerCoef() const { return static_cast<float>(Level() / TotalNbWave()) + 1.8f; }

float FighterEnemy::HealthPoint() const {
    const float c = IsBoss || IsMerc() ? BossHealthCoef() : 1.f;
    // Independent of the boss coefficient, so both can apply: a base of 100 with a coefficient of
    // 3.5 becomes 700 for a story boss.
    const float s = IsStoryBoss ? 2.f : 1.f;
    return FighterNpc::HealthPoint() * c * s;
}

float FighterEnemy::Power() const {
    const float p = FighterNpc::Power();
    return IsBoss || IsMerc() ? p * BossPowerCoef() : p;
}

std::string FighterEnemy::AnimSuffix() const {
    return NpcHelper::GetAnimSuffixForSkin(Id(), Race(), Skin(), Phase);
}

void FighterEnemy::SetFighter(engine::Vector3 pos) {
    FighterNpc::SetFighter(pos);
    engine::Transform& t = GetTransform();
    engine::Vector3 s = t.LocalScale();
    // The negative x mirrors the figure, and Direction below is set to match; y and z keep what
    // the base placement left.
    t.SetLocalScale({-Scale, s.y, s.z});
    if (ZBAnimation* a = Anim()) a->Direction = -1;
}

void FighterEnemy::SetEnemy(NpcId id, int level, bool isBoss, bool isStoryBoss) {
    SetId(id);
    Owner().SetName("Enemy " + engine::Str(id));
    IsBoss = isBoss;
    SetLevel(level);
    IsStoryBoss = isStoryBoss;
    if (taming_) taming_->Set(*this);
    // The same object serves several waves, so a phase 2 left from an earlier one must be cleared,
    // or Die would skip the final boss's second rise.
    Phase = 1;
    SetData(&NpcFighterData::Get(id));
    setCommongFighterNPC(id);

    // The pooled enemy starts each wave from its placed size, so a boss is enlarged once only.
    engine::Transform& t = GetTransform();
    t.SetLocalScale({-Scale, Scale, Scale});
    if (IsBoss && Data()->Scaled) {
        const float k = IsStoryBoss ? 1.55f : (IsVize() ? 1.22f : 1.3f);
        // Multiplying the whole vector keeps x negative, so the enemy stays mirrored: a Scale of 1
        // gives a story boss (-1.55, 1.55, 1.55).
        t.SetLocalScale(t.LocalScale() * k);
    }
    ZBAnimation* a = Anim();
    if (!a) return;
    if (IsVize()) {
        if (IsBoss) a->SetAlphaSlots(0, AnimationArmature::VizeArmature::AllHelmetAndHair);
    } else if (a->HasSlot("Crown")) {
        // Both values are written because a crown shown for an earlier boss would otherwise stay
        // on the reused figure.
        a->SetAlphaSlots(IsBoss ? 1.f : 0.f, {"Crown"});
    }
}

void FighterEnemy::Die() {
    ZBAnimation* a = Anim();
    if (Id() == NpcId::Zaze && Phase == 1) {
        // The final boss rises again: full health of its first phase, then its second pattern.
        HealthPool().Set(HealthPoint());
        // The pool is refilled before the data changes, so HealthPoint() above still answers from
        // the first phase's row.
        SetData(&NpcFighterData::Get(NpcId::Zaze2));
        // With phase 2 set, the next call of Die passes the test above and runs the real death.
        // This branch returns early, so the first fall counts no kill.
        Phase = 2;
        patternStep = 0;
        Music::Play("BattleFinal2", true);
        if (ActionView* fx = ActionFx()) {
            fx->DecisiveDeath(true);
            if (RUzevivur::ParalaxManager* bg = fx->Background())
                if (auto* bgFx = bg->GetComponent<CombatBackgroundFx>()) bgFx->PlayParticles();
        }
        if (a) {
            engine::Ref<FighterEnemy> self(this);
            a->Play(GetAnim("getHit"), false, [self] {
                if (FighterEnemy* f = self.Get()) f->Idle();
            }, 1, true);
        }
        return;
    }
    Fighter::Die();
    const JoinedName key(NameOf(Id()), NameOf(GameStatsId::Killed));
    // Read before the counter is increased below; afterwards it could no longer be 0 and the first
    // kill would go unnoticed.
    if (GameStats::Get(key) == 0)
        if (MuseumNotif* notif = MuseumNotif::Instance()) notif->Pop(MuseumNotifType::Gallery);
    GameStats::Increase(key, 1);
    GameStats::Increase(NameOf(GameStatsId::TotalEnemyKilled), 1);
    GameStats::StoreMax(NameOf(GameStatsId::StrongestEnemyKilled), static_cast<float>(Level()));
    Trophy::SubmitBoss();
    if (!IsEndless && (IsMerc() || Id() == NpcId::VizeMarisse || Id() == NpcId::Zaze) && a) {
        // It stays standing for its end dialog.
        engine::Ref<FighterEnemy> self(this);
        a->Play(GetAnim("getHit"), false, [self] {
            if (FighterEnemy* f = self.Get()) f->Idle();
        }, 1, true);
    }
}

void FighterEnemy::Disappear() {
    const bool introOutro = std::find(NpcFighterData::HasIntroOutro.begin(), NpcFighterData::HasIntroOutro.end(),
                                      Id()) != NpcFighterData::HasIntroOutro.end();
    // An endless fight overrides both exceptions, so there even a story boss fades at once.
    if ((!IsStoryBoss && !introOutro) || IsEndless) ForceDisappear();
}

void FighterEnemy::ForceDisappear() {
    FighterNpc::Disappear();
    if (FighterUI* ui = UI()) ui->Disable();
}

}  // namespace Combat
