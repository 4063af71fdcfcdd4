/*
 * Answers lookups by name or slot index over the loaded skeleton data, and fills skins with
 * attachments whose corners are worked out in advance. A failed index lookup gives -1 and a failed
 * pointer lookup gives null, which the posing code passes on to its own callers.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Scales about the centre, then rotates, then offsets. With size 40 by 20, scale 1, rotation 90
// and x = 5, y = 0, the first corner (-20, -10) becomes (15, -20).
void Attachment::ComputeCorners() {
    const float hw = width * 0.5f * scaleX, hh = height * 0.5f * scaleY;
    const float r = rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    const Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {x + cs * local[i].x - sn * local[i].y, y + sn * local[i].x + cs * local[i].y};
}

const Attachment* Skin::Find(int slotIndex, std::string_view attachmentName) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) return nullptr;
    const SlotEntries& s = slots_[slotIndex];
    auto it = s.byName.find(attachmentName);
    return it == s.byName.end() ? nullptr : s.entries[it->second].get();
}

Attachment& Skin::Add(int slotIndex, Attachment attachment) {
    SlotEntries& s = slots_[slotIndex];
    attachment.ComputeCorners();
    // A repeated name overwrites the object in place, so pointers already handed out by Find stay
    // valid and show the new values.
    if (auto it = s.byName.find(std::string_view(attachment.name)); it != s.byName.end()) {
        *s.entries[it->second] = std::move(attachment);
        return *s.entries[it->second];
    }
    // Runs before the push, while the size is still the new entry's index and the name has not
    // been moved from.
    s.byName.emplace(attachment.name, s.entries.size());
    s.entries.push_back(std::make_unique<Attachment>(std::move(attachment)));
    return *s.entries.back();
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    // A linear scan: with duplicate names the first bone wins.
    for (const BoneData& b : bones_)
        if (b.name == name) return b.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[i];
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (const SlotData& s : slots_)
        if (s.name == name) return s.index;
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& s : skins_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const EventData& e : events_)
        if (e.name == name) return &e;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = animationIndex_.find(name);
    return it == animationIndex_.end() ? nullptr : animations_[it->second].get();
}

}  // namespace engine
