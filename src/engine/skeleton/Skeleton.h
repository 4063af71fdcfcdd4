#pragma once
// One posed instance of a skeleton: bones with their current local values and world transforms
// (in skeleton space: the owning component's local space), slots with colour and attachment, the
// current skin, an overall colour whose alpha multiplies every slot, and a horizontal flip.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }

    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int Index() const { return data_->index; }
    int ParentIndex() const { return data_->parent; }

    // Local values, relative to the parent bone (written by animations and the bone hook).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    void SetToSetupPose();

    // World transform in skeleton space, valid after Skeleton::UpdateWorldTransform.
    float A() const { return a_; }
    float B() const { return b_; }
    float C() const { return c_; }
    float D() const { return d_; }
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    Vector2 WorldPosition() const { return {worldX_, worldY_}; }
    /// Angle of the bone's x axis in skeleton space, degrees.
    float WorldRotation() const;
    Vector2 LocalToWorld(Vector2 local) const {
        return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
    }

private:
    friend class Skeleton;
    const BoneData* data_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

class Slot {
public:
    explicit Slot(const SlotData& data) : data_(&data) {}

    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int Index() const { return data_->index; }
    int BoneIndex() const { return data_->bone; }

    /// Tint and alpha of the slot.
    Color color = Color::White();

    /// The attachment shown, or nullptr.
    const Attachment* GetAttachment() const { return attachment_; }
    void SetAttachment(const Attachment* attachment) { attachment_ = attachment; }

private:
    const SlotData* data_;
    const Attachment* attachment_ = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    /// The root bone (the first), or nullptr for a skeleton without bones.
    Bone* RootBone() { return bones_.empty() ? nullptr : &bones_.front(); }

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

    // Skins.
    /// The current skin, or nullptr (only the default skin is used then).
    const Skin* GetSkin() const { return skin_; }
    /// Switches skin; slots showing an attachment of the old skin (or of the default skin) take
    /// the new skin's attachment of the same name when it has one. False for an unknown name.
    bool SetSkin(std::string_view name);
    void SetSkin(const Skin* skin);
    /// The attachment of that name for the slot: the current skin first, then the default skin.
    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    const Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
    /// Shows the named attachment on the slot (empty name: nothing). False, and no change, when
    /// the slot is unknown; an unknown attachment empties the slot and returns false.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    /// The number of attachments of a slot: those of the current skin (or of the default skin
    /// when no skin is set), plus the default skin's when a skin other than the default is set.
    int AttachmentCount(int slotIndex) const;

    // Appearance.
    /// Overall tint; its alpha multiplies every slot's.
    Color color = Color::White();
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    void SetScaleX(float s) { scaleX_ = s; }
    void SetScaleY(float s) { scaleY_ = s; }
    /// Horizontal flip (a negative x scale).
    bool FlipX() const { return scaleX_ < 0; }
    void SetFlipX(bool flip) { scaleX_ = flip ? -std::fabs(scaleX_) : std::fabs(scaleX_); }

    // Pose.
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    void SetBonesToSetupPose();
    /// Colours and setup attachments of every slot.
    void SetSlotsToSetupPose();
    /// Computes every bone's world transform from the local values, parents first.
    void UpdateWorldTransform();

    /// Bounds in skeleton space of every drawn attachment (visible or not), after
    /// UpdateWorldTransform; an empty rectangle at the origin when nothing draws.
    Rect Bounds() const;
    /// The four corners of a slot's attachment quad in skeleton space; false when it draws none.
    bool AttachmentCorners(const Slot& slot, Vector2 out[4]) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
