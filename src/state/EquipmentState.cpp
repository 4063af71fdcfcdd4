/*
 * Keeps the level, ownership and new mark of each piece under its full id, and answers what is
 * owned, best, locked or new. DefaultState builds the whole table, and the other methods here
 * change existing records without adding any. Lookups by id mostly go through Require, which gives
 * null for a missing key, while the best levels and the news come from a sweep over the table in
 * its own order. Unlock also raises the Unlocked event, which DebugUnlockAll does not.
 */
#include "state/EquipmentState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/EquipmentData.h"
#include "state/EquipmentHelper.h"
#include "state/SetPart.h"
#include "library/ZBExtCollection.h"
#include "state/HeroSkinDefault.h"
#include "state/Tutorial.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace {
const char* Bool(bool b) {
    return b ? "True" : "False";
}
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::string EquipmentNews::ToString() const {
    return std::string("Melee: ") + Bool(Melee) + ", Armor: " + Bool(Armor) + ", Range: " + Bool(Range) +
           ", Rings: " + Bool(Rings);
}

EquipmentState::Table EquipmentState::DefaultState() {
    Table table;
    // The starting level is the set's numeric value plus one, so a set of value 0 begins at 1 and
    // its pieces can pass the level test in GetBest once owned. The default weapon has no set name
    // and is added separately, at level 0.
    for (SetId set : engine::EnumValues<SetId>())
        for (const std::string& part : SetPart::AllPart())
            table.Set(part + engine::Str(set), EquipmentPieceState(static_cast<int>(set) + 1, false, false));
    table.Set(Hero::HeroSkinDefault::DefaultWeapon, EquipmentPieceState(0, true, false));
    // These keys must be among those the loops have just added, so this step comes after them.
    // Paired pieces are named by their first half alone.
    for (const char* piece :
         {"BodyBasic", "Foot1Basic", "Hand1Basic", "Shoulder1Basic", "BowBasic", "ThrowBasic"})
        table.At(piece).owned = true;
    return table;
}

// The pointer leads into state_, so writing through it changes the table, and it must not be kept
// once the table is replaced.
EquipmentPieceState* EquipmentState::Require(std::string_view attachmentId) {
    return RUzevivur::ZBExtCollection::FindKey(state_, std::string(attachmentId), "EquipmentState");
}

const EquipmentPieceState* EquipmentState::Require(std::string_view attachmentId) const {
    // Sharing the lookup needs the cast; the result is const again, so callers of this overload
    // cannot write through it.
    return const_cast<EquipmentState*>(this)->Require(attachmentId);
}

bool EquipmentState::Owned(const std::string& attachmentId) const {
    const EquipmentPieceState* record = Require(attachmentId);
    return record && record->owned;
}

EquipmentIds EquipmentState::GetBest(const std::string& part) const {
    const std::string* best = nullptr;
    int bestLevel = 0;
    for (const auto& [key, record] : state_) {
        // The strict comparison keeps the earliest of equal levels and passes over pieces at level
        // 0. With nothing found, the result is a default EquipmentIds: empty names and the set
        // Basic.
        if (record.owned && record.level > bestLevel && StartsWith(key, part)) {
            bestLevel = record.level;
            best = &key;
        }
    }
    if (!best) return EquipmentIds();
    return EquipmentIds(part, EquipmentHelper::GetSet(*best));
}

int EquipmentState::BestArmorLevel() const {
    int best = 0;
    for (const auto& [key, record] : state_)
        if (record.owned && EquipmentHelper::IsArmor(key, true)) best = std::max(best, record.level);
    return best;
}

int EquipmentState::BestMeleeLevel() const {
    int best = 0;
    for (const auto& [key, record] : state_)
        if (record.owned && EquipmentHelper::IsMelee(key)) best = std::max(best, record.level);
    return best;
}

bool EquipmentState::OwnAHelmet() const {
    for (SetId set : EquipmentData::SetList()) {
        // Find is used instead of Require because a set without a helmet key is simply passed over
        // here, with nothing to report.
        const EquipmentPieceState* record = state_.Find(SetPart::Helmet + engine::Str(set));
        if (record && record->owned) return true;
    }
    return false;
}

std::string EquipmentState::GetFirstMeleePartUnlocked() const {
    // The default weapon is not a melee id, so owning it alone gives an empty text.
    for (const auto& [key, record] : state_)
        if (record.owned && EquipmentHelper::IsMelee(key)) return EquipmentHelper::GetWeaponPart(key);
    return {};
}

std::string EquipmentState::GetNextLocked(const std::vector<std::string>& equipList) const {
    for (const std::string& id : equipList) {
        const EquipmentPieceState* record = Require(id);
        // The caller's list order decides which piece comes next. Ids without a record are
        // skipped, and an empty result means that no listed piece is known and still locked.
        if (record && !record->owned) return id;
    }
    return {};
}

// One reference piece stands for a whole set: owning the body counts as having the armour,
// whatever the other parts say. A category other than Armor and Melee is judged by its bow.
int EquipmentState::GetLastBought(EquipmentCategory category) const {
    const char* reference = category == EquipmentCategory::Armor   ? SetPart::Body
                            : category == EquipmentCategory::Melee ? SetPart::Sword
                                                                   : SetPart::Bow;
    const auto& sets = EquipmentData::SetList();
    // Walking down from the last set gives the highest one owned: with only the first and third,
    // the answer is 2. It is a position in SetList, and -1 means none.
    for (int i = static_cast<int>(sets.size()) - 1; i >= 0; --i)
        if (Owned(reference + engine::Str(sets[static_cast<size_t>(i)]))) return i;
    return -1;
}

bool EquipmentState::HasBoughtAll(EquipmentCategory category) const {
    return GetLastBought(category) >= EquipmentData::NbSet() - 1;
}

bool EquipmentState::OwnCompleteArmorSet(const std::string& set) const {
    return std::all_of(SetPart::ArmorParts.begin(), SetPart::ArmorParts.end(),
                       [&](const std::string& part) { return Owned(part + set); });
}

bool EquipmentState::OwnAnArmorPartOf(const std::string& set) const {
    // Every part is looked at, so each missing key is reported.
    bool any = false;
    // Owned stands left of the || so that it runs each time; with the operands swapped, the first
    // owned part would end the lookups.
    for (const std::string& part : SetPart::ArmorParts) any = Owned(part + set) || any;
    return any;
}

// Draws distinct parts of one set among those still locked and leaves the state alone, so the
// caller has to unlock what it grants. Asking for 3 when 2 are locked gives 2, and a count of 0 or
// less gives none.
std::vector<EquipmentIds> EquipmentState::GetRandomLocked(int nbToLoot, SetId id,
                                                          const std::vector<std::string>& parts) const {
    std::vector<std::string> candidates;
    for (const std::string& part : parts) {
        const EquipmentPieceState* record = Require(part + engine::Str(id));
        if (record && !record->owned) candidates.push_back(part);
    }
    std::vector<EquipmentIds> picks;
    int nb = std::min(nbToLoot, static_cast<int>(candidates.size()));
    for (int i = 0; i < nb; ++i) {
        std::string part = RUzevivur::ZBExtCollection::GetRandom(candidates);
        picks.emplace_back(part, id);
        // Removing the drawn part keeps the next draw from picking it again.
        candidates.erase(std::find(candidates.begin(), candidates.end(), part));
    }
    return picks;
}

EquipmentNews EquipmentState::GetNews() const {
    EquipmentNews news;
    for (const auto& [key, record] : state_) {
        if (!record.isNew) continue;
        EquipmentCategory category = EquipmentHelper::GetCategory(key);
        if (category == EquipmentCategory::Melee) news.Melee = true;
        // While the tutorial runs, the sweep ends at the first new record, and only the melee mark
        // can be set; that is why the melee test comes before this line.
        if (Tutorial::Running()) break;
        if (category == EquipmentCategory::Armor) news.Armor = true;
        if (category == EquipmentCategory::Ring) news.Rings = true;
        if (category == EquipmentCategory::Range) news.Range = true;
    }
    return news;
}

void EquipmentState::CleanIsNewExceptRing() {
    for (auto& [key, record] : state_)
        if (!StartsWith(key, "Ring")) record.isNew = false;
}

// The new mark is overwritten even on a piece already owned, so passing false clears it. The event
// comes after both writes, so listeners see the finished record; an unknown id raises no event.
void EquipmentState::Unlock(const std::string& attachmentId, bool markAsNew) {
    EquipmentPieceState* record = Require(attachmentId);
    if (!record) return;
    record->owned = true;
    record->isNew = markAsNew;
    Unlocked.Invoke();
}

void EquipmentState::UnlockSet(SetId set, EquipmentCategory category) {
    const auto* parts = SetPart::Category().Find(category);
    if (!parts) return;
    // Unlocked is raised once per part, so a listener may run while the rest of the set is still
    // locked.
    for (const std::string& part : *parts) Unlock(part + engine::Str(set), true);
}

void EquipmentState::SetLevel(const std::string& attachmentId, int level) {
    if (EquipmentPieceState* record = Require(attachmentId)) record->level = level;
}

void EquipmentState::DebugUnlockAll() {
    // The new marks stay as they were, so GetNews does not announce these pieces.
    for (auto& [key, record] : state_) record.owned = true;
}

void EquipmentState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    // Saving reads the live table by reference, and a loaded table is moved into place. The filter
    // tests only the two numbers, since either value of a flag is valid.
    section.Add(SaveEntry<Table>(SaveId::equipmentState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }))
        .ValuesWhere([](auto&, const EquipmentPieceState& p) { return p.level >= 0 && p.rarity >= 0; });
}
