/*
 * Runs the melee drill, from launching threats to judging the hero's swings. The wave system calls
 * spawn or spawnTrainer through the callbacks set in addWaveData; projectiles come from a shared
 * pool, which checkHits scans while the hero is hitting, comparing distance and flight angle with
 * the side of the swing. Left, above and right are numbered 0, 1 and 2 in the launch angles, the
 * marks and the swing mapping, so a change to one order must be made in the others. Init has to
 * come before Start, which fills the wave system that Init creates, and start needs the pools that
 * Start prepares.
 */
#include "training/TrainingMelee.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflect.h"
#include "engine/di/Contexts.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/Timer.h"
#include "ids/ParticleId.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "presentation/SpriteFlasher.h"
#include "library/ZBAnimation.h"
#include "training/HeroMelee.h"
#include "training/ProgressManager.h"
#include "state/TrainingData.h"

ENGINE_REGISTER(Training::TrainingMelee)
ENGINE_INJECT(Training::TrainingMelee)
ENGINE_REGISTER(Training::RhythmSlot)

namespace Training {

using RUzevivur::Projectile;
using engine::Vector2;
using engine::Vector3;

// ---- ProjectileMeleeSpawner ----

const std::map<int, ElipseDataStru>& ProjectileMeleeSpawner::ElipseData() {
    // Keys 0 and 180 are launch angles; 270 and 271 are the two mirrored variants for a launch
    // from above. In each row the force and the counter force oppose each other on the main axis:
    // key 0 starts 16 to the right, is pushed left by 40 and drawn back right by 30.
    static const std::map<int, ElipseDataStru> table{
        {0, {{16, 10.4f}, {-40, -5}, {30, 0}}},
        {180, {{-16, 10.4f}, {40, -5}, {-30, 0}}},
        {270, {{10.4f, -16}, {-5, 40}, {0, -30}}},
        {271, {{-10.4f, -16}, {5, 40}, {0, -30}}},
    };
    return table;
}

Projectile* ProjectileMeleeSpawner::Spawn(int, const ProjDataStru& projData, float speed, Vector3 target, float angle,
                                          bool) {
    if (!projPool_) return nullptr;
    // A launch from above has no row under 90, so a coin flip picks one of its two mirrored
    // curves.
    const int elipseKey = angle == 90 ? (RUzevivur::Maths::FlipCoin() ? 270 : 271) : static_cast<int>(angle);
    // rfind with position 0 tests for a prefix, so AppleMagic and AppleGolden count toward the
    // apple total as well as Apple, while Shuriken does not.
    if (std::string(engine::Str(projData.Type)).rfind("Apple", 0) == 0)
        RUzevivur::GameStats::Increase(GameStatsId::TotalApple, 1);
    const bool magic = projData.Type == ProjId::AppleMagic;
    const ElipseDataStru* elipse = nullptr;
    if (magic) {
        // An angle without a row leaves elipse null, and the magic apple then takes the straight
        // launch below.
        auto it = ElipseData().find(elipseKey);
        if (it != ElipseData().end()) elipse = &it->second;
    }
    Vector3 start;
    if (elipse) start = target + Vector3{elipse->offSetFromTarget.x, elipse->offSetFromTarget.y, 0};
    else {
        // The angle tells where the projectile comes from, not where it flies: 180 gives the
        // direction (-1, 0), hence a start one spawn radius to the left of the target.
        const Vector2 dir = RUzevivur::Maths::GetVectorFromAngle(angle);
        start = target + Vector3{dir.x, dir.y, 0} * spawnRadius_;
    }
    Projectile* p = projPool_->Draw();
    if (!p) return nullptr;
    p->Set(start, projData.Type)
        .SetScale(ProjMeleeScale)
        .SetAnimation(projData.Anim)
        .SetImpact(projData.Impact)
        .SetCollision(Projectile::Collision::Coordinate, -1)
        .SetOutOfScreen(true, 20);
    if (elipse) {
        // Replaces the Coordinate collision set in the chain above; the straight launch keeps that
        // one.
        p->SetCollision(Projectile::Collision::RisingDistance, 3);
        p->Fire(target, elipse->force, elipse->counterForce);
        // This is the angle by which checkHits finds the side to swing at. A launch angle of 0
        // starts on the right but is pushed across and drawn back, so it keeps angle 0 and belongs
        // to the left mark; 90 becomes 270, the downward flight onto the upper mark.
        p->SetAngle({0, 0, angle == 90 ? 270.f : angle});
    } else {
        p->Fire(target, speed, nullptr);
    }
    engine::Tweens::Scale(p->GetTransform(), ProjMeleeScale, 0.35f).From(0.01f).SetEase(engine::Ease::OutBack).SetLink(p);
    hook(*p);
    return p;
}

// ---- RhythmSlot ----

void RhythmSlot::Awake() {
    ZBBehaviour::Awake();
    Display().Set(nullptr, {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
    sprite_ = Owner().GetComponent<engine::SpriteRenderer>();
    // The object's own renderer wins; otherwise the children are searched, inactive ones included.
    if (!sprite_) sprite_ = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
    // Taken before any star is shown, as DisplayStar turns the sprite white and needs this colour
    // to fade back to.
    if (engine::SpriteRenderer* s = sprite_.Get()) colorOrigin_ = s->GetColor();
}

void RhythmSlot::DisplayStar() {
    engine::SpriteRenderer* s = sprite_.Get();
    if (!s) return;
    // Two stars can follow each other faster than the 0.22 s fade. Ending both running tweens and
    // restoring the scale first makes each flash start from the same state instead of from a
    // half-finished one.
    engine::Tweens::KillTarget(&GetTransform());
    engine::Tweens::KillTarget(s);
    Display().ResetScale();
    const Vector3 origin = Display().ScaleOrigin();
    s->SetColor(engine::Color::White());
    // SetTarget files the colour tween under the sprite, which is what lets the KillTarget call on
    // the sprite find it next time.
    engine::Tweens::ColorTo(*s, colorOrigin_, 0.22f).SetTarget(s).SetLink(this);
    engine::Tweens::Scale(GetTransform(), origin, 0.15f).From(origin * 1.25f).SetLink(this);
}

// Switches the renderer and not the object, so a hidden mark keeps its place and remains reachable
// through its slot.
void RhythmSlot::show() {
    if (engine::SpriteRenderer* s = sprite_.Get()) s->SetEnabled(true);
}

void RhythmSlot::hide() {
    if (engine::SpriteRenderer* s = sprite_.Get()) s->SetEnabled(false);
}

// ---- TrainingMelee ----

const std::map<ProjId, ProjMeleeDataStru>& TrainingMelee::data() {
    // Also the list of what can be launched and cut here: spawn and checkHits both skip an id
    // without a row. The golden apple's tolerance of 100 exceeds any distance within its reach of
    // 4, so every cut of it is a star.
    static const std::map<ProjId, ProjMeleeDataStru> table{
        {ProjId::Apple, {13, 3.6f, 0.88f}},
        {ProjId::AppleMagic, {13, 3.6f, 0.88f}},
        {ProjId::AppleGolden, {18, 4, 100}},
        {ProjId::Shuriken, {17, 3.7f, 0.93f}},
    };
    return table;
}

void TrainingMelee::Reflect(engine::TypeBuilder<TrainingMelee>& t) {
    t.Field("intervalCurve", &TrainingMelee::intervalCurve)
        .Field("slotTemplate", &TrainingMelee::slotTemplate)
        .Field("timer", &TrainingMelee::timer);
}

void TrainingMelee::Init(engine::Ref<TrainerMelee> trainer1, engine::Ref<TrainerMelee> trainer2,
                         engine::Ref<TrainerMelee> trainer3, engine::Ref<TrainerMelee> trainer4,
                         engine::Ref<Hero::HeroMelee> heroMelee_, RUzevivur::Pool<Projectile>* projPool_,
                         RUzevivur::Pool<Projectile>* halfApplePool_,
                         engine::Id<"ProjectileTraining", std::shared_ptr<Projectile::Factory>> projFactory_) {
    heroMelee = heroMelee_;
    projPool = projPool_;
    halfApplePool = halfApplePool_;
    projFactory = projFactory_.Get();
    trainers = {trainer1, trainer2, trainer3, trainer4};
    type = MainStats::Melee;
    const Vector2 heroPos = TrainingData::HeroPos(MainStats::Melee);
    const float scale = TrainingData::HeroScale(MainStats::Melee);
    // Hero and trainers get the same parent, position and scale, so that they share one spot in
    // the drill.
    auto place = [&](RUzevivur::ZBBehaviour& b) {
        b.Display().Set(&GetTransform(), {heroPos.x, heroPos.y, 0}, {scale, scale, scale}, RUzevivur::ZBDisplay::KeepAngle,
                        true);
    };
    if (Hero::HeroMelee* h = heroMelee.Get()) place(*h);
    // The animation callbacks hold this reference and test it before use, since an animation event
    // may still arrive after the drill is gone.
    engine::Ref<TrainingMelee> self(this);
    for (auto& t : trainers) {
        TrainerMelee* tm = t.Get();
        if (!tm) continue;
        place(*tm);
        if (RUzevivur::ZBAnimation* a = tm->Anim()) {
            a->AddEventAction("actionHit", [self] {
                if (self) self->onTrainerHit();
            });
            a->AddEventAction("back", [self] {
                if (self) self->onTrainerBack();
            });
        }
    }
    // Without a timer wave_ stays null: Start then leaves before it sets up the pools, and the
    // other methods test wave_ before using it.
    if (RUzevivur::Timer* t = timer.Get()) {
        t->Display().Set(&GetTransform(), {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        wave_ = std::make_unique<WaveSystem<WaveType>>(*progress, *t, intervalCurve);
        wave_->SetupInterval(400, 0.366f, 0.1f);
    } else {
        engine::Log::Error("TrainingMelee: the drill has no timer");
    }
    projSpawner.Set(this, projPool, ProjSpawnRadius);
    const Vector3 center = heroMelee ? heroMelee->Center() : Vector3{heroPos.x, heroPos.y, 0};
    // The order is left, above, right. checkHits indexes the marks by it, both with a trainer's
    // attack direction and with the side of the swing.
    const std::array<Vector3, 3> offsets{Vector3{-StarDistance, 0, 0}, Vector3{0, StarDistance, 0},
                                         Vector3{StarDistance, 0, 0}};
    // Uses the container that is instantiating at the moment if there is one, and the scene's
    // container otherwise.
    engine::DiContainer* c = engine::DiContainer::Instantiating();
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::SceneObject* o = c ? c->Instantiate(slotTemplate, &Owner())
                                   : engine::ProjectContext::Get().SceneContainer().Instantiate(slotTemplate, &Owner());
        RhythmSlot* slot = o ? o->GetComponent<RhythmSlot>() : nullptr;
        if (!slot) continue;
        slot->GetTransform().SetPosition(center + offsets[i]);
        slot->Display().Set(nullptr, {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        // A mark stays invisible until start shows it.
        slot->hide();
        slots[i] = slot;
    }
}

void TrainingMelee::Start() {
    TrainingManager::Start();
    if (!wave_) return;
    addWaveData();
    if (projPool) projPool->Set(RUzevivur::Pool<Projectile>::Of(projFactory), "Projectiles Pool", &GetTransform());
    if (halfApplePool) halfApplePool->Set(RUzevivur::Pool<Projectile>::Of(projFactory), "Half Apple Pool", &GetTransform());
    // Random starting values for the two indices that spawn and spawnTrainer pass to
    // PreventSameIndex, so the first side differs from run to run.
    angleIndex = engine::Random::Range(0, static_cast<int>(angles.size()));
    trainerAtkDirection = engine::Random::Range(0, 3);
    if (Hero::HeroMelee* h = heroMelee.Get()) StarPosition = h->Center();
}

void TrainingMelee::addWaveData() {
    auto& pool = wave_->Pool();
    // A filled pool is left alone, so a repeated call adds no second set of waves.
    if (!pool.Data().empty()) return;
    engine::Ref<TrainingMelee> self(this);
    auto spawnFn = [self] {
        if (self) self->spawn();
    };
    auto apple = std::make_shared<WaveData>(0, spawnFn, std::vector<ProjId>{ProjId::Apple});
    apple->SetInterval(1.6f, 0.16f, 0.5f, 0).SetLength(Rand(15, 25, 50));
    pool.Add(WaveType::Apple, apple);
    auto shuriken = std::make_shared<WaveData>(1, spawnFn, std::vector<ProjId>{ProjId::Shuriken});
    shuriken->SetInterval(0.7f, 0.13f, 0.33f, 0).SetLength(Rand(3, 3, 5)).SetLoop(Rand(3, 3, 6)).SetDelay(0.7f, 0.8f, 0);
    shuriken->SetSound(Sfx::Training::WaveShuriken, "", "");
    pool.Add(WaveType::Shuriken, shuriken);
    auto magic = std::make_shared<WaveData>(2, spawnFn, std::vector<ProjId>{ProjId::AppleMagic});
    magic->SetInterval(1.9f, 0.2f, 0.7f, 0).SetLength(Rand(12, 20, 50)).SetDelay(0, -4, 1.5f);
    pool.Add(WaveType::AppleMagic, magic);
    // The projectile list is empty because this wave runs spawnTrainer, which reads no projectile
    // data; spawn would give up without it.
    auto trainer = std::make_shared<WaveData>(3, [self] { if (self) self->spawnTrainer(); }, std::vector<ProjId>{});
    trainer->SetInterval(1.75f, 0.35f, 1.35f, 0).SetLength(Rand(8, 16, 30)).SetDelay(0, 0.5f, 0.25f);
    trainer->SetSound(Sfx::Training::WavePupset, "", "");
    pool.Add(WaveType::Trainer, trainer);
}

float TrainingMelee::ComboSpeedMod() const {
    // A combo of 100 gives 1.2; from 200 on the result stays at 1.4.
    return std::clamp(1.f + static_cast<float>(Combo()) / 500.f, 1.f, MaxSpeedMod);
}

void TrainingMelee::spawn() {
    angleIndex = RUzevivur::Maths::PreventSameIndex(angleIndex, static_cast<int>(angles.size()));
    const ProjDataStru* proj = wave_ ? wave_->CurrProjData() : nullptr;
    Hero::HeroMelee* h = heroMelee.Get();
    if (!proj || !h) return;
    auto it = data().find(proj->Type);
    if (it == data().end()) return;
    // The hero's centre is read at launch, and the combo's speed factor is applied here as well,
    // so projectiles already in flight keep the speed they were fired with.
    projSpawner.Spawn(static_cast<int>(wave_->WaveType()), *proj, it->second.Speed * ComboSpeedMod(), h->Center(),
                      angles[static_cast<size_t>(angleIndex)], false);
    if (proj->Type == ProjId::Shuriken) {
        engine::SoundPlayResult r = Sfx::Play(std::string(Sfx::Combat::SwingShort) + "1", 1, 2.f);
        // Turns the index into a stereo position: 0 (from the left) gives -1, 1 (from above) gives
        // 0 and 2 (from the right) gives 1.
        if (r) engine::AudioSystem::Current().SetPan(r.voice, static_cast<float>(angleIndex - 1));
    }
}

void TrainingMelee::spawnTrainer() {
    // The first available trainer attacks and the loop ends, so one call sends at most one. If all
    // are busy nothing happens, and the attack direction is left unchanged.
    for (auto& t : trainers) {
        TrainerMelee* tm = t.Get();
        if (!tm || !tm->Available) continue;
        trainerAtkDirection = RUzevivur::Maths::PreventSameIndex(trainerAtkDirection, 3);
        tm->Attack(static_cast<TrainerMelee::AtkDirection>(trainerAtkDirection), trainerAtkSpeed.ByRatio(Difficulty(), true));
        return;
    }
}

int TrainingMelee::SlotOfFlightAngle(float angleZ) {
    // Rounding comes first, so 359.6 becomes 360 and then 0. A negative remainder is lifted by a
    // full turn: -90 becomes 270 and gives the upper mark. Angles off the four axes, such as 45,
    // give -1 and match no swing.
    int a = static_cast<int>(std::lround(angleZ)) % 360;
    if (a < 0) a += 360;
    if (a == 0) return 0;
    if (a == 90 || a == 270) return 1;
    if (a == 180) return 2;
    return -1;
}

void TrainingMelee::Update() {
    TrainingManager::Update();
    Hero::HeroMelee* h = heroMelee.Get();
    // Outside a swing nothing is tested, which also guarantees checkHits a hero it can use without
    // a null test.
    if (!h || !h->Hitting()) return;
    checkHits();
}

void TrainingMelee::checkHits() {
    Hero::HeroMelee* h = heroMelee.Get();
    // The swing and the trainer's attack are different enum types, so they are compared by name.
    // Renaming a value on one side alone would stop the parry from matching.
    const std::string dir(engine::Str(h->HitDirection));
    // There is no early exit: one swing parries each trainer that strikes from its side, and each
    // one adds to the chain and to the score.
    for (auto& t : trainers) {
        TrainerMelee* tm = t.Get();
        if (!tm || !tm->CanGetBlocked() || engine::Str(tm->AttackDirection) != dir) continue;
        RhythmSlot* slot = slots[static_cast<size_t>(tm->AttackDirection)].Get();
        const Vector3 at = slot ? slot->GetTransform().Position() : h->Center();
        Score(true, at, 0.5f);
        tm->GetParried();
        ++trainerParryChain;
        RUzevivur::GameStats::StoreMax(GameStatsId::TrainerParryChain, static_cast<float>(trainerParryChain));
        h->Parry();
        if (slot) slot->DisplayStar();
        RUzevivur::Particles::Play(ParticleId::Hit4, at);
    }
    if (!projPool) return;
    // Back is the left mark, Up the upper and Front the right one. Another direction returns here,
    // after the trainers have been checked but before any projectile is.
    int wanted = -1;
    switch (h->HitDirection) {
        case Combat::Direction::Back: wanted = 0; break;
        case Combat::Direction::Up: wanted = 1; break;
        case Combat::Direction::Front: wanted = 2; break;
        default: return;
    }
    const Vector3 center = h->Center();
    for (auto& ref : projPool->Items()) {
        Projectile* p = ref.Get();
        // The pool also holds projectiles at rest, which must not be cut.
        if (!p || !p->Enabled() || !p->Owner().ActiveInHierarchy()) continue;
        auto it = data().find(p->Id());
        if (it == data().end()) continue;
        const Vector3 pos = p->GetTransform().Position();
        const float d = (pos - center).Magnitude();
        if (d >= it->second.HitableDistance || SlotOfFlightAngle(p->Angle().z) != wanted) continue;
        // The distance to the mark decides between star and plain hit. For an apple, with a reach
        // of 3.6 and a tolerance of 0.88, a star needs a distance from 1.77 to 3.53; a cut at 1.5
        // counts but ends the star combo.
        const bool star = std::fabs(d - StarDistance) <= it->second.StarTolerance;
        if (star) showStar(*p, wanted);
        else BreakStarCombo();
        // The position is read again instead of using pos, because showStar may just have moved
        // the projectile onto the mark.
        Score(star, p->GetTransform().Position(), 0.5f);
        p->Collide(false, true);
        displayHitFx(*p, false, star);
    }
}

void TrainingMelee::showStar(Projectile& proj, int limitIndex) {
    RhythmSlot* slot = slots[static_cast<size_t>(limitIndex)].Get();
    // Without a mark the flash and the move are skipped, yet the caller still scores the star.
    if (!slot) return;
    slot->DisplayStar();
    if (SpriteFlasher* f = proj.Owner().GetComponentInChildren<SpriteFlasher>(true)) f->Flash();
    proj.GetTransform().SetPosition(slot->GetTransform().Position());
}

void TrainingMelee::displayHitFx(Projectile& p, bool heroGetHit, bool star) {
    const Vector3 pos = p.GetTransform().Position();
    if (!heroGetHit) {
        if (ProjectileData::Has(p.Id())) ProjectileData::PlaySounds(p.Id());
        Sfx::Play(Sfx::Impact::Neat);
        RUzevivur::Particles::Play(star ? ParticleId::Hit4 : ParticleId::Hit3, pos);
        // Both cuttable apple kinds leave a half behind, from a pool of its own, so halves do not
        // appear among the projectiles that checkHits walks. If the pool yields none, the effect
        // is left out.
        if ((p.Id() == ProjId::Apple || p.Id() == ProjId::AppleMagic) && halfApplePool) {
            if (Projectile* half = halfApplePool->Draw()) {
                half->Set(pos, ProjId::AppleHalf);
                half->Clone(p);
                half->Collide(false, false);
                if (engine::SpriteRenderer* s = half->Sprite()) s->SetSortingOrder(0);
                half->GetTransform().SetLocalScale(half->GetTransform().LocalScale() * 0.92f);
            }
        }
    } else {
        RUzevivur::Particles::Play(ParticleId::HitSmall, pos);
    }
    if (!ProjectileData::Has(p.Id())) return;
    const ProjDataStru& d = ProjectileData::Get(p.Id());
    if (engine::ParticleSystem* ps = RUzevivur::Particles::Play(d.Impactparticles, pos)) {
        ps->GetTransform().SetLocalScale(d.ParticlesScale * 1.6f);
        const int a = static_cast<int>(std::lround(p.Angle().z));
        // The burst is turned half a circle from the flight: 0 gives 180. For a fall at 270 the
        // sum would be 450, the same as 90, so that case is set to -90 by hand.
        ps->GetTransform().SetLocalEulerAngles({a == 270 ? -90.f : static_cast<float>(a) + 180.f, -270, 0});
    }
}

void TrainingMelee::OnProjHitHero(Projectile& p) {
    // A golden apple that reaches the hero costs nothing: no miss and no effect.
    if (p.Id() == ProjId::AppleGolden) return;
    Miss();
    displayHitFx(p, true, false);
}

void TrainingMelee::OnProjOutOfScreen(Projectile& p) {
    if (p.Id() == ProjId::Star) BreakStarCombo();
}

void TrainingMelee::onTrainerHit() {
    // The blow comes from an animation event, which can fire while the drill is not enabled.
    if (!Enabled()) return;
    Miss();
}

void TrainingMelee::Miss() {
    TrainingManager::Miss();
    if (Hero::HeroMelee* h = heroMelee.Get()) h->GetHit(true, false);
    for (auto& t : trainers)
        if (TrainerMelee* tm = t.Get()) tm->HeroGotHit = true;
    if (wave_) {
        // The stored best chain decides, not the present one. With a best of 5, a miss in a
        // trainer wave resets with redo true; once the best has reached 7, or in another wave,
        // redo is false.
        const bool redo = wave_->WaveType() == WaveType::Trainer &&
                          RUzevivur::GameStats::Get(GameStatsId::TrainerParryChain) < TrainerParryRequired;
        wave_->Reset(redo);
    }
    trainerParryChain = 0;
}

// Ends what is in flight and halts the waves, but unlike stop it leaves the marks, the hero and
// the trainers as they are.
void TrainingMelee::pauseForTuto() {
    if (projPool)
        for (auto& ref : projPool->Items())
            if (Projectile* p = ref.Get(); p && p->Enabled() && p->Owner().ActiveInHierarchy()) p->Collide(false, false);
    if (wave_) wave_->Stop();
}

void TrainingMelee::start() {
    TrainingManager::start();
    // The fastest waves hold up to eight projectiles and four cut halves at once; they are made
    // here (stopping the drill clears them) rather than during play.
    // Each keeps room for the handler the spawner hooks to its hit events at every launch.
    if (projPool)
        projPool->Fill(10, [](Projectile& p) {
            p.OnHitSmthgElse.Reserve(1);
            p.OnHitTarget.Reserve(1);
        });
    if (halfApplePool) halfApplePool->Fill(6);
    trainerParryChain = 0;
    for (auto& s : slots)
        if (RhythmSlot* slot = s.Get()) slot->show();
    if (Hero::HeroMelee* h = heroMelee.Get()) h->SetActive(true, false);
    if (wave_) {
        // The rank goes in before the wave system starts, so the first wave already follows it.
        wave_->Pool().SetRank(Rank());
        wave_->Start();
    }
    if (UIMeleeCtrl* pad = UIMeleeCtrl::Instance()) pad->OnActiveCtrl(true);
}

void TrainingMelee::stop() {
    TrainingManager::stop();
    for (auto& s : slots)
        if (RhythmSlot* slot = s.Get()) slot->hide();
    for (auto& t : trainers)
        if (TrainerMelee* tm = t.Get()) tm->Stop();
    projSpawner.Clear();
    if (Hero::HeroMelee* h = heroMelee.Get()) h->SetActive(false, false);
    if (wave_) wave_->Stop();
}

void TrainingMelee::OnDestroy() {
    // Released before the base is torn down, since it was built on the progress object that the
    // base provides.
    wave_.reset();
    TrainingManager::OnDestroy();
}

}  // namespace Training
