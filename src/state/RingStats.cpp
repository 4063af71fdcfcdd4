/*
 * Finds which ring effects the hero wears by joining three sources: the item state decides how
 * many slots count, the skin tells which attachment sits in each slot, and the static ring table
 * gives that attachment's effect. The effect getters in the header go through Has and nothing is
 * cached, so a change of rings or books shows at the next call. A ring's level comes by another
 * path, from the equipment state, and plays no part in Has.
 */
#include "state/RingStats.h"

#include "state/EquipmentData.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"

namespace {
// "Ring1" to "Ring5", made once so that a lookup builds no text.
const std::string& RingSlot(int i) {
    // The index counts from 1, as the slot names do, and must stay within 1 to 5, the range that
    // NbSlot can return.
    static const std::string slots[5] = {"Ring1", "Ring2", "Ring3", "Ring4", "Ring5"};
    return slots[i - 1];
}
}  // namespace

RingStats::RingStats(EquipmentState& equipState, ItemState& itemState, AnimationArmature::VizeSkin& skin)
    : equipState_(equipState), itemState_(itemState), skin_(skin) {}

RingStats::~RingStats() {}

// The books are tested from the highest down, and the first one owned decides: BookRing3 alone
// gives 5 slots, even without the other two.
int RingStats::NbSlot() const {
    if (itemState_->Has(ItemId::BookRing3)) return 5;
    if (itemState_->Has(ItemId::BookRing2)) return 4;
    if (itemState_->Has(ItemId::BookRing1)) return 3;
    return 2;
}

// Only open slots are searched: with 3 slots, a ring still attached in "Ring4" has no effect. The
// first match ends the search, which is why a second ring of the same effect adds nothing.
bool RingStats::Has(RingEffect effect) const {
    const int nbSlot = NbSlot();  // nothing in the loop changes the books
    for (int i = 1; i <= nbSlot; ++i) {
        const auto* slot = skin_->SlotState().Find(RingSlot(i));
        // A missing or empty slot is skipped rather than ending the search, as a later slot may
        // still hold the ring.
        if (!slot || slot->attachment.empty()) continue;
        const RingDataStru* row = EquipmentData::RingData().Find(slot->attachment);
        if (row && row->effect == effect) return true;
    }
    return false;
}

// The part is a skin slot name such as "Ring1"; the attachment found there is the key into the
// equipment state. A piece unknown to that state gives 0 too. Unlike Has, this does not ask
// whether the slot is open.
int RingStats::CurrRingLevel(const std::string& part) const {
    const auto* slot = skin_->SlotState().Find(part);
    if (!slot || slot->attachment.empty()) return 0;
    const EquipmentPieceState* piece = equipState_->State().Find(slot->attachment);
    return piece ? piece->level : 0;
}

// The table is built once and shared by all instances, since each entry receives the object it
// works on. The texts must stay equal to the names callers look up.
const RUzevivur::NamedMembers<RingStats>& RingStats::Members() {
    using R = RingStats;
    static const auto table = RUzevivur::NamedMembers<R>()
                                  .Method("HealthCoef", [](R& r) { return r.HealthCoef(); })
                                  .Method("MeleeDmgCoef", [](R& r) { return r.MeleeDmgCoef(); })
                                  .Method("RangeDmgCoef", [](R& r) { return r.RangeDmgCoef(); })
                                  .Method("MagicDmgCoef", [](R& r) { return r.MagicDmgCoef(); })
                                  .Method("CounterDamageCoef", [](R& r) { return r.CounterDamageCoef(); })
                                  .Method("BlockCooldownCoef", [](R& r) { return r.BlockCooldownCoef(); })
                                  .Method("DodgeCooldownCoef", [](R& r) { return r.DodgeCooldownCoef(); })
                                  .Method("RangeCooldownCoef", [](R& r) { return r.RangeCooldownCoef(); })
                                  .Method("PetStatsCoef", [](R& r) { return r.PetStatsCoef(); })
                                  .Method("SuperMegaMeleeCoef", [](R& r) { return r.SuperMegaMeleeCoef(); })
                                  .Method("SuperMegaEvasionCoef", [](R& r) { return r.SuperMegaEvasionCoef(); })
                                  .Method("LifeSteal", [](R& r) { return r.LifeSteal(); })
                                  .Method("BurnMeleeChance", [](R& r) { return r.BurnMeleeChance(); })
                                  .Method("PoisonMeleeChance", [](R& r) { return r.PoisonMeleeChance(); })
                                  .Method("RegenChance", [](R& r) { return r.RegenChance(); })
                                  .Method("FreeBowOnKillChance", [](R& r) { return r.FreeBowOnKillChance(); })
                                  .Method("FreeWeaponSpecialChance", [](R& r) { return r.FreeWeaponSpecialChance(); })
                                  .Method("BurnDurationBonus", [](R& r) { return r.BurnDurationBonus(); })
                                  .Method("OmnivizeCooldownReduction", [](R& r) { return r.OmnivizeCooldownReduction(); })
                                  .Method("SpellCooldownReduction", [](R& r) { return r.SpellCooldownReduction(); })
                                  .Method("BlockStack", [](R& r) { return r.BlockStack(); })
                                  .Method("DodgeStack", [](R& r) { return r.DodgeStack(); })
                                  .Method("RangeStack", [](R& r) { return r.RangeStack(); })
                                  .Method("FirstSpellMega", [](R& r) { return r.FirstSpellMega(); })
                                  .Method("NbSlot", [](R& r) { return r.NbSlot(); });
    return table;
}
