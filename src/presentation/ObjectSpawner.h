#pragma once
// ObjectSpawner: throws a list of objects in bursts from a spawn point, each with a random push
// and a ground line of its own, and gives each a sorting order from that line so that objects
// landing lower draw in front. Disabled until Spawn; disables itself once the list is thrown.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"
#include "presentation/BouncingObject.h"

namespace RUzevivur {

class ObjectSpawner : public ZBBehaviour {
    ENGINE_TYPE(ObjectSpawner, ZBBehaviour)
public:
    static constexpr const char* TweenDelaySpawn = "ObjectSpawnerTweenDelaySpawn";
    static void Reflect(engine::TypeBuilder<ObjectSpawner>& t);

    /// Takes the objects (each must carry a BouncingObject: one that does not is skipped with a
    /// warning), scales them by `scaleCoef` under the container, and starts throwing after
    /// `delay` seconds of game time (at once for 0). A new list replaces the waiting one.
    void Spawn(const std::vector<engine::Component*>& objects, engine::Vector3 pos, float scaleCoef, float delay);
    template <typename T>
    void Spawn(const std::vector<T*>& objects, engine::Vector3 pos, float scaleCoef, float delay) {
        Spawn(std::vector<engine::Component*>(objects.begin(), objects.end()), pos, scaleCoef, delay);
    }

    /// The object thrown objects hang under (its own when none is set).
    engine::SceneObject& Container();
    bool IsSpawning() const { return Enabled(); }
    bool IsEmpty();
    int SortingOrderOrigin() const { return sortingOrderOrigin_; }
    void SetSortingOrderOrigin(int order) { sortingOrderOrigin_ = order; }
    /// The sorting order of a ground line drawn from a baseline.
    static int OrderOf(int origin, float groundY, float baseline);

    float burstInterval = 0.05f;
    int nbObjectPerBurst = 2;
    Couple forceX{-4, 4};
    Couple forceY{7, 11};
    Couple spawnAreaX{-0.2f, 0.2f};
    Couple spawnAreaY{0, 0.2f};
    engine::AnimationCurve ground = engine::AnimationCurve::Linear(0, 0.2f, 1, 0.8f);
    Couple groundOffsetY{-1.6f, -1.2f};
    engine::Ref<engine::SceneObject> container;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string DelayId() const { return TweenDelaySpawn + std::to_string(Owner().InstanceId()); }
    bool Throw(BouncingObject* o);

    float burstIntervalCnt = 0;
    engine::Vector3 spawnPosition{};
    std::vector<engine::Ref<BouncingObject>> objects;
    int sortingOrderOrigin_ = 0;
};

}  // namespace RUzevivur
