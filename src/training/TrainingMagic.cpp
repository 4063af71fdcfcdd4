/*
 * Runs the magic drill: waves of targets that the hero's ball has to clear. Each row of the wave
 * table pairs a rank with a pattern method, and the patterns place their targets through
 * createTarget, which draws from a pool, enters the target in the wave and listens to it. A score
 * takes the target out of the wave, and a completed wave renews the ball. A missed target, or a
 * ball that dies while more than stars are left, ends in Miss, which removes the targets and
 * starts the waves again. start() and stop() frame all this, and the pools must have their
 * factories from Init by then.
 */
#include "training/TrainingMagic.h"

#include <cmath>
#include <functional>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Camera.h"
#include "library/ZBDisplay.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBUtils.h"
#include "presentation/ParalaxManager.h"
#include "state/TrainingData.h"
#include "training/HeroMagic.h"
#include "training/ProgressManager.h"

ENGINE_REGISTER(Training::TrainingMagic)
ENGINE_INJECT(Training::TrainingMagic)

namespace Training {

using engine::Vector2;
using engine::Vector3;
using RUzevivur::Pool;

namespace {
// Direction for an angle in degrees, counted counterclockwise from the right: 0 gives (1, 0) and
// 90 gives (0, 1).
Vector2 unit(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    return {std::cos(r), std::sin(r)};
}
float sign() { return engine::Random::Range(0, 2) == 0 ? -1.f : 1.f; }
bool coin() { return engine::Random::Range(0, 2) == 0; }
Vector3 at(Vector2 p) { return {p.x, p.y, 0}; }
// Halves go to the even neighbour: 1.5 and 2.5 both give 2. The gravity patterns count their
// targets with it, so another rounding would change the wave sizes.
int roundEven(float v) { return static_cast<int>(engine::format::RoundHalfEven(v)); }
}  // namespace

void TrainingMagic::Reflect(engine::TypeBuilder<TrainingMagic>& t) {
    // Init reads targetContainer for the pools' parent, so the field has to be filled before Init
    // runs.
    t.Field("applesCurves", &TrainingMagic::applesCurves).Field("targetContainer", &TrainingMagic::targetContainer);
}

void TrainingMagic::Init(engine::Ref<Hero::HeroMagic> heroMagic_, Pool<TargetMagic>* stillPool_,
                         Pool<TargetMagicFill>* fillPool_, Pool<TargetStar>* starPool_, Pool<TargetGravity>* gravityPool_,
                         Pool<TargetRing>* ringPool_, Pool<Bumper>* bumperPool_, Pool<TargetChaser>* chaserPool_,
                         std::shared_ptr<TargetMagic::Factory> stillFact,
                         std::shared_ptr<TargetMagicFill::FactoryMagicFill> fillFact,
                         std::shared_ptr<TargetStar::FactoryStar> starFact,
                         std::shared_ptr<TargetGravity::FactoryGravity> gravityFact,
                         std::shared_ptr<TargetRing::FactoryRing> ringFact, std::shared_ptr<Bumper::Factory> bumperFact,
                         std::shared_ptr<TargetChaser::FactoryChaser> chaserFact) {
    heroMagic = heroMagic_;
    stillPool = stillPool_;
    fillPool = fillPool_;
    starPool = starPool_;
    gravityPool = gravityPool_;
    ringPool = ringPool_;
    bumperPool = bumperPool_;
    chaserPool = chaserPool_;
    // Without a container the targets hang under the drill itself, and Start then adds no parallax
    // layer for them.
    engine::Transform* parent = targetContainer ? &targetContainer->GetTransform() : &GetTransform();
    if (stillPool) stillPool->Set(stillFact, "Still Pool", parent);
    if (fillPool) fillPool->Set(fillFact, "Fill Pool", parent);
    if (starPool) starPool->Set(starFact, "Star Pool", parent);
    if (gravityPool) gravityPool->Set(gravityFact, "Gravity Pool", parent);
    if (ringPool) ringPool->Set(ringFact, "Ring Pool", parent);
    if (bumperPool) bumperPool->Set(bumperFact, "Bumper Pool", parent);
    if (chaserPool) chaserPool->Set(chaserFact, "Chaser Pool", parent);
    instance_ = this;
    type = MainStats::Magic;
    const Vector2 heroPos = TrainingData::HeroPos(MainStats::Magic);
    const float scale = TrainingData::HeroScale(MainStats::Magic);
    if (Hero::HeroMagic* h = heroMagic.Get())
        h->Display().Set(&GetTransform(), {heroPos.x, heroPos.y, 0}, {scale, scale, scale},
                         RUzevivur::ZBDisplay::KeepAngle, true);
    // Without progress there is no wave system, and the drill runs with wave_ null; its users test
    // for that.
    if (progress) wave_ = std::make_unique<WaveSystemWait<WaveType, TargetBase>>(*progress, WaitingTime);
}

WispcraftBall* TrainingMagic::Ball() const {
    Hero::HeroMagic* h = heroMagic.Get();
    return h ? h->Ball() : nullptr;
}

void TrainingMagic::Start() {
    TrainingManager::Start();
    if (!wave_) return;
    addWaveData();
    // The container moves as a parallax layer, and the pooled targets under it move along.
    if (RUzevivur::ParalaxManager* p = Paralax(); p && targetContainer) p->AddLayers(ParalaxRatio, targetContainer.Get());
}

void TrainingMagic::addWaveData() {
    auto& pool = wave_->Pool();
    // A filled table is left as it is, so the rows are added once.
    if (!pool.Data().empty()) return;
    engine::Ref<TrainingMagic> self(this);
    // Wraps a pattern so that it runs on the drill only while the drill exists; the callback holds
    // a Ref, not a bare pointer.
    auto row = [&](WaveType t, int rank, std::function<void(TrainingMagic&)> f) {
        pool.Add(t, std::make_shared<WaveDataWait>(rank, [self, f] {
                     if (TrainingMagic* m = self.Get()) f(*m);
                 }));
    };
    const Vector2 o{0, 0};
    using T = TargetType;
    row(WaveType::StillCircle, 0, [o](TrainingMagic& m) { m.circle(T::Still, {4, 10}, 0, o); });
    row(WaveType::StillCross, 0, [](TrainingMagic& m) { m.cross(T::Still, 1.4f); });
    // The two AngleRandom arguments differ in meaning: as line angle it asks for a random
    // direction, as target angle for the default of the target's kind.
    row(WaveType::StillLine, 0, [o](TrainingMagic& m) { m.line(T::Still, {4, 8}, AngleRandom, o, true, AngleRandom, 1); });
    row(WaveType::StillLineDouble, 0, [](TrainingMagic& m) { m.lineDouble(T::Still); });
    row(WaveType::StillLineTriple, 0, [](TrainingMagic& m) { m.lineTriple(T::Still); });
    row(WaveType::GravityCurve, 1, [](TrainingMagic& m) { m.gravityCurve(true); });
    row(WaveType::GravityRifleHor, 1, [](TrainingMagic& m) { m.gravityHorizontalRifle(3, true); });
    row(WaveType::GravityRifleVer, 1, [](TrainingMagic& m) { m.gravityVerticalRifle(3, true); });
    row(WaveType::GravitySimple, 1, [](TrainingMagic& m) { m.gravitySimple({3, 6}, true); });
    row(WaveType::RingCircle, 2, [o](TrainingMagic& m) { m.circle(T::Ring, {4, 8}, 0, o); });
    row(WaveType::RingCross, 2, [](TrainingMagic& m) { m.cross(T::Ring, 1.75f); });
    row(WaveType::RingLine, 2, [o](TrainingMagic& m) { m.line(T::Ring, {3, 7}, AngleRandom, o, true, AngleRandom, 1); });
    // Target angle 0 replaces the rings' default of 90, so they are turned along the line instead
    // of across it, and the doubled interval sets them 2.84 apart.
    row(WaveType::RingLineFlat, 2, [o](TrainingMagic& m) { m.line(T::Ring, {2, 5}, AngleRandom, o, true, 0, 2); });
    row(WaveType::RingLineDouble, 2, [](TrainingMagic& m) { m.lineDouble(T::Ring); });
    row(WaveType::RingLineTriple, 2, [](TrainingMagic& m) { m.lineTriple(T::Ring); });
    row(WaveType::RingRandom, 2, [](TrainingMagic& m) { m.random(T::Ring, {4, 7}); });
    row(WaveType::StarCircle, 3, [o](TrainingMagic& m) { m.circle(T::Star, {3, 6}, 0, o); });
    row(WaveType::StarLineDouble, 3, [](TrainingMagic& m) { m.lineDouble(T::Still); });
    // Four wave types share one pattern; the variety comes from the random choice inside mashup().
    for (WaveType t : {WaveType::Mashup1, WaveType::Mashup2, WaveType::Mashup3, WaveType::Mashup4})
        row(t, 3, [](TrainingMagic& m) { m.mashup(); });
}

// ---- targets ----

TargetBase* TrainingMagic::createTarget(TargetType type, Vector3 pos, float delay, float angle) {
    // Stays null when the kind has no pool or the pool gives nothing. The patterns that go on to
    // use the result check it first.
    TargetBase* t = nullptr;
    switch (type) {
        case TargetType::Gravity: t = gravityPool ? gravityPool->Draw() : nullptr; break;
        case TargetType::Chaser: t = chaserPool ? chaserPool->Draw() : nullptr; break;
        case TargetType::Ring: t = ringPool ? ringPool->Draw() : nullptr; break;
        case TargetType::Still: t = stillPool ? stillPool->Draw() : nullptr; break;
        case TargetType::Star: t = starPool ? starPool->Draw() : nullptr; break;
        case TargetType::Fill: t = fillPool ? fillPool->Draw() : nullptr; break;
        default: engine::Log::Warning("TrainingMagic: no pool for the target kind " + std::to_string(static_cast<int>(type)));
    }
    if (!t) return nullptr;
    t->Spawn(type, delay);
    t->GetTransform().SetPosition({pos.x, pos.y, 0});
    t->GetTransform().SetEulerAngles({0, 0, angle});
    // Removing comes before adding: a target that scored in its last life still carries the score
    // handler, and this way it ends up with one of each.
    forgetTarget(t);
    if (wave_) wave_->AddMember(t);
    t->OnGetScored.Add(this, &TrainingMagic::onTargetGetScored);
    t->OnMiss.Add(this, &TrainingMagic::onTargetMiss);
    return t;
}

void TrainingMagic::forgetTarget(TargetBase* target) {
    if (!target) return;
    // Only the ties to the wave and the handlers are cut; the target itself stays where it is
    // until it disappears or its pool is cleared.
    if (wave_) wave_->RemoveMember(target);
    target->OnGetScored.Remove(this, &TrainingMagic::onTargetGetScored);
    target->OnMiss.Remove(this, &TrainingMagic::onTargetMiss);
}

void TrainingMagic::forgetAllTarget() {
    // A generic lambda, since each pool has its own element type. The bumper pool is not walked,
    // because createTarget never draws from it.
    auto walk = [this](auto* pool) {
        if (!pool) return;
        for (auto& ref : pool->Items())
            if (auto* t = ref.Get()) forgetTarget(t);
    };
    walk(stillPool);
    walk(fillPool);
    walk(starPool);
    walk(gravityPool);
    walk(ringPool);
    walk(chaserPool);
}

// ---- patterns ----

Vector2 TrainingMagic::extents() const {
    const engine::Camera* c = engine::Camera::Main();
    // With no main camera the extents are zero, and the gravity patterns then lose their
    // screen-based offsets.
    return c ? ZBExtCameraOrtho::Extents(*c) : Vector2{};
}

// The cast drops the fraction, so 5.8 gives 5 targets.
int TrainingMagic::countFrom(Couple nbLimit, float ratio) const { return static_cast<int>(nbLimit.ByRatio(ratio, true)); }

void TrainingMagic::circle(TargetType type, Couple nbLimit, float radius, Vector2 origin) {
    const int n = countFrom(nbLimit, Difficulty());
    // Guards the division below; with no targets there is no star either.
    if (n <= 0) return;
    // Whole degrees: 7 targets stand 51 apart, the last at 306, which leaves a gap of 54 before
    // the first.
    const int step = 360 / n;
    // Radius 0 means "choose one": 3 at Difficulty 0, and between 3 and 5.5 at Difficulty 1.
    if (radius == 0) radius = 3 + Difficulty() * engine::Random::Range(0.f, 2.5f);
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(step * i);
        // Targets appear one after another around the circle, and a ring is turned by the angle of
        // its own place.
        createTarget(type, at(origin + unit(a) * radius), static_cast<float>(i) / SpawnIntervalDiv,
                     type == TargetType::Ring ? a : 0);
    }
    createTarget(TargetType::Star, {}, 0.5f, 0);
}

void TrainingMagic::cross(TargetType type, float spacingCoef) {
    // Turns the whole cross by a random multiple of 11.25 degrees.
    const float base = 11.25f * static_cast<float>(engine::Random::Range(-16, 16));
    // Targets per arm. The cast drops the fraction, so Difficulty 0.9 still gives 2 per arm and 8
    // in all, while 1 gives 3 and 12. All four arms grow outward together, as the delay depends
    // only on j.
    const int m = static_cast<int>(Difficulty()) + 2;
    for (int b = 0; b < 4; ++b)
        for (int j = 1; j <= m; ++j)
            createTarget(type, at(unit(base + 90.f * b) * spacingCoef * static_cast<float>(j)),
                         static_cast<float>(j) / SpawnIntervalDiv,
                         type == TargetType::Ring ? base + 90 + 90.f * b : 0);
    createTarget(TargetType::Star, {}, 0, 0);
}

void TrainingMagic::line(TargetType type, Couple nbLimit, float lineAngle, Vector2 origin, bool star,
                         float targetAngle, float intervalCoef) {
    const float kindAngle = type == TargetType::Ring ? 90.f : 0.f;
    // The exact comparison works because callers pass the constant through unchanged. Both angles
    // must be settled before the loop, which adds them up.
    if (targetAngle == AngleRandom) targetAngle = kindAngle;
    if (lineAngle == AngleRandom) lineAngle = static_cast<float>(engine::Random::Range(-359, 359));
    const int n = countFrom(nbLimit, Difficulty());
    // One step along the line; 1.42 is the spacing at interval 1.
    const Vector2 s = unit(lineAngle) * 1.42f * intervalCoef;
    for (int i = 0; i < n; ++i)
        createTarget(type, at(origin + s * (static_cast<float>(i) - static_cast<float>(n) / 2) + s / 2),
                     static_cast<float>(i) / SpawnIntervalDiv, targetAngle + lineAngle);
    if (star) {
        const float sigma = sign();
        const float u = engine::Random::Range(0.f, 1.f);
        // The star lies off to one side of the line, 2 to 5.5 from the point (0, 0) and not from
        // origin. The callers that ask for a star all pass a zero origin.
        createTarget(TargetType::Star, at(unit(lineAngle + 90 * sigma) * (2 + 3.5f * u)), 0.4f, 0);
    }
}

void TrainingMagic::lineDouble(TargetType type) {
    // One angle is drawn for both lines, which keeps them parallel. They lie 1.5 to 4.5 to either
    // side of the centre, so 3 to 9 apart, with the star between them.
    const float a = static_cast<float>(engine::Random::Range(-359, 359));
    const Vector2 offset = unit(a + 90) * engine::Random::Range(1.5f, 4.5f);
    line(type, {3, 6}, a, offset, false, AngleRandom, 1);
    line(type, {3, 6}, a, offset * -1.f, false, AngleRandom, 1);
    createTarget(TargetType::Star, {}, 0.5f, 0);
}

void TrainingMagic::lineTriple(TargetType type) {
    // Three level lines with fixed heights; they start together, since each call counts its delays
    // from 0.
    for (float y : {-3.f, 0.f, 3.f}) line(type, {3, 4}, 0, {0, y}, false, AngleRandom, 1);
}

void TrainingMagic::gravityCurve(bool widthStar) {
    const Couple force{17, 19};
    const Vector2 e = extents();
    // Stands in when no curves are set: it is 1 everywhere, so all targets get the same force. It
    // has to outlive c, which may refer to it.
    const engine::AnimationCurve flat = engine::AnimationCurve::Linear(0, 1, 1, 1);
    const engine::AnimationCurve& c =
        applesCurves.empty() ? flat
                             : applesCurves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(applesCurves.size())))];
    const bool flip = coin();
    Couple x{-e.x / 3, e.x / 3};
    // The row is 70% of its full width at Difficulty 0 and reaches full width at 1.
    x.Multiply(0.7f + 0.3f * Difficulty());
    const int n = roundEven(3 * Difficulty()) + 3;
    // The loop includes n, so there is one target more than n: Difficulty 0.5 gives 1.5, rounded
    // to 2, plus 3, hence 6 targets. As n is at least 3 here, r runs cleanly from 0 to 1.
    for (int i = 0; i <= n; ++i) {
        const float r = static_cast<float>(i) / static_cast<float>(n);
        const float v = 0.5f * c.Evaluate(flip ? r : 1 - r);
        // The cast relies on createTarget drawing this kind from the gravity pool only; a null
        // result stays null and is caught below.
        auto* g = static_cast<TargetGravity*>(createTarget(TargetType::Gravity, {x.ByRatio(r, true), -e.y, 0}, 0, 0));
        if (g) g->force = {0, force.ByRatio(v + v * DifficultyHalf(), true)};
    }
    if (widthStar) {
        const float sigma = sign();
        createTarget(TargetType::Star,
                     {sigma * engine::Random::Range(-e.x / 2, x.min), engine::Random::Range(-e.y / 2, e.y / 2), 0}, 0, 0);
    }
}

void TrainingMagic::gravityVerticalRifle(int nbAdd, bool widthStar) {
    const Vector2 e = extents();
    const float sigma = sign();
    // Starts at the bottom edge on one side of the middle, while the sideways force below points
    // to the other side.
    const Vector2 start{-2 * sigma, -e.y};
    const Vector2 baseForce{2.5f * sigma, 16 + 4 * engine::Random::Range(0.f, 1.f)};
    // With DifficultyHalf and Difficulty both 0.5 and nbAdd 3 this is 2 plus 2, so 4 targets. The
    // added 2 also keeps m - 1 below from being zero as long as the difficulty is not negative.
    const int m = roundEven(DifficultyHalf() * static_cast<float>(nbAdd) + Difficulty()) + 2;
    for (int i = 0; i < m; ++i) {
        auto* g = static_cast<TargetGravity*>(createTarget(
            TargetType::Gravity, at(start + Vector2{static_cast<float>(i), 0}), 2.2f / static_cast<float>(m) * i, 0));
        // Later targets are thrown harder, from 80% of the force up to the full one: with 5
        // targets 0.8, 0.85, 0.9, 0.95 and 1.
        if (g) g->force = baseForce * (0.8f + 0.2f * static_cast<float>(i) / static_cast<float>(m - 1));
    }
    if (widthStar) {
        const float u = engine::Random::Range(0.f, 1.f);
        createTarget(TargetType::Star, {-sigma * u * e.x / 2, engine::Random::Range(-e.y / 2, e.y / 2), 0}, 1.1f, 0);
    }
}

void TrainingMagic::gravitySimple(Couple nbLimit, bool widthStar) {
    const Vector2 e = extents();
    const Vector2 force{0, 16 + 2 * engine::Random::Range(0.f, 1.f)};
    const int n = countFrom(nbLimit, DifficultyHalf());
    float sigma = sign();
    for (int i = 0; i < n; ++i) {
        // Targets rise in turn left and right of the middle with one shared force, spread over
        // less than 1.7 s: 4 of them start at 0, 0.425, 0.85 and 1.275.
        auto* g = static_cast<TargetGravity*>(createTarget(
            TargetType::Gravity, {e.x * engine::Random::Range(0.2f, 0.58f) * sigma, -e.y, 0}, 1.7f / static_cast<float>(n) * i, 0));
        if (g) g->force = force;
        sigma = -sigma;
    }
    if (widthStar) {
        const float u = engine::Random::Range(0.f, 1.f);
        createTarget(TargetType::Star, {u * e.x / 2, engine::Random::Range(-e.y / 2, e.y / 2), 0}, 0.85f, 0);
    }
}

void TrainingMagic::gravityHorizontalRifle(int nbAdd, bool widthStar) {
    const Vector2 e = extents();
    const float sigma = sign();
    Hero::HeroMagic* h = heroMagic.Get();
    // Comes in from a side edge at the height of the hero, or at height 0 without one; the force
    // points back across the screen.
    const Vector2 start{e.x * sigma, h ? h->Center().y : 0};
    const Vector2 baseForce{-11 * sigma, 12 + 2.5f * engine::Random::Range(0.f, 1.f)};
    const int m = roundEven(DifficultyHalf() * static_cast<float>(nbAdd) + Difficulty()) + 2;
    for (int i = 0; i < m; ++i) {
        // The same offset shifts both start and force, so a target that starts higher is also
        // thrown higher and the group spreads out in flight.
        const Vector2 j = Vector2{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)} * sigma;
        auto* g = static_cast<TargetGravity*>(
            createTarget(TargetType::Gravity, at(start + j), 2.2f / static_cast<float>(m) * i, 0));
        if (g) g->force = baseForce + j;
    }
    if (widthStar) {
        const float u = engine::Random::Range(0.f, 1.f);
        createTarget(TargetType::Star, {-sigma * u * e.x / 2, engine::Random::Range(-e.y / 2, e.y / 2), 0}, 1.1f, 0);
    }
}

void TrainingMagic::random(TargetType type, Couple nbLimit) {
    const int n = countFrom(nbLimit, Difficulty());
    for (int i = 0; i < n; ++i) {
        const float d = engine::Random::Range(2.5f, 5.f);
        const Vector2 p = unit(360.f / static_cast<float>(n) * static_cast<float>(i)) * d;
        // The last place goes to the star: a count of 4 gives three targets and a star, a count of
        // 1 only the star. The directions are evenly spread; the distance and the quarter turn are
        // random.
        TargetBase* t = createTarget(i == n - 1 ? TargetType::Star : type, at(p), static_cast<float>(i) / SpawnIntervalDiv, 0);
        if (t) t->GetTransform().SetEulerAngles({0, 0, coin() ? 90.f : 0.f});
    }
}

void TrainingMagic::mashup() {
    const Vector2 o{0, 0};
    RUzevivur::ZBUtils::RandomAction({
        [this, o] { line(TargetType::Ring, {3, 5}, AngleRandom, o, true, AngleRandom, 1); },
        [this] { random(TargetType::Ring, {3, 5}); },
        [this] { lineTriple(TargetType::Still); },
        [this, o] { circle(TargetType::Still, {4, 7}, 0, o); },
        [this] { lineDouble(TargetType::Still); },
    });
    // Adds a few thrown targets on top of the standing pattern; they bring no star of their own.
    gravitySimple({1, 2}, false);
}

// ---- outcomes ----

void TrainingMagic::onTargetGetScored(TargetBase* target, bool star, float starScale) {
    if (!target) return;
    Score(star, target->GetTransform().Position(), starScale);
    // The score handler stays until the target's next life (createTarget forgets it then): a
    // target scores once a life, and taking the handler off inside the score it runs in would
    // copy the target's list of handlers at every score.
    if (wave_) wave_->RemoveMember(target);
    // A target that has scored must not count as a miss when it goes away.
    target->OnMiss.Remove(this, &TrainingMagic::onTargetMiss);
    // The target has left the wave above, so the last one to score finds it complete and the ball
    // is renewed for the next wave.
    if (wave_ && wave_->CheckWaveComplete())
        if (WispcraftBall* b = Ball()) b->Renew();
}

void TrainingMagic::onTargetMiss() { Miss(); }

void TrainingMagic::Miss() {
    TrainingManager::Miss();
    engine::Input::SetCursorVisible(true);
    if (WispcraftBall* b = Ball()) b->Stop();
    if (wave_) {
        // Works on a copy, because targets that disappear may change the wave's list during the
        // loop. The copy lives in a member with room reserved by start(), so a miss need not
        // allocate.
        disappearing_.assign(wave_->Members().begin(), wave_->Members().end());
        for (const auto& m : disappearing_)
            if (TargetBase* t = m.Get()) t->ForceDisappear();
    }
    // Cuts the old targets off before the waves start again, so that none of them can score or
    // miss into the new wave.
    forgetAllTarget();
    if (wave_) wave_->Start();
}

void TrainingMagic::onBallDie() {
    // A ball that dies with no targets left costs nothing.
    if (!wave_ || wave_->Members().empty()) return;
    const auto members = wave_->Members();
    bool onlyStars = true;
    for (const auto& m : members)
        if (TargetBase* t = m.Get()) {
            // Whether it is a star is read before the target is told of its miss. One other target
            // among the stars is enough to make the ball's death a miss.
            if (!t->IsStar()) onlyStars = false;
            t->Miss(false);
        }
    if (onlyStars) {
        // Stars left behind end only the star combo: two stars still standing let the waves go on,
        // while a star and a still target lead to Miss.
        wave_->Continue();
        BreakStarCombo();
    } else {
        Miss();
    }
}

void TrainingMagic::updateNoMistake() {
    // The base step is skipped while there is no living ball.
    if (WispcraftBall* b = Ball(); b && b->Alive()) TrainingManager::updateNoMistake();
}

// ---- run ----

void TrainingMagic::subscribe(bool on) {
    WispcraftBall* b = Ball();
    Hero::HeroMagic* h = heroMagic.Get();
    // Makes repeated calls harmless: OnDestroy may follow stop(), and the handlers are then not
    // removed a second time.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        if (b) b->OnDie.Add(this, &TrainingMagic::onBallDie);
        if (wave_ && h) wave_->CreatedWave.Add(h, &Hero::HeroMagic::TryCast);
    } else {
        if (b) b->OnDie.Remove(this, &TrainingMagic::onBallDie);
        if (wave_ && h) wave_->CreatedWave.Remove(h, &Hero::HeroMagic::TryCast);
    }
}

void TrainingMagic::start() {
    TrainingManager::start();
    // The pools are filled before the first wave, so that targets need not be made in play.
    FillPool(stillPool, StillPeak);
    FillPool(ringPool, RingPeak);
    FillPool(gravityPool, GravityPeak);
    FillPool(starPool, StarPeak);
    disappearing_.reserve(WaveSystemWait<WaveType, TargetBase>::MemberRoom);
    if (Hero::HeroMagic* h = heroMagic.Get()) h->SetActive(true, false);
    // Has to come before the waves start, or the hero would not hear of the first wave and TryCast
    // would not be called for it.
    subscribe(true);
    if (wave_) {
        wave_->Pool().SetRank(Rank());
        wave_->Start();
    }
}

void TrainingMagic::stop() {
    TrainingManager::stop();
    if (Hero::HeroMagic* h = heroMagic.Get()) h->SetActive(false, false);
    // Comes before the pools are cleared, so targets that vanish there no longer report a score or
    // a miss.
    forgetAllTarget();
    auto clear = [](auto* pool) {
        if (pool) pool->Clear();
    };
    clear(stillPool);
    clear(fillPool);
    clear(starPool);
    clear(gravityPool);
    clear(ringPool);
    clear(chaserPool);
    clear(bumperPool);
    if (wave_) wave_->Stop();
    // The ball is still subscribed here, but the targets have been taken out of the wave above, so
    // a call to onBallDie finds no members and returns without a miss.
    if (WispcraftBall* b = Ball()) b->Die(true);
    subscribe(false);
}

void TrainingMagic::OnDestroy() {
    // Needs wave_ to take the hero's handler off, so it comes before the reset.
    subscribe(false);
    wave_.reset();
    // Cleared only if it still points here; another drill may have put itself there in its Init.
    if (instance_.Get() == this) instance_ = nullptr;
    TrainingManager::OnDestroy();
}

}  // namespace Training
