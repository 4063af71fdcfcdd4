/*
 * Turns the worn attachments in the skin and the levels in the equipment table into damage,
 * blocking and protection figures. A lookup reads the slot's attachment, forms the piece's full id
 * where the slot stores only a set name, and takes the level from the table. The coefficient
 * methods scale that level, or one passed in by the caller for a preview. Nothing is cached but
 * the id buffer and the ids already reported, so a change of gear shows at the next call.
 */
#include "state/EquipmentStats.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/EquipmentData.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentState.h"
#include "state/SetPart.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"

namespace {
// Lets attachment() return a reference even when the slot is missing.
const std::string kEmpty;
}

EquipmentStats::EquipmentStats(EquipmentState& equipState, AnimationArmature::VizeSkin& skin)
    : equipState_(equipState), skin_(skin) {}

const std::string& EquipmentStats::attachment(const char* slot) const {
    const auto* state = skin_->SlotState().Find(slot);
    return state ? state->attachment : kEmpty;
}

int EquipmentStats::levelOf(const std::string& id) const {
    if (id.empty()) return 0;
    if (const EquipmentPieceState* piece = equipState_->State().Find(id)) return piece->level;
    // A worn id without a record counts as level 0; said once so that a preview loop stays quiet.
    if (reportedIds_.insert(id).second)
        engine::Log::Error("EquipmentStats: no equipment record for the worn piece " + id);
    return 0;
}

// The result refers to the shared buffer and holds only until the next call, so use it at once and
// never keep two.
const std::string& EquipmentStats::fullId(std::string_view part, const std::string& set) const {
    // One buffer for every lookup, so that a statistic read at every blow allocates nothing.
    key_.assign(part);
    key_ += set;
    return key_;
}

int EquipmentStats::CurrWeaponLevel() const { return levelOf(attachment("Weapon")); }
int EquipmentStats::CurrBowLevel() const { return levelOf(attachment("Bow")); }
int EquipmentStats::CurrThrowLevel() const { return levelOf(attachment("Throw")); }

// The shield slot stores a set name, whereas Weapon, Bow and Throw store an id that is looked up
// as it stands. The none marker must be caught first, or it would be joined to the part and logged
// as a missing record.
int EquipmentStats::CurrShieldLevel() const {
    const std::string& set = attachment("Shield");
    if (set.empty() || set == AnimationArmature::VizeSkin::AttachmentNone) return 0;
    return levelOf(fullId(SetPart::Shield, set));
}

int EquipmentStats::PrevShieldLevel() const {
    const auto* state = skin_->SlotState().Find("Shield");
    if (!state) return 0;
    const std::string& set = state->PreviousAttachment();
    if (set.empty() || set == AnimationArmature::VizeSkin::AttachmentNone) return 0;
    return levelOf(fullId(SetPart::Shield, set));
}

// Unlike the shield lookups, an id without a record gives 0 here and logs nothing.
int EquipmentStats::CurrArmorPartLevel(const std::string& part) const {
    const auto* state = skin_->SlotState().Find(part);
    if (!state || state->attachment.empty()) return 0;
    const EquipmentPieceState* piece = equipState_->State().Find(fullId(part, state->attachment));
    return piece ? piece->level : 0;
}

float EquipmentStats::ArmorPartProtection(const std::string& part, int lvl) const {
    if (lvl == -1) lvl = CurrArmorPartLevel(part);
    const float nbSlots = static_cast<float>(AnimationArmature::VizeArmature::ArmorSlotsProtecting.size());
    // All protecting slots at a level equal to the number of sets add up to MaxArmor. With 4 slots
    // and 10 sets, for example, a level 5 piece would give 5 / 4 / 10 * 0.8 = 0.1.
    return static_cast<float>(lvl) / nbSlots / static_cast<float>(EquipmentData::NbSet()) * MaxArmor;
}

float EquipmentStats::ArmorSetProtection(const std::string& part, int lvl) const {
    float total = 0;
    // Only the slot named by part takes lvl; the others pass -1 and so count as worn. A part
    // outside this list leaves the worn total.
    for (const std::string& slot : AnimationArmature::VizeArmature::ArmorSlotsProtecting)
        total += ArmorPartProtection(slot, slot == part ? lvl : -1);
    return total;
}

float EquipmentStats::BlockedDmgCoef(int level) const {
    // The weapon worn now picks the formula, even for a previewed level: level 5 gives 0.4 * 5 = 2
    // with a two-handed weapon and 1.4 * 5 = 7 otherwise.
    if (EquipmentHelper::Is2Handed(skin_->CurrMeleePart())) return BlockedDmgWeaponCoef(level);
    return BlockedDmgShieldCoef(level);
}

float EquipmentStats::BlockedDmgWeaponCoef(int lvl) const {
    return BlockWeaponMalus * static_cast<float>(lvl == -1 ? CurrWeaponLevel() : lvl);
}

float EquipmentStats::BlockedDmgShieldCoef(int lvl) const {
    return BlockShieldBonus * static_cast<float>(lvl == -1 ? CurrShieldLevel() : lvl);
}

float EquipmentStats::MeleeDmgWeaponCoef(int lvl, const std::string& part) const {
    const std::string worn = part.empty() ? skin_->CurrMeleePart() : part;
    // Naming a part changes only the modifier; -1 still reads the worn weapon's level.
    if (lvl == -1) lvl = CurrWeaponLevel();
    // The floor keeps a level 0 weapon at 0.7. A modifier of 0.5 gives 0.7 at level 1 and 1.0 at
    // level 2.
    return std::max(EquipmentData::GetWeapon(worn).meleeDmgMod * static_cast<float>(lvl), 0.7f);
}

float EquipmentStats::MagicDmgWeaponCoef(const std::string& part) const {
    const std::string worn = part.empty() ? skin_->CurrMeleePart() : part;
    return std::max(EquipmentData::GetWeapon(worn).magicDmgMod, 1.f);
}

float EquipmentStats::BowDmgCoef(int lvl) const { return static_cast<float>(lvl == -1 ? CurrBowLevel() : lvl); }

const RUzevivur::NamedMembers<EquipmentStats>& EquipmentStats::Members() {
    using E = EquipmentStats;
    static const auto table = RUzevivur::NamedMembers<E>()
                                  .Method("CurrWeaponLevel", [](E& e) { return e.CurrWeaponLevel(); })
                                  .Method("CurrBowLevel", [](E& e) { return e.CurrBowLevel(); })
                                  .Method("CurrThrowLevel", [](E& e) { return e.CurrThrowLevel(); })
                                  .Method("CurrShieldLevel", [](E& e) { return e.CurrShieldLevel(); })
                                  .Method("PrevShieldLevel", [](E& e) { return e.PrevShieldLevel(); });
    return table;
}
