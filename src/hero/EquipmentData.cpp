/*
 * Builds the set list and the ring table on first use and keeps them for the rest of the run, so
 * the references handed out stay valid; GetRing looks a row up by its full id.
 */
#include "hero/EquipmentData.h"

const std::vector<SetId>& EquipmentData::SetList() {
    static const std::vector<SetId> list = engine::EnumValues<SetId>();
    return list;
}

const engine::OrderedMap<std::string, RingDataStru>& EquipmentData::RingData() {
    static const engine::OrderedMap<std::string, RingDataStru> table = [] {
        using E = RingEffect;
        struct Row {
            SetId set;
            E a, b;
        };
        // One row per set: the first effect goes to its "RingA", the second to its "RingB". A set
        // without a row here has no rings in the table.
        const Row rows[] = {
            {SetId::Basic, E::HealthCoef, E::PreventDeath},
            {SetId::Leather, E::DodgeCooldownCoef, E::BlockCooldownCoef},
            {SetId::Chitin, E::RangeDmgCoef, E::PetStatsCoef},
            {SetId::Iron, E::FreeWeaponSpecialChance, E::BlockStack},
            {SetId::Bronze, E::CounterDamageCoef, E::DodgeStack},
            {SetId::RedPlate, E::BurnDurationBonus, E::BurnMeleeChance},
            {SetId::MageBlue, E::MagicDmgCoef, E::RegenChance},
            {SetId::Bone, E::FreeBowOnKillChance, E::RangeCooldownCoef},
            {SetId::Pirate, E::SuperMegaMeleeCoef, E::PoisonMeleeChance},
            {SetId::MageDark, E::SpellCooldownReduction, E::FirstSpellMega},
            {SetId::Antic, E::LifeSteal, E::SuperMegaEvasionCoef},
            {SetId::Black, E::OmnivizeCooldownReduction, E::MeleeDmgCoef},
        };
        engine::OrderedMap<std::string, RingDataStru> t;
        for (const Row& r : rows) {
            // The Iron row, for example, yields "RingAIron" with FreeWeaponSpecialChance and
            // "RingBIron" with BlockStack.
            t.Set("RingA" + engine::Str(r.set), RingDataStru(r.a));
            t.Set("RingB" + engine::Str(r.set), RingDataStru(r.b));
        }
        return t;
    }();
    return table;
}

RingDataStru EquipmentData::GetRing(const std::string& ringFullId) {
    const RingDataStru* row = RingData().Find(ringFullId);
    // Returned by value, so a caller can change its copy without touching the shared table.
    return row ? *row : RingDataStru();
}
