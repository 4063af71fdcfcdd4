#pragma once
// Every equipment piece the hero can own, keyed by full id (part + set name) in the default
// table's order; saved as "equipmentState". What the hero wears lives in the hero's skin.
// An operation naming a piece the table lacks logs an error and changes nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/EquipmentCategory.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentPieceState.h"
#include "ids/SetId.h"

namespace System {
class EntrySection;
}

/// The categories that hold at least one new piece.
struct EquipmentNews {
    bool Melee = false;
    bool Armor = false;
    bool Range = false;
    bool Rings = false;
    bool Any() const { return Melee || Armor || Range || Rings; }
    /// "Melee: True, Armor: False, Range: False, Rings: False".
    std::string ToString() const;
    bool operator==(const EquipmentNews&) const = default;
};

class EquipmentState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    using Table = engine::OrderedMap<std::string, EquipmentPieceState>;

    EquipmentState() = default;
    EquipmentState(const EquipmentState&) = delete;
    EquipmentState& operator=(const EquipmentState&) = delete;

    Table& State() { return state_; }
    const Table& State() const { return state_; }
    void SetState(Table state) { state_ = std::move(state); }
    /// 193 pieces: every part of every set at its set's level, the default weapon, and the
    /// starting pieces owned.
    static Table DefaultState();

    /// The record of a full id, or nullptr when the table has none.
    EquipmentPieceState* Get(const std::string& attachmentId) { return state_.Find(attachmentId); }
    const EquipmentPieceState* Get(const std::string& attachmentId) const {
        return state_.Find(attachmentId);
    }

    /// The owned piece of that part with the highest level (the first of equal levels in table
    /// order); Set Basic and no texts when none is owned.
    EquipmentIds GetBest(const std::string& part) const;
    int BestArmorLevel() const;
    int BestMeleeLevel() const;
    bool OwnAHelmet() const;
    /// The weapon part of the first owned melee piece in table order, or empty text.
    std::string GetFirstMeleePartUnlocked() const;
    /// The first id of the list that is not owned, or empty text.
    std::string GetNextLocked(const std::vector<std::string>& equipList) const;
    template <typename E>
    std::string GetNextLocked() const {
        std::vector<std::string> names;
        for (E v : engine::EnumValues<E>()) names.push_back(engine::Str(v));
        return GetNextLocked(names);
    }
    /// The index of the strongest set whose reference piece (Body, Sword or Bow) is owned; -1.
    int GetLastBought(EquipmentCategory category) const;
    bool HasBoughtAll(EquipmentCategory category) const;
    bool OwnCompleteArmorSet(const std::string& set) const;
    bool OwnAnArmorPartOf(const std::string& set) const;

    /// Up to nbToLoot distinct pieces of the set among the parts not owned, drawn at random.
    std::vector<EquipmentIds> GetRandomLocked(int nbToLoot, SetId id,
                                              const std::vector<std::string>& parts) const;

    /// The categories with new pieces; while the tutorial runs only the first new piece counts,
    /// and only when it is a melee piece.
    EquipmentNews GetNews() const;
    void CleanIsNewExceptRing();

    /// Owned, new as asked; then Unlocked.
    void Unlock(const std::string& attachmentId, bool markAsNew);
    void UnlockSet(SetId set, EquipmentCategory category);
    void SetLevel(const std::string& attachmentId, int level);
    void DebugReset() { state_ = DefaultState(); }
    void DebugUnlockAll();

    engine::Event<> Unlocked;

private:
    /// The record, or nullptr after logging that the table lacks the key.
    EquipmentPieceState* Require(std::string_view attachmentId);
    const EquipmentPieceState* Require(std::string_view attachmentId) const;
    bool Owned(const std::string& attachmentId) const;

    Table state_;
};
