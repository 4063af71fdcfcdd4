#pragma once
// ZBAnimation: the component between the game and one skeleton figure (world-space or inside the
// UI). So far it binds to a skeleton component that is already on an object, reaches its bones,
// slots and attachments by name, and fills its slots smoothly; playback by name comes with the
// animation subsystem.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/tween/Ease.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ZBAnimation : public ZBBehaviour {
    ENGINE_TYPE(ZBAnimation, ZBBehaviour)
public:
    /// Binds to the skeleton components of `go` (its own object when none); an empty id becomes
    /// the object's name, which is renamed to the id. The display goes under `parent` when given
    /// and records its placement as origin; a world figure keeps its sorting order and takes
    /// `layerName` when it is not empty. Raises OnSet.
    void SetFromComponent(const std::string& id = "", const std::string& layerName = "",
                          engine::SceneObject* go = nullptr, engine::Transform* parent = nullptr);

    const std::string& Id() const { return id_; }
    engine::WorldSkeleton* SkelAnim() const { return skelAnim_.Get(); }
    engine::ScreenSkeleton* SkelGraph() const { return skelGraph_.Get(); }
    void SetSkelGraph(engine::ScreenSkeleton* graphic) { skelGraph_ = graphic; }
    /// The world figure's skeleton, else the screen figure's, else nullptr.
    engine::Skeleton* Skeleton() const;
    engine::AnimationState* AnimationState() const;
    int SortOrderOrigin() const { return sortOrderOrigin_; }
    void SetSortOrderOrigin(int order) { sortOrderOrigin_ = order; }

    engine::Event<> OnSet;

    // Bones.
    /// The bone, or nullptr after logging "No Bone named <name> was found in <Id>".
    engine::Bone* GetBone(const std::string& name) const;
    /// The bone's skeleton position times `positionScale`, in world space; zero for a missing bone.
    engine::Vector3 GetBonePos(const std::string& bone, float positionScale = 1) const;

    // Slots and attachments.
    bool HasSlot(const std::string& slot) const;
    bool HasAttachment(const std::string& slot, const std::string& attachment) const;
    /// Sets the slot's attachment by name, without checking that it exists.
    void SetAttachement(const std::string& slot, const std::string& attachment);
    void SetSlotColor(const std::string& slot, engine::Color color);

    /// Tweens the fill of every slot not listed towards `color` at `intensity` (0 removes it).
    /// World figures only: a figure inside the UI has no per-slot materials.
    void FillSmoothSlotsExcept(engine::Color color, float intensity, float duration, engine::Ease ease,
                               const std::vector<std::string>& excludedSlots);

    std::string ToString() const;

private:
    engine::ISkeletonComponent* Component() const;

    engine::Ref<engine::WorldSkeleton> skelAnim_;
    engine::Ref<engine::ScreenSkeleton> skelGraph_;
    std::string id_;
    int sortOrderOrigin_ = -1;
};

}  // namespace RUzevivur
