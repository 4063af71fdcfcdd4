/*
 * Moves, turns, scales or toggles scene objects frame by frame for looks. Each component exposes
 * its tunable fields through Reflect, most of them capture or draw starting values in Awake, Start
 * or OnEnable, and Update then works from those values. The components share no state with each
 * other; their random values all come from the cosmetic stream. Clocks differ: most movement uses
 * ZBTime::SmoothScaled, PerlinMove uses real time and ActiveStateSwitch uses
 * engine::Time::DeltaTime.
 */
#include "presentation/AmbientMotion.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PerlinNoise.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "library/Maths.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(WindmillRotate)
ENGINE_REGISTER(PerlinMove)
ENGINE_REGISTER(RUzevivur::SpriteLooper)
ENGINE_REGISTER(ActiveStateSwitch)
ENGINE_REGISTER(PositionTracker)
ENGINE_REGISTER(RectTransformRandomizer)
ENGINE_REGISTER(RotationController)

using RUzevivur::ZBTime;

namespace {
// Their draws only change how the scene looks: the cosmetic stream, so that no rule's draw moves.
float cosmetic(const RUzevivur::Couple& range) {
    return engine::Random::CosmeticRange(range.min, range.max);
}
}  // namespace

// ---- WindmillRotate ----

void WindmillRotate::Reflect(engine::TypeBuilder<WindmillRotate>& t) {
    t.Field("speedLimit", &WindmillRotate::speedLimit)
        .Field("intervalLimit", &WindmillRotate::intervalLimit)
        .Field("speedPitch", &WindmillRotate::speedPitch);
}

// The current speed and its target are drawn separately, so the drift begins with the first frame.
// Values set earlier in these four public fields are overwritten.
void WindmillRotate::Start() {
    interval = 0;
    speed = cosmetic(speedLimit);
    intervalTarget = cosmetic(intervalLimit);
    speedTarget = cosmetic(speedLimit);
}

void WindmillRotate::Update() {
    const float dt = ZBTime::SmoothScaled();
    GetTransform().Rotate({0, 0, speed * dt});
    // A negative pitch moves toward the target as well (the step's size is what counts).
    const float step = std::abs(speedPitch * dt);
    // With the defaults, going from 20 to 60 at 10 per second takes 4 s, so a target drawn for
    // only 2 s is replaced when the speed is at 40. A zero step, as in a pause, leaves the speed
    // alone.
    if (step != 0) speed = RUzevivur::Maths::TargetValue(speed, speedTarget, step);
    interval += dt;
    if (interval >= intervalTarget) {
        // Only the target and the next interval change here; speed itself is kept, so the spin
        // never jumps.
        interval = 0;
        intervalTarget = cosmetic(intervalLimit);
        speedTarget = cosmetic(speedLimit);
    }
}

// ---- PerlinMove ----

void PerlinMove::Reflect(engine::TypeBuilder<PerlinMove>& t) {
    t.Field("speed", &PerlinMove::speed)
        .Field("magnitude", &PerlinMove::magnitude)
        .Field("affectPosition", &PerlinMove::affectPosition)
        .Field("affectScale", &PerlinMove::affectScale)
        .Field("randomizeInit", &PerlinMove::randomizeInit);
}

void PerlinMove::Awake() {
    const engine::Vector3 p = GetTransform().Position();
    // Update adds its offset to these captured values, not to the current ones, so the wobble
    // cannot drift away. With affectPosition set, it also overwrites moves made by other code.
    posInit = {p.x, p.y};
    scaleInit = GetTransform().LocalScale().x;
    random = randomizeInit ? engine::Random::CosmeticRange(0.f, 100.f) : 0;
}

void PerlinMove::Update() {
    // Real time: the wobble goes on while the game is paused.
    const float t = (random + static_cast<float>(engine::Time::RealtimeSinceStartup())) * speed;
    const float x = engine::PerlinNoise::Sample(t, t);
    // The shift by 10 makes x and y differ; with equal samples the object would only slide along a
    // diagonal. The y curve is the x curve 10 / speed seconds ahead, 5 s at speed 2.
    const float y = engine::PerlinNoise::Sample(t + 10, t + 10);
    if (affectPosition) GetTransform().SetPosition({posInit.x + x * magnitude, posInit.y + y * magnitude, 0});
    if (affectScale) GetTransform().SetLocalScale({scaleInit + x * magnitude, scaleInit + y * magnitude, 0});
}

// ---- SpriteLooper ----

namespace RUzevivur {

void SpriteLooper::Reflect(engine::TypeBuilder<SpriteLooper>& t) {
    t.Field("loopingTexture", &SpriteLooper::loopingTexture).Field("speed", &SpriteLooper::speed);
}

void SpriteLooper::Start() {
    spd = cosmetic(speed);
    engine::Transform& t = GetTransform();
    if (loopingTexture) {
        // Has to be read before the random placement below, because the authored x is the point
        // the strip jumps back to.
        loopOffset = t.Position().x;
    } else if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        // Stays 0 without a sprite renderer; the object then wraps exactly at the view's edges.
        spriteWidth = sprite->GetBounds().extents.x;
    }
    engine::Vector3 p = t.Position();
    p.x = engine::Random::CosmeticRange(ZBExtCameraOrtho::Left(), ZBExtCameraOrtho::Right());
    t.SetPosition(p);
}

void SpriteLooper::Update() {
    engine::Transform& t = GetTransform();
    engine::Vector3 p = t.Position();
    p.x += spd * ZBTime::SmoothScaled();
    const float left = ZBExtCameraOrtho::Left(), right = ZBExtCameraOrtho::Right();
    if (loopingTexture) {
        // With an authored x of 12 and a view from -8 to 8, a strip moving left jumps to 12 once
        // it passes -8; one moving right jumps to -12 once it passes 8.
        if (spd < 0 && p.x < left)
            p.x = loopOffset;
        else if (spd >= 0 && p.x > right)
            p.x = -loopOffset;
    } else {
        // In a view from -8 to 8 with spriteWidth 1, a sprite moving left past -9 reappears at 9.
        // Only the edge ahead of the movement is tested, so the landing point does not trigger
        // another wrap.
        if (spd < 0 && p.x < left - spriteWidth)
            p.x = right + spriteWidth;
        else if (spd >= 0 && p.x > right + spriteWidth)
            p.x = left - spriteWidth;
    }
    t.SetPosition(p);
}

}  // namespace RUzevivur

// ---- ActiveStateSwitch ----

void ActiveStateSwitch::Reflect(engine::TypeBuilder<ActiveStateSwitch>& t) {
    t.Field("state1", &ActiveStateSwitch::state1)
        .Field("state2", &ActiveStateSwitch::state2)
        .Field("switchInterval", &ActiveStateSwitch::switchInterval);
}

// Each enabling restarts the cycle from the same state, with state1 shown, state2 hidden and a
// full interval ahead.
void ActiveStateSwitch::OnEnable() {
    if ((!state1 || !state2) && !warned_) {
        warned_ = true;  // once: the blinking only misses its objects
        engine::Log::Warning("ActiveStateSwitch '" + Owner().Name() + "': an object to switch is missing",
                             this);
    }
    if (engine::SceneObject* a = state1.Get()) a->SetActive(true);
    if (engine::SceneObject* b = state2.Get()) b->SetActive(false);
    cnt = 0;
}

void ActiveStateSwitch::Update() {
    cnt += engine::Time::DeltaTime();
    if (cnt < switchInterval) return;
    // The excess is dropped and one frame switches at most once: with 0.1 s frames and an interval
    // of 0.65 the switch comes about every 0.7 s.
    cnt = 0;
    engine::SceneObject* a = state1.Get();
    // The phase is read from state1 itself and state2 gets the opposite, so the pair falls back
    // into step even if other code changed one of them.
    const bool on = a ? !a->ActiveSelf() : false;
    if (a) a->SetActive(on);
    if (engine::SceneObject* b = state2.Get()) b->SetActive(!on);
}

// ---- PositionTracker ----

void PositionTracker::Reflect(engine::TypeBuilder<PositionTracker>& t) {
    t.Field("target", &PositionTracker::target)
        .Field("speed", &PositionTracker::speed)
        .Field("pauseWhenMouseDown", &PositionTracker::pauseWhenMouseDown);
}

// Looked up on each call, so a target given to SetTarget counts from the next Update; null when
// there is none.
engine::Transform* PositionTracker::Target() const {
    engine::SceneObject* o = target.Get();
    return o ? &o->GetTransform() : nullptr;
}

void PositionTracker::Update() {
    const engine::Transform* followed = Target();
    if (!followed || (pauseWhenMouseDown && engine::Input::GetMouseButton(0))) return;
    engine::Transform& t = GetTransform();
    const engine::Vector3 p = t.Position(), to = followed->Position();
    // k is the share of the remaining distance covered this frame: at speed 1 and a 0.02 s frame,
    // a gap of 10 shrinks to 9.8. The object keeps its own z.
    const float k = ZBTime::SmoothScaled() * speed;
    t.SetPosition({p.x + (to.x - p.x) * k, p.y + (to.y - p.y) * k, p.z});
}

// ---- RectTransformRandomizer ----

void RectTransformRandomizer::Reflect(engine::TypeBuilder<RectTransformRandomizer>& t) {
    t.Field("angle", &RectTransformRandomizer::angle)
        .Field("width", &RectTransformRandomizer::width)
        .Field("height", &RectTransformRandomizer::height);
}

void RectTransformRandomizer::Awake() {
    auto* rect = GetComponent<engine::RectTransform>();
    // Without a rect transform the angle is left alone as well, not just the size.
    if (!rect) {
        engine::Log::Warning(
            "RectTransformRandomizer '" + Owner().Name() + "': no rect transform to randomize", this);
        return;
    }
    engine::Vector3 e = GetTransform().LocalEulerAngles();
    // The drawn angle replaces the authored z rotation instead of adding to it; x and y are kept.
    e.z = cosmetic(angle);
    GetTransform().SetLocalEulerAngles(e);
    rect->SetSize({cosmetic(width), cosmetic(height)});
}

// ---- RotationController ----

void RotationController::Reflect(engine::TypeBuilder<RotationController>& t) {
    t.Field("speed", &RotationController::speed);
}

void RotationController::Update() {
    const float axis = engine::Input::GetAxis("Horizontal");
    if (axis == 0) return;
    engine::Vector3 e = GetTransform().LocalEulerAngles();
    e.y += axis * speed;
    GetTransform().SetLocalEulerAngles(e);
}
