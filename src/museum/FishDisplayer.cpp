/*
 * Makes a fish swim by separate strokes: each is an impulse on its rigid body, slowed by damping,
 * and each schedules the next. Set has to run first, since it loads the figure, takes the row of
 * data and starts that chain. While a fish is held the chain goes on without pushing, and
 * FixedUpdate steers the body to the pointer instead. Update brings it back when it leaves the
 * screen and lets large fish bubble.
 */
#include "museum/FishDisplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBUtils.h"
#include "presentation/ResourcePath.h"

ENGINE_REGISTER(Museum::FishDisplayer)

namespace Museum {

namespace {
// Zero counts as positive, so the result can be used as a factor without ever making a scale 0.
float signOf(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace

void FishDisplayer::Awake() {
    ZBBehaviour::Awake();
    rigid_ = Owner().GetComponent<engine::Rigidbody2D>();
    // The untouched damping is kept because Set divides it by the size; dividing the body's
    // current value would add up over repeated calls.
    if (engine::Rigidbody2D* r = rigid_.Get()) templateDrag_ = r->LinearDamping();
}

engine::Transform* FishDisplayer::look() const {
    RUzevivur::ZBAnimation* a = anim_.Get();
    return a ? &a->Owner().GetTransform() : nullptr;
}

void FishDisplayer::Set(Fishing::CatchId catchId, const FishAIDataStru& row) {
    id = catchId;
    data = row;
    set_ = true;
    using RUzevivur::ZBExtWorldObject;
    if (!anim_) anim_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::ZBAnimation>(Owner(), "Anim", true);
    if (!rigid_) rigid_ = Owner().GetComponent<engine::Rigidbody2D>();
    // A one-way fish draws its side once and keeps it for every stroke. For the others the factor
    // is 1 and the drawn speed alone decides.
    direction = data.oneWay ? (engine::Random::Value() < 0.5f ? -1 : 1) : 1;
    // The lower bound keeps the damping division from a size of zero.
    const float size = std::max(0.01f, data.size);
    // Larger fish glide further: size 2 halves the damping, size 0.5 doubles it.
    if (engine::Rigidbody2D* r = rigid_.Get()) r->SetLinearDamping(templateDrag_ / size);

    bubbleStream_ = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(Owner(), "BubbleStream", true);
    bubbleBurst_ = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(Owner(), "BubbleBurst", true);
    if (engine::ParticleSystem* p = bubbleStream_.Get()) {
        p->Stop();
        const float s = 0.75f * size;
        p->Owner().GetTransform().SetLocalScale({s, s, s});
    }
    if (engine::ParticleSystem* p = bubbleBurst_.Get()) p->Stop();

    const std::string name(engine::Str(id));
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (a) {
        a->Owner().SetName("Fish " + name);
        a->SetFromResources(name, "agent top", ResourcePath::Fish + name + "/" + name + "_SkeletonData");
        a->Owner().GetTransform().SetLocalEulerAngles({0, 0, 0});
        a->FillAllSlots(WaterTint, 0.3f);
        a->Owner().GetTransform().SetLocalScale({FigureScale, FigureScale, FigureScale});
        const engine::Rect bounds = a->MeshBounds();
        meshSize = {bounds.width, bounds.height, 0};
        scaleOrigin = a->Owner().GetTransform().LocalScale().x;
        a->Play("idle", true);
    }
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        // A push of half strength, so the fish is already drifting before its first stroke.
        r->AddForce({data.speedX.Rand() * static_cast<float>(direction) * 0.5f, data.speedY.Rand() * 0.5f},
                    engine::ForceMode2D::Impulse);
        face(r->Velocity().x, false);
    }
    // For size 2 the first stroke comes after 1 to 5 seconds, and later ones 2 to 10 seconds
    // apart.
    scheduleStroke(0.5f * size, 2.5f * size);
}

void FishDisplayer::scheduleStroke(float minDelay, float maxDelay) {
    // The call belongs to this fish: it ends with it, and the others keep swimming.
    engine::Tweens::DelayedCall(this, engine::Random::Range(minDelay, maxDelay), [this] { move(); })
        .SetId(TweenDelayedCall);
}

void FishDisplayer::face(float vx, bool slide) {
    engine::Transform* t = look();
    if (!t) return;
    // The sign is reversed: a fish moving right gets a negative x scale, so the unmirrored figure
    // is the one for moving left.
    const float target = -scaleOrigin * signOf(vx);
    if (!slide) {
        engine::Vector3 s = t->LocalScale();
        s.x = target;
        t->SetLocalScale(s);
        return;
    }
    engine::Tweens::ScaleX(*t, target, 0.3f).SetEase(engine::Ease::OutBack);
}

void FishDisplayer::move() {
    const float size = std::max(0.01f, data.size);
    engine::Transform* t = look();
    engine::Rigidbody2D* r = rigid_.Get();
    // Without a body or a figure the next stroke is not scheduled, and the chain ends here.
    if (!r || !t) return;
    if (!held_) {
        engine::Tweens::KillTarget(*t);
        if (RUzevivur::ZBAnimation* a = anim_.Get()) {
            a->Play("swim", false, {}, 1, true);
            a->Queue("idle", true);
        }
        const float x = data.speedX.Rand(), y = data.speedY.Rand();
        // Drops what is left of the last stroke, so speeds do not pile up and v below is this
        // stroke's alone.
        r->SetVelocity({0, 0});
        r->AddForce({x * static_cast<float>(direction), y}, engine::ForceMode2D::Impulse);
        const engine::Vector2 v = r->Velocity();
        const float targetScale = -scaleOrigin * signOf(v.x);
        face(v.x, true);
        if (data.lookAtAngle) {
            // A mirrored figure needs no correction, the unmirrored one half a turn. With v = (1,
            // 1) the angle is 45; with v = (-1, 1) it is 135 + 180 = 315, the same tilt as -45.
            const float angle = std::atan2(v.y, v.x) * 180.0f / 3.14159265f + (targetScale >= 0 ? 180.0f : 0.0f);
            engine::Transform* look = t;
            engine::Tweens::LocalRotate(*t, {0, 0, angle}, 1).SetEase(engine::Ease::OutBack).OnComplete([look] {
                engine::Tweens::LocalRotate(*look, {0, 0, 0}, 3);
            });
        }
        if (engine::ParticleSystem* p = bubbleBurst_.Get()) {
            // The floor of 0.001 avoids dividing by zero when a row has no speed along one axis.
            const float mx = std::max(std::fabs(data.speedX.max), 0.001f), my = std::max(std::fabs(data.speedY.max), 0.001f);
            // Stronger strokes make a larger burst: for size 1, full x speed and half y speed give
            // (1 + 0.5) / 2 = 0.75.
            const float s = size * (x / mx + y / my) / 2;
            p->Owner().GetTransform().SetLocalScale({s, s, s});
            p->Play();
        }
    }
    // Reached while held too, so the fish starts swimming again by itself after it is let go.
    scheduleStroke(size, 5 * size);
}

// Only records the point; the body moves in FixedUpdate, so the caller has to repeat this as the
// pointer moves.
void FishDisplayer::Hold(engine::Vector2 worldPoint) {
    held_ = true;
    holdPoint_ = worldPoint;
}

void FishDisplayer::Release() {
    if (!held_) return;
    held_ = false;
    engine::Rigidbody2D* r = rigid_.Get();
    if (!r) return;
    // The speed it had under the pointer becomes its throw.
    engine::Vector2 v = r->Velocity();
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // Caps the length and keeps the direction. The division is reached only when speed is above
    // the cap.
    if (speed > MaxThrowSpeed) v = {v.x / speed * MaxThrowSpeed, v.y / speed * MaxThrowSpeed};
    r->SetVelocity({0, 0});
    // An impulse changes the speed by itself divided by the mass, so multiplying by the mass gives
    // exactly v, whatever the fish weighs.
    r->AddForce({v.x * r->Mass(), v.y * r->Mass()}, engine::ForceMode2D::Impulse);
    face(v.x, true);
}

void FishDisplayer::FixedUpdate() {
    ZBBehaviour::FixedUpdate();
    if (!set_ || !held_) return;
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        const engine::Vector2 p = r->Position();
        // The speed grows with the distance to the pointer and falls to zero on reaching it, so
        // the fish slows as it arrives.
        r->SetVelocity({(holdPoint_.x - p.x) * HoldStiffness, (holdPoint_.y - p.y) * HoldStiffness});
    }
}

void FishDisplayer::Update() {
    ZBBehaviour::Update();
    if (!set_) return;
    // A fish that leaves the tank comes back by the other side (a held one stays where it is
    // taken, and wraps once it is let go).
    if (!held_)
        RUzevivur::ZBUtils::LoopInScreen(Owner().GetTransform(), meshSize.x * FigureScale, meshSize.y * FigureScale);
    // Drawn each frame, about one in 200: at 60 frames a second, roughly every 3.3 seconds. Only
    // fish larger than size 2 do this.
    if (data.size > 2 && engine::Random::Value() > 0.995f)
        if (engine::ParticleSystem* p = bubbleStream_.Get()) p->Play();
}

}  // namespace Museum
