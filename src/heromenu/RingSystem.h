#pragma once
// RingSystem: fills and empties the hero's ring slots, the skin slots "Ring1" to "Ring" + the
// number of slots the ring books open. A slot is free when it wears no attachment.

#include <string>

#include "engine/core/Service.h"
#include "engine/di/Injection.h"

class RingStats;
namespace AnimationArmature {
class VizeSkin;
}

class RingSystem : public engine::Service {
public:
    RingSystem(AnimationArmature::VizeSkin& skin, RingStats& ringStats);
    using InjectConstructor = void(engine::Id<"SkinHero", AnimationArmature::VizeSkin&>, RingStats&);
    RingSystem(engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin, RingStats& ringStats)
        : RingSystem(skin.Get(), ringStats) {}
    RingSystem(const RingSystem&) = delete;
    RingSystem& operator=(const RingSystem&) = delete;

    /// The number of the first free ring slot, or -1 when every slot is taken.
    int GetFreeRingSlot() const;
    /// Takes the ring off when a slot wears it; otherwise puts it into the first free slot, or
    /// into slot 1 (replacing that ring) when all are taken.
    void Equip(const std::string& attachmentId);
    /// "Ring" followed by the slot number.
    static std::string SlotName(int slot) { return "Ring" + std::to_string(slot); }

private:
    engine::ServiceRef<AnimationArmature::VizeSkin> skin_;
    engine::ServiceRef<RingStats> ringStats_;
};
