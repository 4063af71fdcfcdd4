/*
 * Runs the mercenaries' contracts as plain counters in one table of records. Hire sets the fights
 * left, CountCombat takes one off after a fight, and the mercenary whose count reaches zero is
 * noted in contractEndingWith. CheckContractEnding later turns that note into a finished contract
 * and a rest, which the calendar's day event then runs down. The relation levels, friend count and
 * price total are worked out from the finished contracts on each call, so nothing derived has to
 * be kept in step. The table and the pending note are saved as two separate entries.
 */
#include "state/MercState.h"

#include <algorithm>

#include "state/Days.h"
#include "state/MercData.h"
#include "state/StorefrontHook.h"
#include "state/Trophy.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Merc {

// The keys are the enum names that Get and Hired look up with, so records built any other way
// would not be found.
MercState::Table MercState::MakeDefault() {
    Table table;
    for (NpcId id : List) table.Set(engine::Str(id), MercStateStru());
    return table;
}

// DefaultState is declared before state_ and so is built first, which is what lets state_ start as
// a copy of it.
MercState::MercState() : DefaultState(MakeDefault()), state_(DefaultState) {}

MercState::~MercState() { unsubscribe(); }

// Drops any earlier subscription first; otherwise a second call would make each passing day count
// twice against the rest.
void MercState::Init(::Days& days) {
    unsubscribe();
    days_ = &days;
    days.OnIncrease.Add(this, &MercState::onDaysIncrease);
}

void MercState::unsubscribe() {
    // The calendar may go first at the end of a run: only a living one is touched.
    if (::Days* d = days_.Get()) d->OnIncrease.Remove(this, &MercState::onDaysIncrease);
    days_ = nullptr;
}

void MercState::onDaysIncrease(float days) {
    for (auto& [id, merc] : state_) {
        // The floor of 0 absorbs a step longer than the rest left: 0.5 days left and 1 day passed
        // gives 0, not -0.5. Listeners are told even when the rest was already 0.
        merc.restCnt = std::max(0.f, merc.restCnt - days);
        MercChanged.Invoke(merc);
    }
}

// A contract that has run out has a count of 0, so its mercenary no longer counts as hired here
// even while its ending is still pending.
NpcId MercState::Hired() const {
    for (NpcId id : List)
        if (const MercStateStru* m = state_.Find(engine::Str(id)); m && m->contractCnt > 0) return id;
    return NpcId::None;
}

std::vector<NpcId> MercState::MercsUnlocked() const {
    std::vector<NpcId> out;
    for (NpcId id : List)
        if (const MercStateStru* m = state_.Find(engine::Str(id)); m && m->unlocked) out.push_back(id);
    return out;
}

int MercState::NbUnlocked() const { return static_cast<int>(MercsUnlocked().size()); }

// Starts from the lowest level, so an empty table also gives 1. Locked mercenaries are compared
// too.
int MercState::BestRelationship() const {
    int best = 1;
    for (const auto& [id, merc] : state_) best = std::max(best, MercData::RelationLevel(merc.nbContractDone));
    return best;
}

// The threshold of 9 finished contracts is the one at which RelationLevel gives 5, so the two must
// change together. An id without a record is not maxed.
bool MercState::IsMaxed(NpcId id) const {
    const MercStateStru* m = state_.Find(engine::Str(id));
    return m && m->nbContractDone > MercData::TotalMercHireDialog;
}

int MercState::NbFriend() const {
    int n = 0;
    for (NpcId id : List) n += IsMaxed(id) ? 1 : 0;
    return n;
}

// With 12, 9 and 4 finished contracts the sum of 25 is cut to 20.
int MercState::TotalContractDoneLimited() const {
    int total = 0;
    for (const auto& [id, merc] : state_) total += merc.NbContractDone();
    return std::min(total, MercData::TotalContractMaxVirtual);
}

// Locked mercenaries add to the total but not to the current part. With three records and only one
// unlocked, at 4 finished contracts, 3 is added to current and 15 to total.
RUzevivur::Completion MercState::TotalCompletionRelationship() const {
    RUzevivur::Completion c;
    for (const auto& [id, merc] : state_) {
        if (merc.unlocked) c.current += static_cast<float>(MercData::RelationLevel(merc.nbContractDone));
        c.total += MercData::RelationLevelMax;
    }
    return c;
}

// The id must have a record in the table. The count is set, not added to, so hiring again in
// mid-contract brings it back to 2. It is set before MercHired is raised, so listeners already see
// this mercenary's new count.
void MercState::Hire(NpcId id, int /*value*/) {
    MercStateStru& merc = Get(id);
    merc.contractCnt = MercData::ContractDuration;
    MercHired.Invoke();
    MercChanged.Invoke(merc);
}

void MercState::CountCombat() {
    const NpcId id = Hired();
    if (id == NpcId::None) return;
    MercStateStru& merc = Get(id);
    // A fresh contract goes from 2 to 1 after the first fight and to 0 after the second, which
    // leaves the note for CheckContractEnding.
    if (--merc.contractCnt <= 0) contractEndingWith = id;
    MercChanged.Invoke(merc);
}

NpcId MercState::CheckContractEnding() {
    if (contractEndingWith == NpcId::None) return NpcId::None;
    const NpcId id = contractEndingWith;
    // Cleared before any event is raised, so a listener that calls back in gets None and the
    // contract is counted once.
    contractEndingWith = NpcId::None;
    MercStateStru& merc = Get(id);
    merc.contractCnt = 0;
    merc.nbContractDone += 1;
    merc.restCnt = MercData::RestDuration;
    MercChanged.Invoke(merc);
    // Comes after the increment, so the ninth finished contract already counts as a friend in this
    // submission.
    Trophy::SubmitFriend(NbFriend());
    StorefrontHook::SubmitStat(StorefrontStat::BestRelationship);
    return id;
}

// Closes running contracts on the spot: no rest is given, no ending is noted and no trophy is
// submitted.
void MercState::DebugIncreaseContractDone() {
    for (auto& [id, merc] : state_) {
        if (merc.contractCnt <= 0) continue;
        merc.contractCnt = 0;
        merc.nbContractDone += 1;
        MercChanged.Invoke(merc);
    }
}

// A soft reset keeps the unlocks and finished contracts. Neither kind raises MercChanged.
void MercState::DebugReset(bool hardReset) {
    for (auto& [id, merc] : state_) {
        merc.contractCnt = 0;
        merc.restCnt = 0;
        if (hardReset) {
            merc.unlocked = false;
            merc.nbContractDone = 0;
        }
    }
}

void MercState::DebugUnlock() {
    for (auto& [id, merc] : state_) {
        merc.unlocked = true;
        merc.restCnt = 0;
    }
}

}  // namespace Merc

void Merc::MercState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    // The callbacks capture this object, so it must outlive their use by the section. A record
    // passes only if its rest is a valid count and neither counter is negative.
    section.Add(SaveEntry<Table>(SaveId::mercState, [this]() -> const Table& { return State(); },
                                 [this] { return DefaultState; }, [this](Table&& v) { SetState(std::move(v)); }))
        .ValuesWhere([](auto&, const MercStateStru& m) {
            return System::SaveChecker::Count(m.restCnt) && m.contractCnt >= 0 && m.nbContractDone >= 0;
        });
    // Saved apart from the table because a count of 0 alone can't tell a contract awaiting its
    // ending from no contract at all.
    section.Add(SaveEntry<NpcId>(SaveId::mercContractEnding, [this] { return ContractEndingWith(); },
                                 [] { return NpcId::None; }, [this](NpcId v) { SetContractEndingWith(v); }))
        .Checked([](const System::SaveChecker& c, const char* key, NpcId& id) {
            // None is a normal value. Any other id outside List is replaced, because
            // CheckContractEnding would use it to look up a record.
            if (id == NpcId::None || std::find(List.begin(), List.end(), id) != List.end()) return;
            c.Warn(key, "the number " + std::to_string(static_cast<int>(id)) + " names no mercenary");
            id = NpcId::None;
        });
}
