#pragma once
// The three mercenaries' contracts, keyed by the mercenary's NpcId name; saved as "mercState".
// A contract is two fights; once run out it ends at the next town, map or training start, adds a
// finished contract and rests the mercenary for seven in-game days.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ids/NpcId.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "library/Couple.h"
#include "state/MercStateStru.h"

namespace System {
class EntrySection;
}

class Days;

namespace Merc {

class MercState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    /// The callback of MercChanged: the record that changed.
    using MercStateHandler = void(MercStateStru&);
    using Table = engine::OrderedMap<std::string, MercStateStru>;

    static constexpr std::array<NpcId, 3> List{NpcId::VizeMerc1, NpcId::VizeMerc2, NpcId::VizeMerc3};

    MercState();
    MercState(const MercState&) = delete;
    MercState& operator=(const MercState&) = delete;

    /// The default table, built once at construction: three locked, zeroed records. A load that
    /// falls back on it takes copies, so play never changes it.
    const Table DefaultState;

    Table& State() { return state_; }
    const Table& State() const { return state_; }
    void SetState(Table state) { state_ = std::move(state); }

    /// Injection: the rest runs down as days pass (subscribed once).
    void Init(::Days& days);
    ~MercState();

    MercStateStru& Get(NpcId id) { return state_.At(engine::Str(id)); }
    /// The first mercenary in table order with fights left; None when no one is hired.
    NpcId Hired() const;
    std::vector<NpcId> MercsUnlocked() const;
    int NbUnlocked() const;
    /// The highest relation level of the three (1 at least).
    int BestRelationship() const;
    /// More than 8 finished contracts: relation level 5.
    bool IsMaxed(NpcId id) const;
    int NbFriend() const;
    /// The contracts finished by all mercenaries, at most 20.
    int TotalContractDoneLimited() const;
    /// The relation levels of the unlocked mercenaries out of 5 for each of the three.
    RUzevivur::Completion TotalCompletionRelationship() const;

    /// Starts a contract of ContractDuration fights (the value is not used).
    void Hire(NpcId id, int value = 0);
    /// Counts one fight of the running contract; a contract that runs out waits for its ending.
    void CountCombat();
    /// Ends the contract that ran out: one more finished, seven days of rest. Returns that
    /// mercenary, or None.
    NpcId CheckContractEnding();
    /// The mercenary whose run-out contract waits for its ending (saved as "mercContractEnding").
    NpcId ContractEndingWith() const { return contractEndingWith; }
    void SetContractEndingWith(NpcId id) { contractEndingWith = id; }

    void DebugIncreaseContractDone();
    void DebugReset(bool hardReset);
    void DebugUnlock();

    engine::Event<> MercHired;
    engine::Event<MercStateStru&> MercChanged;

private:
    static Table MakeDefault();
    void onDaysIncrease(float days);
    void unsubscribe();

    engine::ServiceRef<::Days> days_;

    Table state_;
    /// The mercenary whose run-out contract waits for its ending (not saved).
    NpcId contractEndingWith = NpcId::None;
};

}  // namespace Merc
