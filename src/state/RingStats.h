#pragma once
// RingStats: whether a worn ring carries an effect, and the number each effect adds or multiplies.
// Rings sit in the hero's skin slots "Ring1" to "Ring5"; two slots count until the ring books
// open more. An effect is worn or not: two rings of one effect count once.

#include <string>

#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "ids/RingEffect.h"
#include "library/ZBUtils.h"

class EquipmentState;
class ItemState;
namespace AnimationArmature {
class VizeSkin;
}

class RingStats : public engine::Service {
public:
    static constexpr float RegenThresholdRatio = 0.5f;

    RingStats(EquipmentState& equipState, ItemState& itemState, AnimationArmature::VizeSkin& skin);
    ~RingStats();
    RingStats(const RingStats&) = delete;
    RingStats& operator=(const RingStats&) = delete;
    using InjectConstructor = void(EquipmentState&, ItemState&, engine::Id<"SkinHero", AnimationArmature::VizeSkin&>);
    RingStats(EquipmentState& equipState, ItemState& itemState,
              engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin)
        : RingStats(equipState, itemState, skin.Get()) {}

    /// 2, or 3 to 5 with the ring books.
    int NbSlot() const;
    bool Has(RingEffect effect) const;
    /// The level of the piece in that skin slot; 0 for an empty slot.
    int CurrRingLevel(const std::string& part) const;

    float HealthCoef() const { return Has(RingEffect::HealthCoef) ? 1.2f : 1; }
    float MeleeDmgCoef() const { return Has(RingEffect::MeleeDmgCoef) ? 1.2f : 1; }
    float RangeDmgCoef() const { return Has(RingEffect::RangeDmgCoef) ? 1.2f : 1; }
    float MagicDmgCoef() const { return Has(RingEffect::MagicDmgCoef) ? 1.2f : 1; }
    float CounterDamageCoef() const { return Has(RingEffect::CounterDamageCoef) ? 1.25f : 1; }
    float BlockCooldownCoef() const { return Has(RingEffect::BlockCooldownCoef) ? 0.85f : 1; }
    float DodgeCooldownCoef() const { return Has(RingEffect::DodgeCooldownCoef) ? 0.85f : 1; }
    float RangeCooldownCoef() const { return Has(RingEffect::RangeCooldownCoef) ? 0.85f : 1; }
    float PetStatsCoef() const { return Has(RingEffect::PetStatsCoef) ? 1.2f : 1; }
    float SuperMegaMeleeCoef() const { return Has(RingEffect::SuperMegaMeleeCoef) ? 1.5f : 1; }
    float SuperMegaEvasionCoef() const { return Has(RingEffect::SuperMegaEvasionCoef) ? 1.5f : 1; }
    float LifeSteal() const { return Has(RingEffect::LifeSteal) ? 0.15f : 0; }
    /// Percent chances.
    float BurnMeleeChance() const { return Has(RingEffect::BurnMeleeChance) ? 15.f : 0; }
    float PoisonMeleeChance() const { return Has(RingEffect::PoisonMeleeChance) ? 15.f : 0; }
    float RegenChance() const { return Has(RingEffect::RegenChance) ? 35.f : 0; }
    float FreeBowOnKillChance() const { return Has(RingEffect::FreeBowOnKillChance) ? 50.f : 0; }
    float FreeWeaponSpecialChance() const { return Has(RingEffect::FreeWeaponSpecialChance) ? 25.f : 0; }
    /// Turns.
    int BurnDurationBonus() const { return Has(RingEffect::BurnDurationBonus) ? 2 : 0; }
    int OmnivizeCooldownReduction() const { return Has(RingEffect::OmnivizeCooldownReduction) ? 5 : 0; }
    int SpellCooldownReduction() const { return Has(RingEffect::SpellCooldownReduction) ? 2 : 0; }
    /// One more charge.
    bool BlockStack() const { return Has(RingEffect::BlockStack); }
    bool DodgeStack() const { return Has(RingEffect::DodgeStack); }
    bool RangeStack() const { return Has(RingEffect::RangeStack); }
    bool FirstSpellMega() const { return Has(RingEffect::FirstSpellMega); }

    static const RUzevivur::NamedMembers<RingStats>& Members();
    std::string ToString() const { return "RingStats"; }

private:
    engine::ServiceRef<EquipmentState> equipState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<AnimationArmature::VizeSkin> skin_;
};
