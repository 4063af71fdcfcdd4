#pragma once
// ParticleSystem: emits, moves and draws particles. Systems are described in templates under
// assets/Resources/Particles/ ("Particles/<id>"): a root object with a ParticleSystem, and child
// objects with their own systems that Play, Stop, Clear and IsAlive reach "with children".
//
//   {"type": "ParticleSystem",
//    "main": {"duration": 1, "loop": false, "startDelay": 0, "startLifetime": [0.4, 0.8],
//             "startSpeed": [2, 4], "startSize": 0.2, "startRotation": [0, 360],
//             "startColor": "#FFE08A", "gravityModifier": 0.5, "simulationSpace": "World",
//             "simulationSpeed": 1, "maxParticles": 200, "playOnAwake": true},
//    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": [10, 14]}]},
//    "shape": {"shape": "Circle", "radius": 0.2, "arc": 360},
//    "sizeOverLifetime": {"enabled": true, "size": [[0, 1], [1, 0]]},
//    "colorOverLifetime": {"enabled": true, "color": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]},
//    "rotationOverLifetime": {"enabled": true, "angularVelocity": [-90, 90]},
//    "sprite": "Particles/Sprites/Dot", "sortingLayerName": "particles1", "sortingOrder": 0}
//
// Shapes follow the usual particle convention: cones and boxes emit along the system's +Z, so a
// 2D effect is turned toward the screen by its rotation (or the shape's "rotation"); circles and
// edges lie in the XY plane. Local-space particles move with their object; world-space ones stay
// where they were emitted. Positions, speeds and sizes scale with the object's transform.
// Time is the scaled frame time (unscaled with main.useUnscaledTime) times main.simulationSpeed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleValues.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSpace { Local, World };
ENGINE_ENUM_NAMES(ParticleSpace, Local, World)

enum class EmitterShape { Point, Circle, Cone, Sphere, Box, Edge };
ENGINE_ENUM_NAMES(EmitterShape, Point, Circle, Cone, Sphere, Box, Edge)

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
ENGINE_ENUM_NAMES(ParticleStopBehavior, StopEmitting, StopEmittingAndClear)

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};  // degrees
    ColorRange startColor;
    float gravityModifier = 0;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    static void Reflect(StructFields<ParticleMainModule>& f);
};

struct ParticleBurst {
    float time = 0;
    FloatRange count{30};
    int cycles = 1;  // 0: every interval for as long as the system emits
    float interval = 0.01f;
    float probability = 1;
    static void Reflect(StructFields<ParticleBurst>& f);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    static void Reflect(StructFields<ParticleEmissionModule>& f);
};

struct ParticleShapeModule {
    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1;
    float radiusThickness = 1;  // 0: from the outline only, 1: from the whole area
    float angle = 25;           // cone spread, degrees
    float arc = 360;            // degrees of the circle or cone used
    Vector3 boxSize{1, 1, 1};
    Vector3 position{};
    Vector3 rotation{};         // Euler degrees
    float randomDirection = 0;  // 0 to 1: blends each direction toward a random one
    static void Reflect(StructFields<ParticleShapeModule>& f);
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    FloatCurve size;
    static void Reflect(StructFields<ParticleSizeOverLifetime>& f);
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    ColorGradient color;
    static void Reflect(StructFields<ParticleColorOverLifetime>& f);
};

struct ParticleRotationOverLifetime {
    bool enabled = false;
    FloatRange angularVelocity{0};  // degrees per second
    static void Reflect(StructFields<ParticleRotationOverLifetime>& f);
};

/// A particle system is a renderer: it sorts by its sorting layer and order like every other.
class ParticleSystem : public Renderer {
    ENGINE_TYPE(ParticleSystem, Renderer)
public:
    ParticleSystem();

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleRotationOverLifetime rotationOverLifetime;
    /// The picture of every particle, stretched to its size; none draws plain coloured squares.
    Sprite* sprite = nullptr;

    /// Starts emitting (after main.startDelay) unless already playing; children that are active too.
    void Play(bool withChildren = true);
    /// Makes room for as many particles as it can have alive at once (and their draw buffers)
    /// without playing, so that its first Play in play takes no memory. Reaches inactive children.
    void Prepare(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless cleared. Reaches every child.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle. Reaches every child.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now.
    void Emit(int count);
    /// Whether it has live particles or will emit more (active children included).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds of emission since Play (after the start delay), within the current loop.
    float Time() const;
    /// Advances the simulation by `seconds` of system time now (Update calls it every frame).
    void Simulate(float seconds);

    /// Batched quads of the live particles, one draw command per system.
    void Draw(DrawList& list) override;
    /// The world box around the live particles (a point at the object when there are none).
    Bounds GetBounds() const override;

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;  // start size (world-space systems: scaled at emission)
        float rotation = 0;
        float angularVelocity = 0;
        Color color;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void makeRoom();
    void EmitBetween(double from, double to);
    void EmitAt(int count, float age);
    void Spawn(float age);
    static void Move(Particle& p, float dt, Vector3 gravity);
    /// Gravity in the simulation space.
    Vector3 Gravity() const;
    float ScaleFactor() const;
    template <typename F>
    void ForEach(bool withChildren, bool includeInactive, F&& f);
    /// The system's own stream, seeded from its place at the first draw.
    RandomGenerator& Rng();

    std::vector<Particle> particles_;
    RandomGenerator rng_;
    bool seeded_ = false;
    double clock_ = 0;  // seconds of emission since Play
    Vector3 gravity_{};
    float delayLeft_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    // Draw buffers, kept between frames.
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
