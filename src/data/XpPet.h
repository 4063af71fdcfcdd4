#pragma once
// The equipped pet's experience: one object for the run. Its total follows the equipped pet's
// stored total whenever the pet state changes.

#include <memory>

#include "data/XpSystem.h"
#include "engine/core/Event.h"

namespace Pet {
class PetState;
}

namespace resources {

class XpPet : public RUzevivur::XpSystem {
public:
    static constexpr int LevelMax = 300;
    static constexpr int XpNeededBase = 10;
    static constexpr int XpNeededMax = 100000;

    XpPet() { SetEvolution(LevelMax, XpNeededBase, XpNeededMax, nullptr); }

    /// Stores the pet state and follows its Change event (subscribed once, however often Init runs).
    void Init(Pet::PetState& petState);
    /// When a pet is equipped, the total becomes that pet's stored total (raising Increased).
    void UpdateXp();

private:
    Pet::PetState* petState_ = nullptr;
    engine::EventToken changeToken_;
    // The handler on the pet state checks this, so either object may go first.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace resources
