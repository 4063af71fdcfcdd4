#pragma once
// The equipped pet's experience: one object for the run. Its total follows the equipped pet's
// stored total whenever the pet state changes; the kills it takes part in add to it.

#include <memory>

#include "state/XPSettings.h"
#include "state/XpSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "state/PetState.h"

namespace resources {

class XpPet : public RUzevivur::XpSystem {
public:
    static constexpr int LevelMax = 300;
    static constexpr int XpNeededBase = 10;
    static constexpr int XpNeededMax = 100000;

    XpPet() { SetEvolution(LevelMax, XpNeededBase, XpNeededMax, xpNeededCurve); }

    /// Takes the level curve and follows the pet state's Change event (subscribed once, however
    /// often Init runs).
    void Init(engine::Ref<XPSettings> xpSettings, XpCoef& xpCoef, Pet::PetState& petState);
    /// When a pet is equipped, the total becomes that pet's stored total (raising Increased).
    void UpdateXp();
    /// The gain of a killed enemy: 12 times when the enemy's level is above the pet's, else 0.2
    /// times; then stored for the equipped pet. Nothing without an equipped pet.
    void Increase(int enemyLevel, int totalNbWave);
    using XpSystem::Increase;

protected:
    float increaseCoef() const override;

private:
    engine::Ref<XPSettings> xpSettings_;
    engine::ServiceRef<XpCoef> xpCoef_;
    // Either this or the pet state may go first: the handler is tied to this service.
    engine::ServiceRef<Pet::PetState> petState_;
    engine::EventToken changeToken_;
};

}  // namespace resources
