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
}

engine::SceneObject& ObjectSpawner::Container() {
    engine::SceneObject* c = container.Get();
    return c ? *c : Owner();
}

bool ObjectSpawner::IsEmpty() {
    return Container().ChildCount() == 0;
}

int ObjectSpawner::OrderOf(int origin, float groundY, float baseline) {
    const int s = groundY > baseline ? 1 : -1;
    return origin + s * static_cast<int>(std::trunc(groundY * 100));
}

void ObjectSpawner::Spawn(const std::vector<engine::Component*>& list, engine::Vector3 pos, float scaleCoef,
                          float delay) {
    if (list.empty()) return;
    objects.clear();
    for (engine::Component* c : list) {
        BouncingObject* b = c ? c->Owner().GetComponent<BouncingObject>() : nullptr;
        if (!b) {
            engine::Log::Warning("ObjectSpawner: an object without BouncingObject is not thrown",
                                 c ? &c->Owner() : nullptr);
            continue;
        }
        objects.push_back(b);
    }
    burstIntervalCnt = 0;
    spawnPosition = pos;
    for (auto& ref : objects) {
        BouncingObject* b = ref.Get();
        engine::Transform& t = b->GetTransform();
        const engine::Vector3 scale = t.LocalScale() * scaleCoef;
        b->Owner().SetParent(&Container(), true);
        t.SetLocalScale(scale);
        b->SetEnabled(false);
    }
    engine::Tweens::Kill(DelayId());
    if (delay == 0) {
        SetEnabled(true);
    } else {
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
        burstIntervalCnt = 0;
        for (int i = 0; i < nbObjectPerBurst; ++i) {
            if (objects.empty()) {
                SetEnabled(false);
                return;
            }
            engine::Ref<BouncingObject> next = objects.front();
            objects.erase(objects.begin());
            if (!next) {
                SetEnabled(false);
                return;
            }
            Throw(next.Get());
            if (objects.empty()) {
                SetEnabled(false);
                return;
            }
        }
    }
    burstIntervalCnt += ZBTime::SmoothScaled();
}

}  // namespace RUzevivur
