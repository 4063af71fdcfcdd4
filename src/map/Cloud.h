#pragma once
// The map's fog. CloudManager lays a grid of fog clouds over the container sprite's area when it
// is created and lets it follow the camera at a ratio (a parallax with inertia). A Cloud is a
// small circle trigger: during its first two physics steps after it is made or re-enabled it
// looks for stage colliders; over a stage being unlocked it drifts away and fades, over any other
// stage it vanishes at once. ChapterCloud: the big cloud over a chapter not reached yet, which
// dissolves into smoke when the chapter opens.

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "library/ZBBehaviour.h"

namespace Map {

class Cloud : public RUzevivur::ZBBehaviour, public engine::ContactListener2D {
    ENGINE_TYPE(Cloud, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* StageTag = "MapStage";
    static constexpr float DriftDistance = 5, DriftDuration = 3, FadeDuration = 2.2f;

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Collider2D> coll;

    static void Reflect(engine::TypeBuilder<Cloud>& t);

    /// Looks for stages again for two physics steps (while active in the hierarchy).
    void EnableDetection();
    int FrameCnt() const { return frameCnt_; }
    bool Drifting() const { return drifting_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    std::string_view ContactTagFilter() const override { return StageTag; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    int frameCnt_ = 0;
    bool drifting_ = false;
};

class CloudManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(CloudManager, RUzevivur::ZBBehaviour)
public:
    static constexpr int delayBeforeInertia = 2;

    engine::Template* cloudModel = nullptr;
    engine::Ref<engine::SpriteRenderer> container;
    float margin = 0;
    float density = 1;
    float scrollWithCameraByRatio = 0;
    float dragInertia = 1;

    static void Reflect(engine::TypeBuilder<CloudManager>& t);

    void EnableDetection();
    const std::vector<engine::Ref<Cloud>>& Clouds() const { return clouds_; }
    float MapWidth() const { return mapWidth_; }
    float MapHeight() const { return mapHeight_; }

protected:
    void Awake() override;
    void Update() override;

private:
    int frameCnt_ = 0;
    float mapHeight_ = 0, mapWidth_ = 0;
    std::vector<engine::Ref<Cloud>> clouds_;
};

class ChapterCloud : public engine::Component {
    ENGINE_TYPE(ChapterCloud, engine::Component)
public:
    static constexpr float FadeDuration = 2;
    static void Reflect(engine::TypeBuilder<ChapterCloud>& t);

    void Disappear();
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Sprites() const { return sprites_; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
};

}  // namespace Map
