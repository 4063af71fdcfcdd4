/*
 * Puts a ring on or takes it off by writing the numbered skin slots, which count from 1.
 */
#include "heromenu/RingSystem.h"

#include "state/RingStats.h"
#include "state/VizeSkin.h"

RingSystem::RingSystem(AnimationArmature::VizeSkin& skin, RingStats& ringStats) : skin_(skin), ringStats_(ringStats) {}

int RingSystem::GetFreeRingSlot() const {
    const int n = ringStats_->NbSlot();
    for (int i = 1; i <= n; ++i)
        if (skin_->GetAttachment(SlotName(i)).empty()) return i;
    return -1;
}

void RingSystem::Equip(const std::string& attachmentId) {
    const int free = GetFreeRingSlot();
    const int target = free == -1 ? 1 : free;
    // Searching for the same ring first keeps it from filling two slots. With two other rings in
    // two slots, free is -1 and slot 1 is overwritten.
    const int n = ringStats_->NbSlot();
    for (int i = 1; i <= n; ++i) {
        if (skin_->GetAttachment(SlotName(i)) == attachmentId) {
            skin_->SetAttachment(SlotName(i), "");
            return;
        }
    }
    skin_->SetAttachment(SlotName(target), attachmentId);
}
