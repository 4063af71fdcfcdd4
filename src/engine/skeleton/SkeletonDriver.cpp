#include "engine/skeleton/SkeletonDriver.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

bool SkeletonDriver::Initialize(std::string_view skeletonDataPath) {
    if (!instance.Initialize(skeletonDataPath)) return false;
    dataPath = std::string(skeletonDataPath);
    return true;
}

void SkeletonDriver::Initialize(std::shared_ptr<const SkeletonData> data) {
    dataPath = data ? data->Source() : std::string();
    instance.Initialize(std::move(data));
}

void SkeletonDriver::SetUpFromFields(std::string_view figure, const Object* context) {
    if (instance.IsValid()) return;
    std::string path = dataPath;
    if (path.empty() || !Initialize(path)) return;
    Skeleton& s = *instance.GetSkeleton();
    if (!skin.empty()) {
        if (!s.SetSkin(skin))
            Log::Warning(std::string(figure) + ": skeleton '" + path + "' has no skin '" + skin + "'", context);
        s.SetSlotsToSetupPose();
    }
    if (!animation.empty()) instance.GetAnimationState()->SetAnimation(0, animation, loop);
}

void SkeletonDriver::Enter(ISkeletonComponent& figure) {
    World::Current().GetSystem<SkeletonSystem>().Add(figure);
}

void SkeletonDriver::Leave(ISkeletonComponent& figure) {
    if (SkeletonSystem* s = World::Current().FindSystem<SkeletonSystem>()) s->Remove(figure);
}

const Sprite* SkeletonDriver::SpriteFor(const Attachment& attachment) {
    if (spritesVersion_ != instance.Version()) {
        sprites_.clear();
        spritesVersion_ = instance.Version();
    }
    auto it = sprites_.find(&attachment);
    if (it != sprites_.end()) return it->second;
    const Sprite* sprite = Sprite::Load(attachment.sprite);  // a missing picture is logged once
    sprites_.emplace(&attachment, sprite);
    return sprite;
}

}  // namespace engine
