/*
 * Draws the current pose of the driver's skeleton as coloured, textured quads and reports its
 * bounds. Enabling and disabling go through SkeletonDriver as well as the Renderer base. Draw
 * walks the slots in order, gathers their quads in vertices_ and indices_, and hands them to the
 * draw list whenever the texture or overlay changes. Without a skeleton nothing is drawn.
 */
#include "engine/skeleton/WorldSkeleton.h"

#include <algorithm>
#include <limits>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace engine {

ENGINE_REGISTER(WorldSkeleton)

void WorldSkeleton::Reflect(TypeBuilder<WorldSkeleton>& t) {
    SkeletonDriver::Reflect(t, &WorldSkeleton::driver_);
}

bool WorldSkeleton::Initialize(std::string_view skeletonDataPath) {
    if (!driver_.Initialize(skeletonDataPath)) return false;
    // The materials are keyed by slot index, and the same index may mean another slot in the new
    // data. A failed load has returned above and keeps them.
    slotMaterials_.clear();
    return true;
}

void WorldSkeleton::Initialize(std::shared_ptr<const SkeletonData> data) {
    driver_.Initialize(std::move(data));
    slotMaterials_.clear();
}

void WorldSkeleton::Awake() {
    Renderer::Awake();
    driver_.SetUpFromFields("WorldSkeleton", this);
}

void WorldSkeleton::OnEnable() {
    Renderer::OnEnable();
    SkeletonDriver::Enter(*this);
}

// Undoes OnEnable in reverse order: the driver leaves before the renderer is disabled.
void WorldSkeleton::OnDisable() {
    SkeletonDriver::Leave(*this);
    Renderer::OnDisable();
}

Vector3 WorldSkeleton::SkeletonToWorld(Vector2 point) const { return GetTransform().TransformPoint({point.x, point.y, 0}); }

Rect WorldSkeleton::MeshBounds() const {
    Skeleton* s = driver_.instance.GetSkeleton();
    return s ? s->Bounds() : Rect{};
}

Bounds WorldSkeleton::GetBounds() const {
    Skeleton* s = driver_.instance.GetSkeleton();
    if (!s) return Renderer::GetBounds();
    Rect r = s->Bounds();
    // All four corners are transformed because a rotation can move any of them to the edge. A box
    // from (0, 0) to (1, 1) turned by 45 degrees spans about -0.71 to 0.71 in x, while its min and
    // max corners both land on x = 0.
    Vector3 corners[4] = {SkeletonToWorld({r.XMin(), r.YMin()}), SkeletonToWorld({r.XMax(), r.YMin()}),
                          SkeletonToWorld({r.XMax(), r.YMax()}), SkeletonToWorld({r.XMin(), r.YMax()})};
    return Bounds::Around(corners, 4);
}

void WorldSkeleton::Draw(DrawList& list) {
    Skeleton* skeleton = driver_.instance.GetSkeleton();
    if (!skeleton) return;
    const Matrix4x4& m = GetTransform().LocalToWorld();
    const DrawCommand base = Header(DrawSpace::World);
    const Material::Overlay rendererOverlay = GetMaterial().SilhouetteOverlay();

    DrawCommand run = base;
    vertices_.clear();
    indices_.clear();
    auto flush = [&] {
        if (!indices_.empty()) list.Add(run, vertices_, indices_);
        vertices_.clear();
        indices_.clear();
    };

    Vector2 q[4];
    for (const Slot& slot : skeleton->Slots()) {
        const Attachment* a = slot.GetAttachment();
        if (!a || !a->Draws()) continue;
        const Color color = skeleton->color * slot.color * a->color;
        if (color.a <= 0) continue;
        const Sprite* sprite = driver_.SpriteFor(*a);
        if (!sprite) continue;

        Material::Overlay overlay = rendererOverlay;
        if (!slotMaterials_.empty())
            if (auto it = slotMaterials_.find(slot.Index()); it != slotMaterials_.end()) {
                Material::Overlay own = it->second.SilhouetteOverlay();
                // On a tie the renderer's overlay stays: a slot amount of 0.5 replaces 0.3, but
                // not another 0.5.
                if (own.amount > overlay.amount) overlay = own;
            }

        // The flush must come before run is changed below, since it sends the gathered quads with
        // run's old texture and overlay. Flash colours are compared only when the amount is above
        // 0.
        if (!indices_.empty() && (run.texture != sprite->GetTexture() || run.flashAmount != overlay.amount ||
                                  (overlay.amount > 0 && run.flashColor != overlay.color)))
            flush();
        run.texture = sprite->GetTexture();
        run.flashColor = overlay.color;
        run.flashAmount = overlay.amount;

        skeleton->AttachmentCorners(slot, q);
        const Vector2 uvMin = sprite->UvMin(), uvMax = sprite->UvMax();
        // Texture v grows downwards in the image; skeleton y grows upwards.
        const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
        // Indices count from the start of the current run, so they restart at 0 after a flush. The
        // second quad has first = 4 and adds 4, 5, 6, 4, 6, 7.
        const int first = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            Vector3 w = m.MultiplyPoint({q[i].x, q[i].y, 0});
            vertices_.push_back({{w.x, w.y}, color, uv[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    // The last run has no later slot to trigger its flush.
    flush();
}

}  // namespace engine
