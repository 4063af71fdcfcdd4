/*
 * Shifts background layers around the origin kept by each one's display, in proportion to the
 * layer's moveRatio and the shared margin. Update eases them against the mouse, while the scroll
 * and shake methods move them by tweens. Both write the same transforms: each tween method first
 * kills the layer's running tweens, and Update leaves the layers alone when trackingSpeed is 0.
 * Everything after Awake works on layersList, not on the reflected layers.
 */
#include "presentation/ParalaxManager.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/GlobalManager.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBTime.h"
#include "library/UserSettings.h"

ENGINE_REGISTER(RUzevivur::ParalaxManager)

void RUzevivur::ParalaxManager::LayerData::Reflect(engine::StructFields<RUzevivur::ParalaxManager::LayerData>& f) {
            f.Field("moveRatio", &LayerData::moveRatio).Field("obj", &LayerData::obj);
        }

namespace RUzevivur {

using engine::Tweens;
using engine::Vector3;

void ParalaxManager::Reflect(engine::TypeBuilder<ParalaxManager>& t) {
    t.Field("margin", &ParalaxManager::margin)
        .Field("freezeX", &ParalaxManager::freezeX)
        .Field("freezeY", &ParalaxManager::freezeY)
        .Field("trackingSpeed", &ParalaxManager::trackingSpeed)
        .Field("layers", &ParalaxManager::layers);
}

void ParalaxManager::Awake() {
    ZBBehaviour::Awake();
    // The object named "Flip" (a transform is no component, so the object itself is looked up).
    flip_ = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "Flip", true);
    for (const LayerData& layer : layers) {
        if (ZBBehaviour* o = layer.obj.Get()) o->Display().Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
        // A layer without an object is still copied; the loops that move layers skip it.
        layersList.push_back(layer);
    }
}

// Derived from the object on each call, so it reads null once that object is gone.
engine::Transform* ParalaxManager::Flip() const {
    engine::SceneObject* f = flip_.Get();
    return f ? &f->GetTransform() : nullptr;
}

void ParalaxManager::SetFlip(engine::Transform* flip) {
    flip_ = flip ? &flip->Owner() : nullptr;
}

// Unlike Awake, this does not call Display().Set: the layer moves around whatever origin its
// display already holds.
void ParalaxManager::AddLayers(float moveRatio, ZBBehaviour* obj) {
    layersList.emplace_back(moveRatio, obj);
}

// Gives the live entry, so a change made through the pointer affects the layer's later moves. The
// first match wins, and null means no layer's object has that name.
ParalaxManager::LayerData* ParalaxManager::GetLayer(const std::string& name) {
    for (LayerData& layer : layersList)
        if (ZBBehaviour* o = layer.obj.Get(); o && o->Owner().Name() == name) return &layer;
    return nullptr;
}

void ParalaxManager::Update() {
    if (trackingSpeed == 0 || GlobalManager::GamePaused() || !engine::Input::HasFocus()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    const engine::Vector2 extents = ZBExtCameraOrtho::Extents(*camera);
    // The minus sign moves layers against the mouse. With the camera centred on the world origin,
    // the mouse at the right edge gives -1; with margin 2 and moveRatio 0.5 the target is then 1
    // unit left of the origin. A zero extent is ruled out before the division.
    const float fx = freezeX || extents.x == 0 ? 0.f : -p.x / extents.x;
    const float fy = freezeY || extents.y == 0 ? 0.f : -p.y / extents.y;
    // Capped at 1 so that a long frame lands on the target instead of overshooting. At speed 5, a
    // frame of 0.02 s covers a tenth of the remaining way.
    const float step = std::min(1.f, ZBTime::SmoothScaled() * trackingSpeed);
    for (const LayerData& layer : layersList) {
        ZBBehaviour* o = layer.obj.Get();
        if (!o) continue;
        const Vector3 origin = o->Display().PosOrigin();
        const Vector3 target{origin.x + fx * margin * layer.moveRatio, origin.y + fy * margin * layer.moveRatio,
                             origin.z};
        engine::Transform& t = o->GetTransform();
        // A step proportional to what remains: the layers ease in exponentially.
        t.SetPosition(t.Position() + (target - t.Position()) * step);
    }
}

// Jumps the layer to its offset place, then moves it home to its origin. The layer's object is not
// tested here: callers must make sure it exists. The tween is returned so that they can set the
// ease.
engine::Tween ParalaxManager::scrollToOrigin(LayerData& layer, engine::Vector2 offsetRatio, float duration,
                                             const std::function<void()>& callback) {
    ZBBehaviour* o = layer.obj.Get();
    engine::Transform& t = o->GetTransform();
    Tweens::KillTarget(t);
    const Vector3 origin = o->Display().PosOrigin();
    t.SetPosition({origin.x + layer.moveRatio * offsetRatio.x * margin,
                   origin.y + layer.moveRatio * offsetRatio.y * margin, t.Position().z});
    engine::Tween tween = Tweens::Move(t, origin, duration);
    if (callback) tween.OnComplete(callback);
    return tween;
}

// The callback goes to each layer's own tween: with three layers it runs three times, and with no
// live layer it does not run at all.
void ParalaxManager::ScrollAllToOrigin(engine::Vector2 offsetRatio, float duration, engine::Ease ease,
                                       std::function<void()> callback) {
    for (LayerData& layer : layersList)
        if (layer.obj) scrollToOrigin(layer, offsetRatio, duration, callback).SetEase(ease);
}

void ParalaxManager::ScrollAllToOrigin(engine::Vector2 offsetRatio, float duration, const engine::AnimationCurve& ease,
                                       std::function<void()> callback) {
    for (LayerData& layer : layersList)
        if (layer.obj) scrollToOrigin(layer, offsetRatio, duration, callback).SetEase(ease);
}

// Swings each layer endlessly between x = a and x = -a, that is, around world zero, until another
// scroll or a shake kills its tweens.
void ParalaxManager::ScrollBackAndForth(float offsetXRatio, float offsetYRatio, float durationX, float durationY) {
    for (LayerData& layer : layersList) {
        ZBBehaviour* o = layer.obj.Get();
        if (!o) continue;
        engine::Transform& t = o->GetTransform();
        Tweens::KillTarget(t);
        const Vector3 origin = o->Display().PosOrigin();
        const float a = origin.x + layer.moveRatio * offsetXRatio * margin;
        const float b = origin.y + layer.moveRatio * offsetYRatio * margin;
        // Read before the jump below: y0 is the height the layer had, and it becomes the far end
        // of the vertical swing.
        const float y0 = t.Position().y, z0 = t.Position().z;
        t.SetPosition({a, b, z0});
        // With -1 a single tween carries both axes in durationX, so they turn together. Otherwise
        // each axis has its own tween and its own period.
        if (durationY == -1) {
            Tweens::Move(t, {-a, y0, z0}, durationX).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            Tweens::MoveX(t, -a, durationX).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
            Tweens::MoveY(t, y0, durationY).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void ParalaxManager::Shake(float x, float y, float duration, int vibrato, float elasticity, bool timeScaleIndependent) {
    // With the setting off nothing is touched, so a running scroll goes on.
    if (!UserSettings::ScreenShake()) return;
    for (LayerData& layer : layersList) {
        ZBBehaviour* o = layer.obj.Get();
        if (!o) continue;
        engine::Transform& t = o->GetTransform();
        Tweens::KillTarget(t);
        // Done after the kill, so that a stopped scroll neither leaves the layer off its origin
        // nor moves it again before the punch.
        o->Display().ResetPos(false);
        // Limits the punch to two margins per axis: a moveRatio of 0.5 with x = 10 gives 5, which
        // is cut to 2 before the margin is applied.
        const Vector3 punch{std::clamp(layer.moveRatio * x, -2.f, 2.f) * margin,
                            std::clamp(layer.moveRatio * y, -2.f, 2.f) * margin, 0};
        Tweens::PunchPosition(t, punch, duration, vibrato, elasticity, false).SetRealtime(timeScaleIndependent);
    }
}

}  // namespace RUzevivur
