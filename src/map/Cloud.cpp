/*
 * Spreads a fog over the map and clears it where stages and chapters open. CloudManager::Awake
 * seeds the shared generator, sizes the grid from the container sprite and makes the clouds, which
 * draw their look from that same generator. Each cloud then listens for stage triggers for a short
 * window, and EnableDetection opens that window again. ChapterCloud works apart from the grid: it
 * gathers its sprites once and fades them when told to.
 */
#include "map/Cloud.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "library/GlobalManager.h"
#include "library/ZBColors.h"
#include "map/StageButton.h"
#include "presentation/Particles.h"

ENGINE_REGISTER(Map::Cloud)
ENGINE_REGISTER(Map::CloudManager)
ENGINE_REGISTER(Map::ChapterCloud)

namespace Map {

using engine::Tweens;

namespace {
/// The fog's own draws: laying out hundreds of clouds must not move the game's shared or
/// cosmetic streams (fights and effects replay from them). Seeded again for every grid.
engine::RandomGenerator& FogRandom() {
    // One generator serves the whole grid, so a cloud's look depends on how many draws came before
    // it. An extra draw in Cloud::Awake would change the clouds that follow.
    static engine::RandomGenerator fog;
    return fog;
}
constexpr uint32_t kFogSeed = 0xF06u;
}  // namespace

void Cloud::Reflect(engine::TypeBuilder<Cloud>& t) { t.Field("sprite", &Cloud::sprite).Field("coll", &Cloud::coll); }

void Cloud::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    if (engine::SpriteRenderer* s = sprite.Get()) {
        engine::Transform& t = s->GetTransform();
        t.SetLocalScale(t.LocalScale() * FogRandom().Range(0.75f, 1.f));
        t.SetLocalRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(FogRandom().Range(0, 360))));
    }
}

// The counter is tested before it is raised: steps 0 and 1 leave the collider on, and the third
// step, which finds 2, switches off both the collider and this component.
void Cloud::FixedUpdate() {
    if (frameCnt_ > 1) {
        if (engine::Collider2D* c = coll.Get()) c->SetEnabled(false);
        SetEnabled(false);
    }
    ++frameCnt_;
}

// Clouds already hidden by a stage stay hidden, since only those active in the hierarchy start a
// new window.
void Cloud::EnableDetection() {
    if (!Owner().ActiveInHierarchy()) return;
    frameCnt_ = 0;
    if (engine::Collider2D* c = coll.Get()) c->SetEnabled(true);
    SetEnabled(true);
}

void Cloud::OnTriggerEnter2D(engine::Collider2D& other) {
    // The flag is never reset, so a second contact can neither restart the tweens nor hide the
    // cloud in mid-drift.
    if (drifting_) return;
    StageButton* button = other.Owner().GetComponentInParent<StageButton>();
    if (!button || !button->JustUnlocked() || !Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    // Over a stage being unlocked the cloud drifts off it and fades.
    drifting_ = true;
    engine::Transform& t = GetTransform();
    const engine::Vector3 from = button->GetTransform().Position();
    const engine::Vector3 at = t.Position();
    engine::Vector3 dir{at.x - from.x, at.y - from.y, 0};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8), so the cloud ends (3, 4) further out.
    // A cloud right on the button has no direction to normalise and goes to the right.
    dir = len > 1e-4f ? engine::Vector3{dir.x / len, dir.y / len, 0} : engine::Vector3{1, 0, 0};
    Tweens::Move(t, at + dir * DriftDistance, DriftDuration).SetEase(engine::Ease::InOutQuad);
    // The fade ends at 2.2 s, before the 3 s drift does, and its completion is what deactivates
    // the cloud.
    if (engine::SpriteRenderer* s = sprite.Get()) {
        engine::Ref<Cloud> self(this);
        Tweens::Fade(*s, RUzevivur::ZBColors::Alpha0.a, FadeDuration).SetLink(this).OnComplete([self] {
            if (Cloud* c = self.Get()) c->Owner().SetActive(false);
        });
    }
    RUzevivur::Particles::Play(ParticleId::CloudSmokePuff, at);
}

void CloudManager::Reflect(engine::TypeBuilder<CloudManager>& t) {
    t.Field("cloudModel", &CloudManager::cloudModel)
        .Field("container", &CloudManager::container)
        .Field("margin", &CloudManager::margin)
        .Field("density", &CloudManager::density)
        .Field("scrollWithCameraByRatio", &CloudManager::scrollWithCameraByRatio)
        .Field("dragInertia", &CloudManager::dragInertia);
}

void CloudManager::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    frameCnt_ = 0;
    clouds_.clear();
    FogRandom().Seed(kFogSeed);
    engine::SpriteRenderer* c = container.Get();
    // Without a container sprite both sizes stay 0, whatever the margin, and no cloud is made.
    if (c && c->GetSprite()) {
        const engine::Vector2 size = c->GetSprite()->Size();
        const engine::Vector3 scale = c->GetTransform().LocalScale();
        mapWidth_ = margin + std::round(size.x * scale.x);
        mapHeight_ = margin + std::round(size.y * scale.y);
        GetTransform().SetPosition(c->GetTransform().Position());
    }
    if (cloudModel && density > 0 && mapWidth_ > 0 && mapHeight_ > 0) {
        // The grid starts at the top left corner and both ends are included. A width of 32 with
        // density 4 gives columns 0 to 8, nine clouds from x = -16 to 16. The density check above
        // keeps the division valid.
        const engine::Vector3 o{-mapWidth_ / 2, mapHeight_ / 2, 0};
        const int columns = static_cast<int>(mapWidth_ / density);
        int n = 0;
        for (int i = 0; i <= columns; ++i)
            for (int j = 0; static_cast<float>(j) <= mapHeight_ / density; ++j) {
                engine::SceneObject* copy = engine::Instantiate(*cloudModel, &Owner());
                if (!copy) continue;
                copy->GetTransform().SetLocalPosition(
                    o + engine::Vector3{density * static_cast<float>(i), -density * static_cast<float>(j), 0});
                copy->SetName("cloud " + std::to_string(n++));
                if (Cloud* cloud = copy->GetComponent<Cloud>()) clouds_.emplace_back(cloud);
            }
    }
    Owner().SetName(Owner().Name() + " (" + std::to_string(clouds_.size()) + ")");
    // With a ratio of 0 the fog stays where the container put it; otherwise Update takes over the
    // position.
    SetEnabled(scrollWithCameraByRatio != 0);
}

void CloudManager::Update() {
    if (RUzevivur::GlobalManager::GamePaused()) return;
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    const engine::Vector3 target = cam->GetTransform().Position() * scrollWithCameraByRatio;
    engine::Transform& t = GetTransform();
    // Snaps to the target for the first three counted updates, so the fog doesn't glide in from
    // its starting place. Paused frames and frames without a camera are not counted.
    if (frameCnt_ <= delayBeforeInertia) {
        t.SetPosition(target);
        ++frameCnt_;
        return;
    }
    // Each update closes 1/inertia of the gap: with 4, a gap of 8 becomes 6, then 4.5. A value of
    // 0 is read as 1, which follows the camera without lag.
    const float inertia = dragInertia != 0 ? dragInertia : 1;
    t.SetPosition(t.Position() + (target - t.Position()) / inertia);
}

void CloudManager::EnableDetection() {
    for (const engine::Ref<Cloud>& ref : clouds_)
        if (Cloud* c = ref.Get()) c->EnableDetection();
}

void ChapterCloud::Reflect(engine::TypeBuilder<ChapterCloud>&) {}

void ChapterCloud::Awake() {
    sprites_.clear();
    for (engine::SpriteRenderer* s : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true)) sprites_.emplace_back(s);
}

// Every sprite fades, but only those on objects named "Cloud..." give off a puff, so renaming one
// silently loses its smoke.
void ChapterCloud::Disappear() {
    for (const engine::Ref<engine::SpriteRenderer>& ref : sprites_) {
        engine::SpriteRenderer* s = ref.Get();
        if (!s) continue;
        Tweens::Fade(*s, 0.f, FadeDuration).SetLink(this);
        if (s->Owner().Name().starts_with("Cloud"))
            if (engine::ParticleSystem* puff =
                    RUzevivur::Particles::Play(ParticleId::CloudSmokePuff, s->GetTransform().Position())) {
                // The puff covers the cloud's extent.
                const engine::Vector3 size = s->GetBounds().Size();
                puff->GetTransform().SetLocalScale({size.x, size.y, 1});
            }
    }
    // The call waits as long as the fades last, so the object goes inactive once they are done.
    // The Ref yields null if the cloud was destroyed meanwhile.
    engine::Ref<ChapterCloud> self(this);
    Tweens::DelayedCall(this, FadeDuration, [self] {
        if (ChapterCloud* c = self.Get()) c->Owner().SetActive(false);
    });
}

}  // namespace Map
