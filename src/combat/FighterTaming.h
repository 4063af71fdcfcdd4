#pragma once
// FighterTaming: the taming of one enemy by the hero's flute. Each wave's set-up tells it which
// creature it is; a pet species carries the melody to play. The first melody played to it starts
// the taming (step 1); each completed melody is one heart; the third captures it (step 4): it
// dies without loot and fades away while idling slowly.

#include <memory>
#include <vector>

#include "ids/NpcId.h"
#include "engine/core/Ref.h"

namespace Pet {
class PetData;
}

namespace Combat {

class FighterEnemy;

class FighterTaming {
public:
    FighterTaming();
    ~FighterTaming();
    /// Injection: the pet table (the melodies).
    void Init(std::shared_ptr<Pet::PetData> petData) { petData_ = std::move(petData); }
    /// Keeps the enemy; no melody, step 0, not captured; a pet species takes its melody.
    void Set(FighterEnemy& enemy);
    /// The first melody: a short slow motion, step 1.
    void Start();
    /// A melody completed: a heart pops over the enemy and the step rises; at step 4 the enemy is
    /// captured (slow motion, the unlock sound, its death and a slow idle before it vanishes).
    void Progress();

    NpcId Id() const { return npcId_; }
    /// Empty for an enemy that is no pet species.
    const std::vector<int>& Melody() const { return melody_; }
    int Step() const { return step_; }
    bool Captured() const { return captured_; }
    FighterEnemy* Enemy() const;

private:
    std::shared_ptr<Pet::PetData> petData_;
    engine::Ref<FighterEnemy> enemy_;
    NpcId npcId_ = NpcId::None;
    std::vector<int> melody_;
    int step_ = 0;
    bool captured_ = false;
};

}  // namespace Combat
