/*
 * Runs the defense drill as a chain of callbacks. Init places the hero and builds the wave system
 * on the timer, Start fills the wave table and gives the pool its factory, and start() sets the
 * waves going. A new wave first gets its turning step in onWaveCreated; its shots then go through
 * spawnRandom or spawnSpirale to the spawner, which draws them from the pool. Results come back
 * through OnProjDestroyed and OnProjHitHero, which lead to Score or Miss. Update tests the live
 * projectiles against the shield and settles the cursor.
 */
#include "training/TrainingDefense.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "ids/ParticleId.h"
#include "ids/ProjId.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/Maths.h"
#include "library/Timer.h"
#include "library/ZBExtCameraOrtho.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/TrainingData.h"
#include "training/HeroDefense.h"
#include "training/HeroMelee.h"
#include "training/MainTraining.h"
#include "training/TrainingUI.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Training::TrainingDefense)
ENGINE_INJECT(Training::TrainingDefense)

namespace Training {

using RUzevivur::Projectile;
using engine::Vector2;
using engine::Vector3;

namespace {
// Joined once at load, so that no shot has to build the string again.
const std::string kSwing1 = std::string(Sfx::Combat::SwingShort) + "1";
}

// ---- ProjectileDefenseSpawner ----

Projectile* ProjectileDefenseSpawner::Spawn(const ProjDataStru& projData, Vector3 target, float angle, bool) {
    // A missing pool and an empty draw both give null, so callers check the result before they use
    // it.
    if (!projPool_) return nullptr;
    if (projData.Type == ProjId::Shuriken) {
        engine::SoundPlayResult r = Sfx::Play(kSwing1, 1, 2.f);
        if (r) engine::AudioSystem::Current().SetPan(r.voice, RUzevivur::Maths::RandSplit(2));
    }
    if (IsApple(projData.Type)) RUzevivur::GameStats::Increase(GameStatsId::TotalApple, 1);
    // The angle only picks the point on the circle where the shot starts; it then flies inward to
    // the target. The target's z is kept, so both lie in one plane.
    const Vector2 at = RUzevivur::Maths::PointOnCircle({target.x, target.y}, spawnRadius_, angle);
    const float speed = SpeedOf(projData.Type);
    if (speed == FastSpeed) Sfx::Play(kSwing1, 1, 2.f);
    Projectile* p = projPool_->Draw();
    if (!p) return nullptr;
    p->Set({at.x, at.y, target.z}, projData.Type).SetScale(ProjDefenseScale);
    p->Fire(target, speed, nullptr);
    p->SetAnimation(projData.Anim)
        .SetImpact(projData.Impact)
        .SetCollision(Projectile::Collision::Coordinate, -1)
        .SetOutOfScreen(false, 0);
    // Grows the shot from 0.01 to full size in 0.35 s, with the slight overshoot of OutBack. The
    // link ties the tween to the projectile.
    engine::Tweens::Scale(p->GetTransform(), ProjDefenseScale, 0.35f).From(0.01f).SetEase(engine::Ease::OutBack).SetLink(p);
    hook(*p);
    return p;
}

// ---- TrainingDefense ----

void TrainingDefense::Reflect(engine::TypeBuilder<TrainingDefense>& t) {
    // Init reads both fields, so they have to be filled before it runs.
    t.Field("intervalCurve", &TrainingDefense::intervalCurve).Field("timer", &TrainingDefense::timer);
}

void TrainingDefense::Init(engine::Ref<Hero::HeroDefense> heroDefense_, RUzevivur::Pool<Projectile>* projPool_,
                           engine::Id<"ProjectileTraining", std::shared_ptr<Projectile::Factory>> projFactory_) {
    heroDefense = heroDefense_;
    projPool = projPool_;
    projFactory = projFactory_.Get();
    type = MainStats::Defense;
    const Vector2 heroPos = TrainingData::HeroPos(MainStats::Defense);
    const float scale = TrainingData::HeroScale(MainStats::Defense);
    if (Hero::HeroDefense* h = heroDefense.Get())
        h->Display().Set(&GetTransform(), {heroPos.x, heroPos.y, 0}, {scale, scale, scale},
                         RUzevivur::ZBDisplay::KeepAngle, true);
    // The timer decides whether there are waves: without it wave_ stays null, and the other
    // methods test for that before they touch it.
    if (RUzevivur::Timer* t = timer.Get()) {
        t->Display().Set(&GetTransform(), {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        wave_ = std::make_unique<WaveSystem<WaveType>>(*progress, *t, intervalCurve);
        wave_->SetupInterval(400, 0.35f, 0.13f);
    } else {
        engine::Log::Error("TrainingDefense: the drill has no timer");
    }
    projSpawner.Set(this, projPool, ProjRadius);
}

void TrainingDefense::Start() {
    TrainingManager::Start();
    if (!wave_) return;
    addWaveData();
    // The factory was only kept in Init; the pool gets it here, with the drill as parent of the
    // projectiles.
    if (projPool) projPool->Set(RUzevivur::Pool<Projectile>::Of(projFactory), "Projectiles Pool", &GetTransform());
    if (Hero::HeroDefense* h = heroDefense.Get()) StarPosition = h->Center();
}

void TrainingDefense::addWaveData() {
    auto& pool = wave_->Pool();
    // The table is filled once; a second call finds it full and leaves it alone.
    if (!pool.Data().empty()) return;
    // The callbacks hold a Ref instead of a bare this, so one that runs after the drill is gone
    // does nothing.
    engine::Ref<TrainingDefense> self(this);
    auto random = [self](bool star) {
        return [self, star] {
            if (self) self->spawnRandom(star);
        };
    };
    auto spiral = [self](bool star) {
        return [self, star] {
            if (self) self->spawnSpirale(star);
        };
    };
    struct Row {
        WaveType type;
        int rank;
        ProjId proj;
        bool randomShot;
        bool star;
        float coef, min, max, share;
        float onLoop, start, end;
        Rand length, loop, angle;
        bool initRand;
        int direction;
    };
    const float none = -1;
    // The loop below shows how to read a row: the four floats after the flags go to SetInterval,
    // the next three to SetDelay, and the Rand triples to SetLength, SetLoop and SetAngle.
    // SpiralLarge, for one, draws its turning step from {55, 70, 80}, starts where the last spiral
    // ended (initRand false) and turns the other way (direction -1).
    const Row rows[] = {
        {WaveType::Random, 0, ProjId::Apple, true, true, 1, none, none, 1, 0, 0, 0, {10, 15, 40}, {0, 0, 0}, {0, 0, 0}, false, 0},
        {WaveType::RandomRifle, 0, ProjId::Apple, true, true, 1, none, none, 0, 0, 0, 0, {8, 15, 20}, {0, 0, 0}, {0, 0, 0}, false, 0},
        {WaveType::SpiralSmall, 0, ProjId::Apple, false, false, 0.5f, 0.13f, 0.5f, 0, 0.15f, 0.3f, 0.05f, {3, 4, 6}, {1, 2, 4}, {30, 40, 50}, true, 0},
        {WaveType::Fast90, 1, ProjId::Shuriken, false, false, 0.8f, 0.13f, 0.23f, 0, 0.3f, 0.6f, 0, {3, 4, 6}, {1, 2, 4}, {75, 75, 90}, true, 0},
        {WaveType::Fast180, 1, ProjId::Shuriken, false, false, 0.9f, 0.26f, 0.35f, 0, 0.3f, 0.6f, 0, {3, 3, 3}, {1, 2, 4}, {180, 180, 180}, true, 0},
        {WaveType::Spirale, 2, ProjId::Apple, false, true, 0.7f, 0, 0.4f, 0, 0, 0.3f, 0.05f, {10, 15, 50}, {0, 0, 0}, {30, 35, 55}, true, 0},
        {WaveType::SpiraleBroken, 2, ProjId::Apple, false, true, 0.75f, 0, 0.4f, 0, 0, 0.3f, 0.2f, {10, 20, 30}, {3, 4, 8}, {30, 35, 55}, false, -1},
        {WaveType::SpiralLarge, 3, ProjId::Apple, false, false, 0.8f, 0.13f, 0.23f, 0, 0, 0.3f, 0.16f, {5, 8, 20}, {1, 2, 5}, {55, 70, 80}, false, -1},
        {WaveType::SpiralFast, 4, ProjId::Apple, false, true, 0.35f, 0, 0.36f, 0, 0.58f, 0.3f, 0.05f, {10, 10, 10}, {0, 2, 5}, {25, 25, 30}, true, 0},
    };
    for (const Row& r : rows) {
        auto d = std::make_shared<WaveData>(r.rank, r.randomShot ? std::function<void()>(random(r.star)) : std::function<void()>(spiral(r.star)), std::vector<ProjId>{r.proj});
        d->SetInterval(r.coef, r.min, r.max, r.share).SetLength(r.length).SetLoop(r.loop).SetDelay(r.onLoop, r.start, r.end);
        d->SetAngle(r.initRand, r.direction, r.angle);
        pool.Add(r.type, d);
    }
}

void TrainingDefense::onWaveCreated() {
    WaveData* d = wave_ ? wave_->Data() : nullptr;
    if (!d) return;
    // Only the sign of the last wave's step is carried over; it is 0 before the first wave, which
    // therefore gets a random direction.
    const int s = angleInterval > 0 ? 1 : (angleInterval < 0 ? -1 : 0);
    const float b = static_cast<float>(d->Angle.GetRand(Combo()));
    // With direction -1 a spiral turns against the one before: after a step of +35, a drawn 55
    // becomes -55. Rows with direction 0 flip a coin instead.
    if (s != 0 && d->AngleDirection != 0) angleInterval = static_cast<float>(s * d->AngleDirection) * b;
    else angleInterval = (engine::Random::Range(0, 2) == 0 ? -1.f : 1.f) * b;
    // Without this draw the spiral goes on from the angle where the last one stopped.
    if (d->AngleInitRand) angleCurr = static_cast<float>(engine::Random::Range(0, 360));
}

void TrainingDefense::spawnRandom(bool withStar) {
    // The first spawn after a miss ends the time in which the cursor stays visible; Update hides
    // it again from then on.
    hasJustMissed_ = false;
    Hero::HeroDefense* h = heroDefense.Get();
    if (!h || !wave_) return;
    bool star = false;
    const ProjDataStru* shot = nullptr;
    // Stars need a combo of at least 7 and then have a 30% chance per call.
    if (Combo() > 6 && withStar && engine::Random::Value() < 0.3f) {
        star = true;
        shot = &ProjectileData::Get(ProjId::Star);
    } else if (justSpawnedStar) {
        // The call after a star launches nothing unless it draws another star, which leaves a gap
        // behind it. With draws of 0.2, 0.8 and 0.8 at combo 7, the calls give a star, nothing,
        // then the wave's own projectile.
        justSpawnedStar = false;
        return;
    } else {
        shot = wave_->CurrProjData();
    }
    if (!shot) return;
    Projectile* p = projSpawner.Spawn(*shot, h->Center(), static_cast<float>(engine::Random::Range(0, 360)), false);
    if (p) {
        // Pooled projectiles are used for both kinds, so the radius is set at each launch;
        // otherwise one could keep the size of its last use.
        if (engine::CircleCollider2D* c = p->Collider()) c->SetRadius(star ? 0.2f : 0.5f);
        lastSpawned_ = p;
    }
    justSpawnedStar = star;
}

void TrainingDefense::spawnSpirale(bool withStar) {
    hasJustMissed_ = false;
    Hero::HeroDefense* h = heroDefense.Get();
    const ProjDataStru* shot = wave_ ? wave_->CurrProjData() : nullptr;
    if (!h || !shot) return;
    if (Projectile* p = projSpawner.Spawn(*shot, h->Center(), angleCurr, true)) lastSpawned_ = p;
    // The angle moves on even when the spawn gave nothing, so the spiral keeps its shape. It is
    // not wrapped at 360.
    angleCurr += angleInterval;
    // The star comes from opposite the next shot, not the last: after a shot at 0 with step 40 it
    // starts at 220. It is not recorded in lastSpawned_.
    if (withStar && engine::Random::Value() < 0.2f)
        projSpawner.Spawn(ProjectileData::Get(ProjId::Star), h->Center(), angleCurr + 180, true);
}

void TrainingDefense::OnProjDestroyed(Projectile& p) {
    // For a star this is the bad outcome, for the other kinds the good one; OnProjHitHero is the
    // mirror image.
    if (p.Id() == ProjId::Star) BreakStarCombo();
    else Score(false, {}, 1);
}

void TrainingDefense::OnProjHitHero(Projectile& p) {
    if (p.Id() == ProjId::Star) {
        Hero::HeroDefense* h = heroDefense.Get();
        RUzevivur::Particles::Play(ParticleId::CollectStar, h ? h->Center() : p.GetTransform().Position());
        Score(true, GetTransform().Position(), 0.9f);
    } else {
        Miss();
    }
}

void TrainingDefense::Score(bool star, Vector3 starPos, float starScale) {
    TrainingManager::Score(star, starPos, starScale);
    setCursor(false);
}

void TrainingDefense::Miss() {
    TrainingManager::Miss();
    if (Hero::HeroDefense* h = heroDefense.Get()) h->GetHit(false, false);
    if (wave_) wave_->Reset(false);
    setCursor(true);
    // Update reads this flag; without it the cursor shown above would be hidden again in the next
    // frame.
    hasJustMissed_ = true;
}

void TrainingDefense::pauseForTuto() {
    if (wave_) wave_->Stop();
}

void TrainingDefense::start() {
    TrainingManager::start();
    hasJustMissed_ = false;
    justSpawnedStar = false;
    // The spiral waves hold up to a dozen projectiles at once; they are made here, not in play.
    if (projPool)
        projPool->Fill(14, [](Projectile& p) {
            // Room for one handler on each event is reserved up front, so that subscribing in play
            // need not allocate.
            p.OnHitSmthgElse.Reserve(1);
            p.OnHitTarget.Reserve(1);
        });
    setCursor(false);
    if (Hero::HeroDefense* h = heroDefense.Get()) h->SetActive(true, true);
    if (wave_) {
        // Rank and subscription come before Start, so that the first wave is already chosen by
        // rank and gets its turning step.
        wave_->Pool().SetRank(Rank());
        // The flag keeps a repeated start() from adding the handler twice; stop() and OnDestroy
        // use it to remove only what was added.
        if (!subscribed_) wave_->WaveCreated.Add(this, &TrainingDefense::onWaveCreated);
        subscribed_ = true;
        wave_->Start();
    }
    if (UIMeleeCtrl* pad = UIMeleeCtrl::Instance()) pad->OnActiveCtrl(false);
}

void TrainingDefense::stop() {
    TrainingManager::stop();
    setCursor(true);
    projSpawner.Clear();
    lastSpawned_ = nullptr;
    if (Hero::HeroDefense* h = heroDefense.Get()) h->SetActive(false, true);
    if (wave_) {
        if (subscribed_) wave_->WaveCreated.Remove(this, &TrainingDefense::onWaveCreated);
        subscribed_ = false;
        wave_->Stop();
    }
}

void TrainingDefense::setCursor(bool visible) {
    // The engine is called only on a change, because Update asks for this in each frame.
    if (engine::Input::State().CursorVisible() != visible) engine::Input::SetCursorVisible(visible);
}

void TrainingDefense::Update() {
    TrainingManager::Update();
    bool visible = hasJustMissed_ || RUzevivur::GlobalManager::GamePaused();
    if (!visible)
        if (TrainingUI* ui = MainTraining::UI())
            if (RUzevivur::UI::ZBButton* back = ui->ButtonBack()) {
                const Vector3 m = ZBExtCameraOrtho::MousePos2D();
                const Vector3 b = back->GetTransform().Position();
                // Only x and y count. A mouse 2 to the right of and 2 above the button is 2.83
                // away, so the cursor shows; at 3 and 1 it is 3.16 and stays hidden.
                visible = (Vector2{m.x, m.y} - Vector2{b.x, b.y}).Magnitude() <= BackButtonReach;
            }
    setCursor(visible);
    Hero::HeroDefense* h = heroDefense.Get();
    if (!h || !projPool) return;
    for (auto& ref : projPool->Items()) {
        Projectile* p = ref.Get();
        // The pool's list can hold idle projectiles too, so only enabled, active ones with a
        // working collider reach the shield test.
        if (p && p->Enabled() && p->Owner().ActiveInHierarchy() && p->Collider() && p->Collider()->Enabled())
            h->CheckShield(*p);
    }
}

void TrainingDefense::OnDestroy() {
    // The handler comes off while the wave system still exists; after the reset there would be
    // nothing left to remove it from.
    if (wave_ && subscribed_) wave_->WaveCreated.Remove(this, &TrainingDefense::onWaveCreated);
    wave_.reset();
    TrainingManager::OnDestroy();
}

}  // namespace Training
