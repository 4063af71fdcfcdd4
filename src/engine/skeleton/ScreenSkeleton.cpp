#include "engine/skeleton/ScreenSkeleton.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

ENGINE_REGISTER(ScreenSkeleton)

void ScreenSkeleton::Reflect(TypeBuilder<ScreenSkeleton>& t) {
    t.Field("skeletonData", &ScreenSkeleton::skeletonDataPath_)
        .Field("skin", &ScreenSkeleton::skin_)
        .Field("animation", &ScreenSkeleton::animation_)
        .Field("loop", &ScreenSkeleton::loop_)
        .Property<float>(
            "timeScale", [](const ScreenSkeleton& s) { return s.instance_.TimeScale(); },
            [](ScreenSkeleton& s, float v) { s.instance_.SetTimeScale(v); })
        .Field("unscaledTime", &ScreenSkeleton::unscaledTime_)
        .Field("pixelsPerUnit", &ScreenSkeleton::pixelsPerUnit_);
}

bool ScreenSkeleton::Initialize(std::string_view skeletonDataPath) {
    if (!instance_.Initialize(skeletonDataPath)) return false;
    skeletonDataPath_ = std::string(skeletonDataPath);
    return true;
}

void ScreenSkeleton::Initialize(std::shared_ptr<const SkeletonData> data) {
    skeletonDataPath_ = data ? data->Source() : std::string();
    instance_.Initialize(std::move(data));
}

void ScreenSkeleton::InitializeFromFields() {
    std::string path = skeletonDataPath_;
    if (path.empty() || !Initialize(path)) return;
    Skeleton& s = *instance_.GetSkeleton();
    if (!skin_.empty()) {
        if (!s.SetSkin(skin_)) Log::Warning("ScreenSkeleton: skeleton '" + path + "' has no skin '" + skin_ + "'", this);
        s.SetSlotsToSetupPose();
    }
    if (!animation_.empty()) instance_.GetAnimationState()->SetAnimation(0, animation_, loop_);
}

void ScreenSkeleton::Awake() {
    Graphic::Awake();
    if (!instance_.IsValid()) InitializeFromFields();
}

void ScreenSkeleton::OnEnable() {
    Graphic::OnEnable();
    World::Current().GetSystem<SkeletonSystem>().Add(*this);
}

void ScreenSkeleton::OnDisable() {
    if (SkeletonSystem* s = World::Current().FindSystem<SkeletonSystem>()) s->Remove(*this);
    Graphic::OnDisable();
}

Vector3 ScreenSkeleton::SkeletonToWorld(Vector2 point) const {
    return GetTransform().TransformPoint({point.x * pixelsPerUnit_, point.y * pixelsPerUnit_, 0});
}

const Sprite* ScreenSkeleton::SpriteFor(const Attachment& attachment) {
    if (spritesVersion_ != instance_.Version()) {
        sprites_.clear();
        spritesVersion_ = instance_.Version();
    }
    auto it = sprites_.find(&attachment);
    if (it != sprites_.end()) return it->second;
    const Sprite* sprite = Sprite::Load(attachment.sprite);
    sprites_.emplace(&attachment, sprite);
    return sprite;
}

void ScreenSkeleton::Populate(UiMesh& mesh) {
    Skeleton* skeleton = instance_.GetSkeleton();
    if (!skeleton) return;
    const Texture* current = nullptr;
    bool begun = false;
    Vector2 q[4];
    for (const Slot& slot : skeleton->Slots()) {
        const Attachment* a = slot.GetAttachment();
        if (!a || !a->Draws()) continue;
        const Color color = color_ * skeleton->color * slot.color * a->color;
        if (color.a <= 0) continue;
        const Sprite* sprite = SpriteFor(*a);
        if (!sprite) continue;
        if (!begun || sprite->GetTexture() != current) {
            current = sprite->GetTexture();
            mesh.Begin(current);
            begun = true;
        }
        skeleton->AttachmentCorners(slot, q);
        for (Vector2& p : q) p = p * pixelsPerUnit_;
        const Vector2 uvMin = sprite->UvMin(), uvMax = sprite->UvMax();
        const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
        mesh.AddQuad(q, uv, color);
    }
}

}  // namespace engine
