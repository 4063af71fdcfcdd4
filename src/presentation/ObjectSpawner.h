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
    template <typename T>
    void Spawn(const std::vector<T*>& objects, engine::Vector3 pos, float scaleCoef, float delay) {
        if (objects.empty()) return;
        clearList();
        for (T* o : objects) add(o);
        start(pos, scaleCoef, delay);
    }

    /// Keeps room for `count` objects thrown before any is taken away (the list, the container's
    /// children, the delay's id), so that a throw during play allocates nothing.
    void Reserve(size_t count);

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
    const std::string& DelayId();
    void clearList();
    /// Adds an object to the list (one without a BouncingObject is skipped with a warning).
    void add(engine::Component* c);
    void start(engine::Vector3 pos, float scaleCoef, float delay);
    bool Throw(BouncingObject* o);

    /// An object waiting to be thrown, in the life it was handed over in.
    struct Queued {
        engine::Ref<BouncingObject> object;
        unsigned life = 0;
    };

    float burstIntervalCnt = 0;
    engine::Vector3 spawnPosition{};
    std::vector<Queued> objects;
    size_t next_ = 0;  // the first of `objects` not thrown yet
    std::string delayId_;
    int sortingOrderOrigin_ = 0;
};

}  // namespace RUzevivur
