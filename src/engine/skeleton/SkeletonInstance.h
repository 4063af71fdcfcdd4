#pragma once
// SkeletonInstance: what every skeleton component owns, drawing aside: the shared data, the posed
// skeleton, its animation state (with state data of its own, so mixes set on one figure stay on
// that figure), a time scale, and the two per-update hooks.
//
// Advance(delta), once per frame from the skeleton system:
//   1. the animation state advances (events and completions are raised here);
//   2. the animations are applied to the skeleton;
//   3. UpdateLocal: code may overwrite local bone values (x, y, rotation, scale);
//   4. world transforms are computed;
//   5. UpdateWorld: bone world positions are final for this frame.
// A handler may re-initialise the instance with other data, even while the old state is
// delivering its notifications: the old skeleton and state are kept until the update is over.
//
// ISkeletonComponent: the interface both components (world-space WorldSkeleton, screen-space
// ScreenSkeleton) share, for code that drives either.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class Component;

class SkeletonInstance {
public:
    SkeletonInstance() = default;
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;
    ~SkeletonInstance();

    /// Loads the data by resource path and starts from scratch: a new skeleton in its setup pose
    /// (world transforms computed) and a new, empty animation state. False (logged, nothing
    /// changed) when the data cannot be loaded.
    bool Initialize(std::string_view resourcePath);
    /// The same with data in hand; nullptr empties the instance.
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool IsValid() const { return skeleton_ != nullptr; }

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetAnimationState() const { return state_.get(); }
    /// Bumps at every Initialize (for caches of renderers).
    uint32_t Version() const { return version_; }

    /// Multiplies the time this figure advances by (0 freezes it).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// One frame: update, apply, UpdateLocal, world transforms, UpdateWorld.
    void Advance(float delta);

    /// After the animations are applied, before world transforms: overwrite local bone values.
    Event<Skeleton&> UpdateLocal;
    /// After world transforms.
    Event<Skeleton&> UpdateWorld;

private:
    void Retire();
    /// Advance's work, while `advancing_` is raised.
    void Step(float delta);

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    float timeScale_ = 1;
    uint32_t version_ = 0;
    int advancing_ = 0;
    std::vector<std::unique_ptr<Skeleton>> retiredSkeletons_;
    std::vector<std::unique_ptr<AnimationState>> retiredStates_;
};

class ISkeletonComponent {
public:
    virtual ~ISkeletonComponent() = default;

    virtual SkeletonInstance& Instance() = 0;
    virtual const SkeletonInstance& Instance() const = 0;
    /// The component itself (both kinds are components).
    virtual Component& AsComponent() = 0;
    /// A point of skeleton space in world space.
    virtual Vector3 SkeletonToWorld(Vector2 point) const = 0;
    /// Whether it advances by unscaled time (figures that move while the game is paused).
    virtual bool UsesUnscaledTime() const = 0;
    /// Loads the pictures of every attachment its slots hold now, hidden ones too (see
    /// SkeletonDriver::PrepareSprites).
    virtual void PrepareSprites() = 0;

    Skeleton* GetSkeleton() const { return Instance().GetSkeleton(); }
    AnimationState* GetAnimationState() const { return Instance().GetAnimationState(); }
    /// A bone's world position, or nullopt-like (0, 0, 0) with false when there is no such bone.
    bool BoneWorldPosition(std::string_view bone, Vector3& out) const;
};

}  // namespace engine
