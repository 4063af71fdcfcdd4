/*
 * Sets a figure's instance up from its designer fields and finds the sprite behind each
 * attachment. Sprite lookups pass through currentSprites, which watches the instance's version, so
 * a new Initialize by whatever route moves them to the cache of the new data. PrepareSprites fills
 * that same cache ahead of drawing, and SpriteFor fills it on demand.
 */
#include "engine/skeleton/SkeletonDriver.h"

#include <algorithm>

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

std::unordered_map<const Attachment*, const Sprite*>& SkeletonDriver::currentSprites() {
    // The size test covers the first call: version and index both start at 0, so only the empty
    // list shows that no cache exists yet.
    if (spritesVersion_ != instance.Version() || current_ >= caches_.size()) {
        spritesVersion_ = instance.Version();
        const std::shared_ptr<const SkeletonData>& data = instance.Data();
        auto same = [&](const SpriteCache& c) { return !c.data.owner_before(data) && !data.owner_before(c.data); };
        // Caches of data that is gone can never match again.
        std::erase_if(caches_, [](const SpriteCache& c) { return c.data.expired(); });
        // The index is taken after the erase, which shifts the caches behind a removed one.
        // Neither side ordering before the other means both share one owner.
        auto it = std::find_if(caches_.begin(), caches_.end(), same);
        if (it == caches_.end()) it = caches_.insert(caches_.end(), SpriteCache{data, {}});
        current_ = static_cast<size_t>(it - caches_.begin());
    }
    return caches_[current_].sprites;
}

const Sprite* SkeletonDriver::SpriteFor(const Attachment& attachment) {
    auto& sprites = currentSprites();
    auto it = sprites.find(&attachment);
    if (it != sprites.end()) return it->second;
    const Sprite* sprite = Sprite::Load(attachment.sprite);  // a missing picture is logged once
    // A null result is stored too, so a missing picture is not looked up again while this cache
    // lives.
    sprites.emplace(&attachment, sprite);
    return sprite;
}

void SkeletonDriver::PrepareSprites() {
    const Skeleton* skeleton = instance.GetSkeleton();
    if (!skeleton) return;
    for (const Slot& slot : skeleton->Slots())
        if (const Attachment* a = slot.GetAttachment(); a && a->Draws()) SpriteFor(*a);
}

}  // namespace engine
