/*
 * Simulates and draws one particle effect. Update hands its time step to Simulate, which ages and
 * moves the live particles, then advances the clock and lets EmitBetween work out the rate and
 * burst births that fall within the step; EmitAt and Spawn create them, and Draw turns the living
 * into textured quads. Two flags steer this: emitting_ falls at Stop or at the end of a single
 * cycle, and playing_ once the last particle is gone too.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/ComponentWalk.h"
#include "engine/core/Log.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

ENGINE_REGISTER(engine::ParticleSystem)

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// Each system draws from its own stream, so effects never shift the game's shared random numbers.
// The stream is seeded by the system's place: the run's seed (as every RandomStream is) mixed with
// its object's path, each step of which names the object and counts the same-named siblings
// before it. Pooled copies of one effect draw differently, a run repeats with its seed, and how
// many systems were made before one (a pool that grows) moves nothing else.
uint32_t Hash(uint32_t h, std::string_view text) {
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;  // FNV-1a
    return h;
}

uint32_t PlaceKey(const SceneObject& object) {
    uint32_t h = 2166136261u;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const SceneObject* parent = o->Parent();
        const Scene& scene = o->GetScene();
        const size_t siblings = parent ? parent->ChildCount() : scene.RootCount();
        uint32_t rank = 0;
        for (size_t i = 0; i < siblings; ++i) {
            const SceneObject* s = parent ? parent->Child(i) : scene.Root(i);
            // Stops at the object itself, so siblings placed after it do not change its key: of
            // "Spark", "Smoke", "Spark" the first gets rank 0 and the last rank 1.
            if (s == o) break;
            if (s->Name() == o->Name()) ++rank;
        }
        h = Hash(h, o->Name());
        h = (h ^ rank) * 16777619u;
        if (!parent) h = Hash(h, scene.Name());
    }
    return h;
}

Vector3 RandomUnit(RandomGenerator& rng) {
    // An even height and an even angle give evenly spread points on a sphere, while two even
    // angles would crowd the poles. A height of 0.6 leaves a circle of radius 0.8.
    float z = rng.Range(-1.f, 1.f);
    float a = rng.Range(0.f, 2 * kPi);
    float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// The most particles the system can hold at once (at most maxParticles), so that its buffers are
// sized when it starts rather than grown while it plays. A system played again while the last
// play's particles still live holds both plays' (a hit effect replayed at the next blow), so the
// room is twice one play's.
size_t PeakParticles(const ParticleSystem& s) {
    if (!s.emission.enabled) return 0;
    const double life = std::max(s.main.startLifetime.min, s.main.startLifetime.max);
    // Cycles of a looping system overlap when its particles outlive a cycle.
    const double cycles = s.main.loop ? std::ceil(life / std::max(s.main.duration, 1e-3f)) : 1;
    double n = std::max(0.f, s.emission.rateOverTime) * life;
    for (const ParticleBurst& b : s.emission.bursts) {
        double alive = std::ceil(life / std::max(b.interval, 1e-3f));  // its repeats alive at once
        if (b.cycles > 0) alive = std::min<double>(alive, b.cycles);
        // For a looping system with duration 1, rate 10 and lifetime 2, cycles is 2 and the rate
        // gives 20; a burst of 5 with one cycle adds 5 * 1 * 2 = 10, so the result is 2 * (30 + 1)
        // = 62 if the cap allows.
        n += std::max(0.f, std::max(b.count.min, b.count.max)) * std::max(1.0, alive) * std::max(1.0, cycles);
    }
    n = 2 * (std::ceil(n) + 1);
    // An endless lifetime with no rate makes no number: the cap holds then.
    const double cap = std::max(0, s.main.maxParticles);
    return static_cast<size_t>(n < cap ? n : cap);
}
}  // namespace


void ParticleMainModule::Reflect(StructFields<ParticleMainModule>& f) {
    f.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startRotation", &ParticleMainModule::startRotation)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime);
}

void ParticleBurst::Reflect(StructFields<ParticleBurst>& f) {
    f.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval)
        .Field("probability", &ParticleBurst::probability);
}

void ParticleEmissionModule::Reflect(StructFields<ParticleEmissionModule>& f) {
    f.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Reflect(StructFields<ParticleShapeModule>& f) {
    f.Field("enabled", &ParticleShapeModule::enabled)
        .Field("shape", &ParticleShapeModule::shape)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("radiusThickness", &ParticleShapeModule::radiusThickness)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("arc", &ParticleShapeModule::arc)
        .Field("boxSize", &ParticleShapeModule::boxSize)
        .Field("position", &ParticleShapeModule::position)
        .Field("rotation", &ParticleShapeModule::rotation)
        .Field("randomDirection", &ParticleShapeModule::randomDirection);
}

void ParticleSizeOverLifetime::Reflect(StructFields<ParticleSizeOverLifetime>& f) {
    f.Field("enabled", &ParticleSizeOverLifetime::enabled).Field("size", &ParticleSizeOverLifetime::size);
}

void ParticleColorOverLifetime::Reflect(StructFields<ParticleColorOverLifetime>& f) {
    f.Field("enabled", &ParticleColorOverLifetime::enabled).Field("color", &ParticleColorOverLifetime::color);
}

void ParticleRotationOverLifetime::Reflect(StructFields<ParticleRotationOverLifetime>& f) {
    f.Field("enabled", &ParticleRotationOverLifetime::enabled)
        .Field("angularVelocity", &ParticleRotationOverLifetime::angularVelocity);
}

// Describes the settings and the sprite only. The state of a play (clock_, particles_, the random
// stream) is not listed, so reflection does not show it.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime)
        .Field("sprite", &ParticleSystem::sprite);
}

ParticleSystem::ParticleSystem() = default;

// Seeded once: a later rename or move of the object does not change the stream, and a replay goes
// on drawing where the last play left off instead of repeating it.
RandomGenerator& ParticleSystem::Rng() {
    // Seeded at the first draw, when the object has its name and its place.
    if (!seeded_) {
        rng_.Seed(RandomStreamSeed(PlaceKey(Owner())));
        seeded_ = true;
    }
    return rng_;
}

// ---- lifecycle ----

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) {
        // Each activation starts the effect afresh (pooled effects are re-activated to replay).
        Clear(false);
        // Clear leaves playing_ set while the system still emits, and Play returns at once for a
        // system that plays and emits, so without this line the clock would not restart.
        playing_ = false;
        Play(false);
    }
}

void ParticleSystem::Update() {
    Renderer::Update();
    float dt = main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Simulate(dt * main.simulationSpeed);
}

template <typename F>
void ParticleSystem::ForEach(bool withChildren, bool includeInactive, F&& f) {
    f(*this);
    if (!withChildren) return;
    engine::ForEachComponentInChildren<ParticleSystem>(
        Owner(),
        [this, &f](ParticleSystem& s) {
            if (&s != this) f(s);
        },
        includeInactive);
}

// ---- control ----

void ParticleSystem::Play(bool withChildren) {
    auto start = [](ParticleSystem& s) {
        // Play on a system that is still emitting changes nothing. One that has stopped emitting
        // restarts its clock and delay but keeps the particles still in the air.
        if (s.playing_ && s.emitting_) return;
        s.playing_ = true;
        s.emitting_ = true;
        s.clock_ = 0;
        s.rateCarry_ = 0;
        s.delayLeft_ = std::max(0.f, s.main.startDelay);
        s.makeRoom();
    };
    ForEach(withChildren, false, start);
}

void ParticleSystem::makeRoom() {
    const size_t peak = PeakParticles(*this);
    // The buffers only grow. Draw needs four vertices and six indices per particle, so a peak of
    // 62 asks for 248 and 372.
    if (particles_.capacity() < peak) particles_.reserve(peak);
    if (vertices_.capacity() < 4 * peak) vertices_.reserve(4 * peak);
    if (indices_.capacity() < 6 * peak) indices_.reserve(6 * peak);
}

void ParticleSystem::Prepare(bool withChildren) {
    // Unlike Play this reaches inactive children too, so their buffers are ready before they are
    // activated; it starts nothing.
    ForEach(withChildren, true, [](ParticleSystem& s) { s.makeRoom(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, true, [behavior](ParticleSystem& s) {
        // Particles in the air live out their time unless they are cleared here; Simulate lowers
        // playing_ when the last has died.
        s.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
        if (s.particles_.empty()) s.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, true, [](ParticleSystem& s) {
        s.particles_.clear();
        if (!s.emitting_) s.playing_ = false;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return (s.playing_ && s.emitting_) || !s.particles_.empty(); };
    if (alive(*this)) return true;
    if (!withChildren) return false;
    bool any = false;
    engine::ForEachComponentInChildren<ParticleSystem>(
        Owner(), [this, &any, &alive](const ParticleSystem& s) { any = any || (&s != this && alive(s)); },
        false);
    return any;
}

float ParticleSystem::Time() const {
    float d = std::max(main.duration, 1e-3f);
    // With a duration of 2 and the clock at 5, a single play reports 2 and a looping one 1.
    if (!main.loop) return static_cast<float>(std::min<double>(clock_, d));
    return static_cast<float>(std::fmod(clock_, static_cast<double>(d)));
}

void ParticleSystem::Emit(int count) {
    gravity_ = Gravity();
    // Bypasses the emission settings, the start delay and the clock; maxParticles still holds.
    // emitting_ stays as it is, so an idle system counts as playing just until these particles
    // have died.
    EmitAt(count, 0);
    if (!particles_.empty()) playing_ = true;
}

// ---- simulation ----

Vector3 ParticleSystem::Gravity() const {
    if (main.gravityModifier == 0) return {};
    Vector3 g{0, -kGravity * main.gravityModifier, 0};
    // Local particles are drawn through LocalToWorld, so the pull is turned into their space for
    // them to fall down in the world however the object is rotated.
    if (main.simulationSpace == ParticleSpace::Local) g = GetTransform().WorldToLocal().MultiplyVector(g);
    return g;
}

// A particle has one size for both axes, so the larger scale counts, without its sign: (-2, 1, 5)
// gives 2. Spawn applies it once to world particles, Draw and GetBounds at each call to local
// ones.
float ParticleSystem::ScaleFactor() const {
    Vector3 s = GetTransform().LossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

void ParticleSystem::Move(Particle& p, float dt, Vector3 gravity) {
    // The velocity changes first and the position uses the new one (semi-implicit Euler): from
    // rest, with gravity -10 and a step of 0.1, the velocity becomes -1 and the particle drops
    // 0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
}

void ParticleSystem::Simulate(float seconds) {
    // Turns away zero, negative steps and NaN alike, so nothing ages or emits while time stands
    // still.
    if (!(seconds > 0)) return;
    gravity_ = Gravity();
    // Live particles age and move; the dead leave, keeping the order of emission.
    size_t w = 0;
    for (size_t r = 0; r < particles_.size(); ++r) {
        Particle& p = particles_[r];
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        Move(p, seconds, gravity_);
        if (w != r) particles_[w] = p;
        ++w;
    }
    particles_.resize(w);

    // Births come after the ageing above: Spawn gives a new particle its own share of the step,
    // and ageing it here as well would move it twice.
    if (playing_ && emitting_) {
        float left = seconds;
        if (delayLeft_ > 0) {
            // A delay may end inside a step: with 0.3 left and a step of 0.5, the remaining 0.2 go
            // to the clock.
            float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        if (left > 0) {
            double from = clock_;
            clock_ += left;
            EmitBetween(from, clock_);
            if (!main.loop && clock_ >= std::max(main.duration, 1e-3f)) emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitBetween(double from, double to) {
    if (!emission.enabled) return;
    const double duration = std::max(main.duration, 1e-3f);
    // The cycle a moment falls in must be a whole number; a step or a clock too large for that
    // (or no number) emits nothing, and a looping system's clock comes back into its cycle.
    constexpr double kMostCycles = 4503599627370496.0;  // 2^52: whole numbers exactly
    if (main.loop && !(to / duration < kMostCycles)) {
        Log::Warning("ParticleSystem: " + std::to_string(to) +
                         " s of emission is past the clock's range; the step emits nothing",
                     this);
        clock_ = std::isfinite(to) ? std::fmod(to, duration) : 0;
        return;
    }
    // Once the system is full no more are born (a huge rate or burst ends there).
    const size_t most = static_cast<size_t>(std::max(0, main.maxParticles));
    double t0 = from;
    // Each pass handles the part of the step inside one cycle, so a step across a loop's end emits
    // from both cycles. The guard bounds the passes when the duration is tiny beside the step.
    for (int guard = 0; t0 < to && guard < 10000; ++guard) {
        if (!main.loop && t0 >= duration) break;  // a system that does not loop has one cycle
        long cycle = main.loop ? static_cast<long>(std::floor(t0 / duration)) : 0;
        double cycleStart = static_cast<double>(cycle) * duration;
        // The division can round so that floor names the cycle that has just ended; end would then
        // not lie beyond t0 and the loop would make no progress.
        if (main.loop && cycleStart + duration <= t0) {
            ++cycle;
            cycleStart = static_cast<double>(cycle) * duration;
        }
        double cycleEnd = cycleStart + duration;
        double end = std::min(to, cycleEnd);

        // Rate: particles owed over [t0, end), each at the moment it falls due.
        if (emission.rateOverTime > 0) {
            // Fractions carry over: at rate 10 a span of 0.25 s owes 2.5, so two are born, 0.1 and
            // 0.2 s in, and 0.5 is kept; the next such span owes 3, the first due after 0.05 s.
            double owed = rateCarry_ + emission.rateOverTime * (end - t0);
            if (!(owed < INT_MAX)) owed = INT_MAX;  // a count, not a number beyond an int
            int n = static_cast<int>(owed);
            for (int i = 1; i <= n && particles_.size() < most; ++i) {
                double at = t0 + (i - rateCarry_) / emission.rateOverTime;
                // The age is the time from birth to the end of the step, which spreads the
                // particles of a long step along their path instead of bunching them at the
                // emitter.
                EmitAt(1, static_cast<float>(to - std::min(at, end)));
            }
            rateCarry_ = static_cast<float>(owed - n);
        }
        // Bursts of this cycle that fall within [t0, end).
        for (const ParticleBurst& b : emission.bursts) {
            double interval = std::max(b.interval, 1e-3f);
            // With cycles at 0 or below the burst repeats until its cycle ends; the break below
            // always comes, since the times rise with c.
            for (int c = 0; b.cycles <= 0 || c < b.cycles; ++c) {
                double at = cycleStart + b.time + c * interval;
                // The window is half open: a burst due exactly at end is left to the pass that
                // begins there, so it fires once. One due at the cycle's end or later does not
                // fire.
                if (at >= cycleEnd || at >= end) break;
                if (at < t0) continue;
                RandomGenerator& rng = Rng();
                if (b.probability < 1 && rng.Value() >= b.probability) continue;
                const double picked = b.count.Pick(rng);
                // Rounds to the nearest whole number (2.5 gives 3); a negative or NaN pick gives
                // none, and the cap keeps the result within an int.
                int count = picked > 0 ? static_cast<int>(std::lround(std::min<double>(picked, INT_MAX / 2))) : 0;
                EmitAt(count, static_cast<float>(to - at));
            }
        }
        t0 = end;
    }
}

void ParticleSystem::EmitAt(int count, float age) {
    const size_t most = static_cast<size_t>(std::max(0, main.maxParticles));
    for (int i = 0; i < count && particles_.size() < most; ++i) Spawn(age);
}

void ParticleSystem::Spawn(float age) {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    // The picks below share one stream, so adding, removing or reordering a draw changes the
    // particles that follow, even with the same seed.
    RandomGenerator& rng = Rng();
    Particle p;
    p.lifetime = std::max(main.startLifetime.Pick(rng), 1e-3f);
    if (age >= p.lifetime) return;  // born and gone within this frame

    // Where and which way, in the shape's space.
    Vector3 pos{}, dir{0, 0, 1};
    if (shape.enabled) {
        const float arc = std::clamp(shape.arc, 0.f, 360.f) * kDeg2Rad;
        auto radial = [&]() {
            // Uniform over the ring between (1 - thickness) x radius and the radius.
            float inner = 1 - std::clamp(shape.radiusThickness, 0.f, 1.f);
            // Area grows with the square of the radius, so the square is drawn evenly and its root
            // taken: 0.25 gives 0.5, the circle that holds a quarter of the area. A thickness of 0
            // makes inner 1 and puts every particle on the rim.
            float u = rng.Range(inner * inner, 1.f);
            return std::sqrt(u);
        };
        switch (shape.shape) {
            case EmitterShape::Point:
                break;
            case EmitterShape::Circle: {
                float a = rng.Range(0.f, arc), r = radial();
                Vector3 out{std::cos(a), std::sin(a), 0};
                pos = out * (r * shape.radius);
                dir = out;
                break;
            }
            case EmitterShape::Cone: {
                float a = rng.Range(0.f, arc), r = radial();
                Vector3 out{std::cos(a), std::sin(a), 0};
                pos = out * (r * shape.radius);
                // The tilt grows with the distance from the axis: with an angle of 30, a particle
                // at half the radius leaves at 15 degrees and one at the rim at 30. dir keeps
                // length 1.
                float tilt = std::clamp(shape.angle, 0.f, 90.f) * kDeg2Rad * r;
                dir = Vector3{out.x * std::sin(tilt), out.y * std::sin(tilt), std::cos(tilt)};
                break;
            }
            case EmitterShape::Sphere: {
                Vector3 out = RandomUnit(rng);
                float inner = 1 - std::clamp(shape.radiusThickness, 0.f, 1.f);
                // The cube root, as volume grows with the cube: 0.125 gives 0.5, the ball that
                // holds an eighth.
                float r = std::cbrt(rng.Range(inner * inner * inner, 1.f));
                pos = out * (r * shape.radius);
                dir = out;
                break;
            }
            case EmitterShape::Box:
                pos = {rng.Range(-0.5f, 0.5f) * shape.boxSize.x, rng.Range(-0.5f, 0.5f) * shape.boxSize.y,
                       rng.Range(-0.5f, 0.5f) * shape.boxSize.z};
                break;
            case EmitterShape::Edge:
                pos = {rng.Range(-1.f, 1.f) * shape.radius, 0, 0};
                dir = {0, 1, 0};
                break;
        }
        // Blending two directions shortens the vector, so it is normalised to keep startSpeed the
        // actual speed.
        if (shape.randomDirection > 0)
            dir =
                Vector3::Lerp(dir, RandomUnit(rng), std::clamp(shape.randomDirection, 0.f, 1.f)).Normalized();
        if (!(shape.rotation == Vector3{})) {
            // Turned before the offset is added, so the shape turns about its own origin and
            // shape.position itself is not rotated.
            Quaternion q = Quaternion::Euler(shape.rotation);
            pos = q * pos;
            dir = q * dir;
        }
        pos += shape.position;
    }

    p.velocity = dir * main.startSpeed.Pick(rng);
    p.size = main.startSize.Pick(rng);
    p.rotation = main.startRotation.Pick(rng);
    p.angularVelocity = rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Pick(rng) : 0.f;
    p.color = main.startColor.Pick(rng);
    if (main.simulationSpace == ParticleSpace::World) {
        // World particles take on the object's place, rotation and scale here, at birth, and do
        // not follow it afterwards; local ones stay in the object's space and meet the matrix in
        // Draw.
        const Matrix4x4& m = GetTransform().LocalToWorld();
        p.position = m.MultiplyPoint(pos);
        p.velocity = m.MultiplyVector(p.velocity);
        p.size *= ScaleFactor();
    } else {
        p.position = pos;
    }
    // Catches up from birth to the end of the step in one move. It has to follow the change of
    // space above, because gravity_ is given in the simulation space.
    if (age > 0) {
        p.age = age;
        Move(p, age, gravity_);
    }
    particles_.push_back(p);
}

// ---- drawing ----

void ParticleSystem::Draw(DrawList& list) {
    if (particles_.empty()) return;
    const bool local = main.simulationSpace == ParticleSpace::Local;
    const Matrix4x4& m = GetTransform().LocalToWorld();
    const float scale = local ? ScaleFactor() : 1.f;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    DrawCommand header = Header(DrawSpace::World);
    if (sprite) {
        header.texture = sprite->GetTexture();
        uvMin = sprite->UvMin();
        uvMax = sprite->UvMax();
    }
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        // Stays below 1, since Simulate drops a particle whose age reaches its lifetime; Spawn
        // keeps the lifetime at 0.001 or more, so this does not divide by zero.
        float t = p.age / p.lifetime;
        float size = p.size * scale * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1.f);
        Color color = colorOverLifetime.enabled ? p.color * colorOverLifetime.color.Evaluate(t) : p.color;
        if (size <= 0 || color.a <= 0) continue;
        Vector3 c = local ? m.MultiplyPoint(p.position) : p.position;
        float h = size / 2;
        float a = p.rotation * kDeg2Rad;
        Vector2 ux = Vector2{std::cos(a), std::sin(a)} * h;
        // ux turned a quarter to the left: a size of 2 at 90 degrees gives ux (0, 1) and uy (-1,
        // 0).
        Vector2 uy{-ux.y, ux.x};
        Vector2 center{c.x, c.y};
        // Taken from the vertex count and not from the particle's number, because particles
        // skipped above add no vertices.
        int base = static_cast<int>(vertices_.size());
        // Corners bottom-left, bottom-right, top-right, top-left; image v grows downwards.
        vertices_.push_back({center - ux - uy, color, {uvMin.x, uvMax.y}});
        vertices_.push_back({center + ux - uy, color, {uvMax.x, uvMax.y}});
        vertices_.push_back({center + ux + uy, color, {uvMax.x, uvMin.y}});
        vertices_.push_back({center - ux + uy, color, {uvMin.x, uvMin.y}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    if (!indices_.empty()) list.Add(header, vertices_, indices_);
}

Bounds ParticleSystem::GetBounds() const {
    if (particles_.empty()) return Renderer::GetBounds();
    const bool local = main.simulationSpace == ParticleSpace::Local;
    const Matrix4x4& m = GetTransform().LocalToWorld();
    // The box starts inside out, so the first particle sets both ends.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    float scale = local ? ScaleFactor() : 1.f;
    for (const Particle& p : particles_) {
        Vector3 c = local ? m.MultiplyPoint(p.position) : p.position;
        float h = p.size * scale / 2;
        lo = {std::min(lo.x, c.x - h), std::min(lo.y, c.y - h), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x + h), std::max(hi.y, c.y + h), std::max(hi.z, c.z)};
    }
    // Given as centre and half size: x from 1 to 5 gives 3 and 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
