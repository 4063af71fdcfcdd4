/*
 * Holds the current pose of one figure and turns it into geometry. Bone locals come from the setup
 * pose or from outside code, UpdateWorldTransform composes them into world transforms, and the
 * corner and bounds queries read those. A later change to a local value or to the skeleton's scale
 * therefore shows in the queries only after it runs again. Named attachments are looked up in the
 * current skin first, then in the default skin.
 */
#include "engine/skeleton/Skeleton.h"

#include <limits>

namespace engine {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// (a, c) is where the bone's x axis points, so parent rotations and flips are included: an
// unrotated root bone under an x scale of -1 reads 180 degrees.
float Bone::WorldRotation() const { return std::atan2(c_, a_) * kRad2Deg; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->Bones().size());
    for (const BoneData& b : data_->Bones()) bones_.emplace_back(b);
    slots_.reserve(data_->Slots().size());
    for (const SlotData& s : data_->Slots()) slots_.emplace_back(s);
    // No skin is set yet, so the setup attachments come from the default skin here.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) return false;
    SetSkin(skin);
    return true;
}

// skin_ keeps the old skin until the loop is done, because it decides which attachments get
// replaced. An attachment found in neither the old nor the default skin is left alone, and one
// without a namesake in the new or default skin stays shown.
void Skeleton::SetSkin(const Skin* skin) {
    if (skin == skin_) return;
    const Skin& def = data_->DefaultSkin();
    for (Slot& slot : slots_) {
        const Attachment* shown = slot.GetAttachment();
        if (!shown) continue;
        // Only attachments that came from a skin follow the skin change.
        bool fromSkin = (skin_ && skin_->Find(slot.Index(), shown->name) == shown) ||
                        def.Find(slot.Index(), shown->name) == shown;
        if (!fromSkin) continue;
        const Attachment* replacement = skin ? skin->Find(slot.Index(), shown->name) : nullptr;
        if (!replacement) replacement = def.Find(slot.Index(), shown->name);
        if (replacement) slot.SetAttachment(replacement);
    }
    skin_ = skin;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size()) || attachmentName.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->Find(slotIndex, attachmentName)) return a;
    return data_->DefaultSkin().Find(slotIndex, attachmentName);
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
    return GetAttachment(data_->FindSlotIndex(slotName), attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int index = data_->FindSlotIndex(slotName);
    if (index < 0) return false;
    if (attachmentName.empty()) {
        slots_[index].SetAttachment(nullptr);
        return true;
    }
    const Attachment* a = GetAttachment(index, attachmentName);
    slots_[index].SetAttachment(a);
    return a != nullptr;
}

int Skeleton::AttachmentCount(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) return 0;
    const Skin& def = data_->DefaultSkin();
    const Skin& skin = skin_ ? *skin_ : def;
    size_t n = skin.Count(slotIndex);
    // Comparing addresses keeps the default skin from being counted twice when it is also the
    // current one. A name present in both skins does count twice: 2 entries plus 3 give 5.
    if (&skin != &def) n += def.Count(slotIndex);
    return static_cast<int>(n);
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.Data().color;
        // Looked up through the current skin, so a reset keeps the chosen skin; an empty setup
        // name yields null and empties the slot.
        s.SetAttachment(GetAttachment(s.Index(), s.Data().attachment));
    }
}

// One pass is enough because a parent's index is lower than its children's. The skeleton's scale
// enters only at root bones and reaches the rest through them. For example, under an unscaled root
// at the origin rotated by 90 degrees, a child at x = 10, y = 0 lands at (0, 10).
void Skeleton::UpdateWorldTransform() {
    for (Bone& b : bones_) {
        const float r = b.rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        const float la = cs * b.scaleX, lb = -sn * b.scaleY, lc = sn * b.scaleX, ld = cs * b.scaleY;
        const int p = b.ParentIndex();
        if (p < 0) {
            b.a_ = scaleX_ * la;
            b.b_ = scaleX_ * lb;
            b.c_ = scaleY_ * lc;
            b.d_ = scaleY_ * ld;
            b.worldX_ = scaleX_ * b.x;
            b.worldY_ = scaleY_ * b.y;
        } else {
            const Bone& pb = bones_[p];  // parents come first, so it is already done
            b.a_ = pb.a_ * la + pb.b_ * lc;
            b.b_ = pb.a_ * lb + pb.b_ * ld;
            b.c_ = pb.c_ * la + pb.d_ * lc;
            b.d_ = pb.c_ * lb + pb.d_ * ld;
            b.worldX_ = pb.a_ * b.x + pb.b_ * b.y + pb.worldX_;
            b.worldY_ = pb.c_ * b.x + pb.d_ * b.y + pb.worldY_;
        }
    }
}

bool Skeleton::AttachmentCorners(const Slot& slot, Vector2 out[4]) const {
    const Attachment* a = slot.GetAttachment();
    if (!a || !a->Draws()) return false;
    const Bone& bone = bones_[slot.BoneIndex()];
    for (int i = 0; i < 4; ++i) out[i] = bone.LocalToWorld(a->corners[i]);
    return true;
}

Rect Skeleton::Bounds() const {
    // The limits start inside out, so the first corner replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    bool any = false;
    Vector2 q[4];
    for (const Slot& s : slots_) {
        if (!AttachmentCorners(s, q)) continue;
        any = true;
        for (const Vector2& p : q) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (!any) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
