#include "engine/skeleton/WorldSkeleton.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

ENGINE_REGISTER(WorldSkeleton)

void WorldSkeleton::Reflect(TypeBuilder<WorldSkeleton>& t) {
    t.Field("skeletonData", &WorldSkeleton::skeletonDataPath_)
        .Field("skin", &WorldSkeleton::skin_)
        .Field("animation", &WorldSkeleton::animation_)
        .Field("loop", &WorldSkeleton::loop_)
        .Property<float>(
            "timeScale", [](const WorldSkeleton& w) { return w.instance_.TimeScale(); },
            [](WorldSkeleton& w, float s) { w.instance_.SetTimeScale(s); })
        .Field("unscaledTime", &WorldSkeleton::unscaledTime_);
}

bool WorldSkeleton::Initialize(std::string_view skeletonDataPath) {
    if (!instance_.Initialize(skeletonDataPath)) return false;
    skeletonDataPath_ = std::string(skeletonDataPath);
    slotMaterials_.clear();
    return true;
}

void WorldSkeleton::Initialize(std::shared_ptr<const SkeletonData> data) {
    skeletonDataPath_ = data ? data->Source() : std::string();
    instance_.Initialize(std::move(data));
    slotMaterials_.clear();
}

void WorldSkeleton::InitializeFromFields() {
    std::string path = skeletonDataPath_;
    if (path.empty() || !Initialize(path)) return;
    Skeleton& s = *instance_.GetSkeleton();
    if (!skin_.empty()) {
        if (!s.SetSkin(skin_)) Log::Warning("WorldSkeleton: skeleton '" + path + "' has no skin '" + skin_ + "'", this);
        s.SetSlotsToSetupPose();
    }
    if (!animation_.empty()) instance_.GetAnimationState()->SetAnimation(0, animation_, loop_);
}

void WorldSkeleton::Awake() {
    Renderer::Awake();
    if (!instance_.IsValid()) InitializeFromFields();
}

void WorldSkeleton::OnEnable() {
    Renderer::OnEnable();
    World::Current().GetSystem<SkeletonSystem>().Add(*this);
}

void WorldSkeleton::OnDisable() {
    if (SkeletonSystem* s = World::Current().FindSystem<SkeletonSystem>()) s->Remove(*this);
    Renderer::OnDisable();
}

Vector3 WorldSkeleton::SkeletonToWorld(Vector2 point) const { return GetTransform().TransformPoint({point.x, point.y, 0}); }

Rect WorldSkeleton::MeshBounds() const {
    Skeleton* s = instance_.GetSkeleton();
    return s ? s->Bounds() : Rect{};
}

Bounds WorldSkeleton::GetBounds() const {
    Skeleton* s = instance_.GetSkeleton();
    if (!s) return Renderer::GetBounds();
    Rect r = s->Bounds();
    Vector3 corners[4] = {SkeletonToWorld({r.XMin(), r.YMin()}), SkeletonToWorld({r.XMax(), r.YMin()}),
                          SkeletonToWorld({r.XMax(), r.YMax()}), SkeletonToWorld({r.XMin(), r.YMax()})};
    return Bounds::Around(corners, 4);
}

const Sprite* WorldSkeleton::SpriteFor(const Attachment& attachment) {
    if (spritesVersion_ != instance_.Version()) {
        sprites_.clear();
        spritesVersion_ = instance_.Version();
    }
    auto it = sprites_.find(&attachment);
    if (it != sprites_.end()) return it->second;
    const Sprite* sprite = Sprite::Load(attachment.sprite);  // a missing picture is logged once
    sprites_.emplace(&attachment, sprite);
    return sprite;
}

void WorldSkeleton::Draw(DrawList& list) {
    Skeleton* skeleton = instance_.GetSkeleton();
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
        const Sprite* sprite = SpriteFor(*a);
        if (!sprite) continue;

        Material::Overlay overlay = rendererOverlay;
        if (!slotMaterials_.empty())
            if (auto it = slotMaterials_.find(slot.Index()); it != slotMaterials_.end()) {
                Material::Overlay own = it->second.SilhouetteOverlay();
                if (own.amount > overlay.amount) overlay = own;
            }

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
        const int first = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            Vector3 w = m.MultiplyPoint({q[i].x, q[i].y, 0});
            vertices_.push_back({{w.x, w.y}, color, uv[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    flush();
}

}  // namespace engine
