/*
 * Queues objects and throws them a few at a time. Spawn empties the queue, fills it through add
 * and calls start, which hangs the objects under the container and enables the component, at once
 * or after a delay. Update then throws one burst per interval, moving next_ along the queue
 * instead of erasing entries, and disables the component at the end.
 */
#include "presentation/ObjectSpawner.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(RUzevivur::ObjectSpawner)

namespace RUzevivur {

void ObjectSpawner::Reflect(engine::TypeBuilder<ObjectSpawner>& t) {
    t.Field("burstInterval", &ObjectSpawner::burstInterval)
        .Field("nbObjectPerBurst", &ObjectSpawner::nbObjectPerBurst)
        .Field("forceX", &ObjectSpawner::forceX)
        .Field("forceY", &ObjectSpawner::forceY)
        .Field("spawnAreaX", &ObjectSpawner::spawnAreaX)
        .Field("spawnAreaY", &ObjectSpawner::spawnAreaY)
        .Field("ground", &ObjectSpawner::ground)
        .Field("groundOffsetY", &ObjectSpawner::groundOffsetY)
        .Field("container", &ObjectSpawner::container);
}

void ObjectSpawner::Awake() {
    ZBBehaviour::Awake();
    SetEnabled(false);
    objects.reserve(16);  // a kill's drop; a chest's grows it once
    DelayId();
}

engine::SceneObject& ObjectSpawner::Container() {
    engine::SceneObject* c = container.Get();
    return c ? *c : Owner();
}

bool ObjectSpawner::IsEmpty() {
    return Container().ChildCount() == 0;
}

// Turns a ground line into a draw order at 100 steps per world unit. With origin 0 and baseline
// -1.4, a line at -2 gives 200 and a line at -1 gives -100, so the lower object draws in front.
int ObjectSpawner::OrderOf(int origin, float groundY, float baseline) {
    const int s = groundY > baseline ? 1 : -1;
    return origin + s * static_cast<int>(std::trunc(groundY * 100));
}

const std::string& ObjectSpawner::DelayId() {
    if (delayId_.empty()) delayId_ = TweenDelaySpawn + std::to_string(Owner().InstanceId());
    return delayId_;
}

void ObjectSpawner::Reserve(size_t count) {
    objects.reserve(count);
    Container().ReserveChildren(count);
    DelayId();
}

void ObjectSpawner::clearList() {
    objects.clear();
    next_ = 0;
}

void ObjectSpawner::add(engine::Component* c) {
    BouncingObject* b = c ? c->Owner().GetComponent<BouncingObject>() : nullptr;
    if (!b) {
        engine::Log::Warning("ObjectSpawner: an object without BouncingObject is not thrown", c ? &c->Owner() : nullptr);
        return;
    }
    objects.push_back({b, b->Life()});
}

void ObjectSpawner::start(engine::Vector3 pos, float scaleCoef, float delay) {
    // The first burst therefore waits one full interval after the start.
    burstIntervalCnt = 0;
    spawnPosition = pos;
    for (auto& queued : objects) {
        BouncingObject* b = queued.object.Get();
        if (!b) continue;
        engine::Transform& t = b->GetTransform();
        // Read before the reparenting, which may rewrite the local scale; the result is the
        // object's own scale times the coefficient.
        const engine::Vector3 scale = t.LocalScale() * scaleCoef;
        b->Owner().SetParent(&Container(), true);
        t.SetLocalScale(scale);
        b->SetEnabled(false);
    }
    // A delay left from an earlier Spawn would otherwise enable the spawner too soon for the new
    // list.
    engine::Tweens::Kill(DelayId());
    if (delay == 0) {
        SetEnabled(true);
    } else {
        // Held weakly, as the spawner may be destroyed during the delay.
        engine::Ref<ObjectSpawner> self(this);
        engine::Tweens::DelayedCall(this, delay, [self] {
            if (ObjectSpawner* s = self.Get()) s->SetEnabled(true);
        }).SetId(DelayId());
    }
}

bool ObjectSpawner::Throw(BouncingObject* o) {
    engine::Transform& t = o->GetTransform();
    const float areaX = spawnAreaX.Rand();
    const float areaY = spawnAreaY.Rand();
    t.SetPosition(spawnPosition + engine::Vector3{areaX, areaY, 0});
    const float pushX = forceX.Rand();
    const float pushY = forceY.Rand();
    const float baseline = spawnPosition.y + groundOffsetY.Rand();
    const float range = forceX.max - forceX.min;
    // An empty push range has no ratio: the middle of the curve.
    const float ratio = range != 0 ? (pushX - forceX.min) / range : 0.5f;
    const float depth = ground.Evaluate(ratio);
    const float sign = engine::Random::Range(0, 2) == 1 ? -1.f : 1.f;
    const float groundY = baseline + depth * sign;
    o->SetSortingOrder(OrderOf(sortingOrderOrigin_, groundY, baseline));
    o->Spawn({pushX, pushY, 0}, groundY, baseline);
    return true;
}

void ObjectSpawner::Update() {
    if (burstIntervalCnt >= burstInterval) {
        // Reset to zero rather than reduced by the interval, so a long frame still throws a single
        // burst. Five objects at two per burst leave as 2, 2 and 1.
        burstIntervalCnt = 0;
        for (int i = 0; i < nbObjectPerBurst; ++i) {
            // An object destroyed or put back in its pool since it was handed over is passed
            // over (a pooled one may already be in another spawner's list).
            BouncingObject* b = nullptr;
            // Entries passed over do not use up a place in the burst.
            while (!b && next_ < objects.size()) {
                const Queued& q = objects[next_++];
                if (BouncingObject* o = q.object.Get(); o && o->Life() == q.life) b = o;
            }
            if (b) Throw(b);
            if (next_ >= objects.size()) {
                // clear() keeps the vector's capacity, so the room made by Reserve lasts for later
                // lists.
                objects.clear();
                next_ = 0;
                SetEnabled(false);
                return;
            }
        }
    }
    burstIntervalCnt += ZBTime::SmoothScaled();
}

}  // namespace RUzevivur
