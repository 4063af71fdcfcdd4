#pragma once
// Ambient motion that the designers put on scene objects, each on its own object and keeping
// nothing beyond its life:
//   WindmillRotate           spins about Z at a speed drifting between random targets;
//   PerlinMove               wobbles the position and/or the scale with smooth noise (real time);
//   SpriteLooper             scrolls a sprite sideways across the view and wraps it around;
//   ActiveStateSwitch        blinks between two objects at a fixed interval;
//   PositionTracker          follows a target with exponential smoothing;
//   RectTransformRandomizer  gives a screen element a random angle and size once;
//   RotationController       turns about Y with the horizontal input axis.
// Unless said otherwise they run on the smoothed scaled frame time, so they stop while the game
// is paused.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

class WindmillRotate : public engine::Component {
    ENGINE_TYPE(WindmillRotate, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<WindmillRotate>& t);
    RUzevivur::Couple speedLimit{20, 60};
    RUzevivur::Couple intervalLimit{2, 5};
    /// Change of speed per second toward the target.
    float speedPitch = 10;
    float interval = 0, intervalTarget = 0, speed = 0, speedTarget = 0;

protected:
    void Start() override;
    void Update() override;
};

class PerlinMove : public engine::Component {
    ENGINE_TYPE(PerlinMove, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<PerlinMove>& t);
    float speed = 1;
    float magnitude = 1;
    bool affectPosition = true;
    bool affectScale = false;
    bool randomizeInit = true;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 posInit{};
    float random = 0;
    float scaleInit = 1;
};

namespace RUzevivur {

class SpriteLooper : public ZBBehaviour {
    ENGINE_TYPE(SpriteLooper, ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<SpriteLooper>& t);
    /// The object is a looping strip of texture rather than one sprite.
    bool loopingTexture = false;
    /// Horizontal speeds in world units per second, negative to the left.
    Couple speed{-0.3f, -0.1f};

protected:
    void Start() override;
    void Update() override;

private:
    float spd = 0, loopOffset = 0, spriteWidth = 0;
};

}  // namespace RUzevivur

class ActiveStateSwitch : public engine::Component {
    ENGINE_TYPE(ActiveStateSwitch, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<ActiveStateSwitch>& t);
    engine::Ref<engine::SceneObject> state1;
    engine::Ref<engine::SceneObject> state2;
    float switchInterval = 0.65f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float cnt = 0;
    bool warned_ = false;
};

class PositionTracker : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(PositionTracker, RUzevivur::ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<PositionTracker>& t);
    /// The followed object (none stops the following).
    engine::Ref<engine::SceneObject> target;
    float speed = 1;
    bool pauseWhenMouseDown = false;

    engine::Transform* Target() const;
    void SetTarget(engine::SceneObject* t) { target = t; }

protected:
    void Update() override;
};

class RectTransformRandomizer : public engine::Component {
    ENGINE_TYPE(RectTransformRandomizer, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<RectTransformRandomizer>& t);
    RUzevivur::Couple angle{0, 0};
    RUzevivur::Couple width{100, 100};
    RUzevivur::Couple height{100, 100};

protected:
    void Awake() override;
};

class RotationController : public engine::Component {
    ENGINE_TYPE(RotationController, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<RotationController>& t);
    float speed = 1;

protected:
    void Update() override;
};
