// The mercenaries' contract cycle: hire, two fights, the ending at the next start with its
// dialog, rest by the calendar, relation levels and the caps.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/di/Contexts.h"
#include "state/Days.h"
#include "scenes/Dialog.h"
#include "scenes/MercHelper.h"
#include "state/MercState.h"

namespace gametest {
namespace {

using Merc::MercHelper;
using Merc::MercState;

TEST(MercRelation, LevelsByFinishedContracts) {
    // The index is the number of finished contracts. Level 2 starts at 2, level 3 at 4, level 4 at
    // 7 and level 5 at 9; the tenth and eleventh contracts add no further level.
    const int expected[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5};
    for (int n = 0; n < 12; ++n) EXPECT_EQ(MercHelper::RelationLevel(n), expected[n]) << n;
}

TEST(MercStateTable, AFreshTableAndTheCaps) {
    MercState m;
    EXPECT_EQ(m.State().size(), 3u);
    EXPECT_EQ(m.Hired(), NpcId::None);
    EXPECT_EQ(m.BestRelationship(), 1);
    EXPECT_EQ(m.NbFriend(), 0);
    EXPECT_EQ(m.NbUnlocked(), 0);
    EXPECT_EQ(m.TotalCompletionRelationship().current, 0);
    // The total is three mercenaries times the top level 5. A fresh mercenary is already at level
    // 1, yet the current sum is 0 because none of them is unlocked.
    EXPECT_EQ(m.TotalCompletionRelationship().total, 15);

    m.Get(NpcId::VizeMerc1).nbContractDone = 9;
    m.Get(NpcId::VizeMerc2).nbContractDone = 9;
    m.Get(NpcId::VizeMerc3).nbContractDone = 4;
    m.Get(NpcId::VizeMerc3).unlocked = true;
    // The plain sum would be 9 + 9 + 4 = 22. The expected 20 fits a limit of eight per mercenary:
    // 8 + 8 + 4.
    EXPECT_EQ(m.TotalContractDoneLimited(), 20);
    EXPECT_EQ(m.NbFriend(), 2);
    EXPECT_EQ(m.BestRelationship(), 5);
    EXPECT_EQ(m.MercsUnlocked(), std::vector<NpcId>{NpcId::VizeMerc3});
    // Four finished contracts give level 3, so the third mercenary alone supplies the 3.
    EXPECT_EQ(m.TotalCompletionRelationship().current, 3);  // only the unlocked one counts
}

TEST(MercStateTable, RestRunsDownWithTheDaysAndNeverBelowZero) {
    Days days;
    MercState m;
    m.Init(days);
    m.Init(days);  // subscribed once
    m.Get(NpcId::VizeMerc1).restCnt = 2;
    int changed = 0;
    m.MercChanged.Add([&](Merc::MercStateStru&) { ++changed; });
    // The three days outrun a rest of two, so the counter has to stop at 0 instead of reaching -1.
    // The event count also checks the repeated Init, since a handler subscribed twice would run
    // twice.
    days.Increase(3);
    EXPECT_EQ(m.Get(NpcId::VizeMerc1).restCnt, 0);
    EXPECT_EQ(changed, 3);
    // The calendar may go first at the end of a run.
    auto late = std::make_unique<Days>();
    {
        // This state dies before its calendar, so its destructor has to unsubscribe; otherwise the
        // Increase below would call into a dead object.
        MercState short_lived;
        short_lived.Init(*late);
    }
    late->Increase(1);
    MercState survivor;
    survivor.Init(*late);
    // The opposite order: the calendar goes while a subscriber lives, and the survivor's
    // destructor must then not reach back into it.
    late.reset();
}

class MercContracts : public GameTest {
protected:
    MercContracts() {
        InstallRoot();
        mercs = C().Resolve<MercState*>();
        box = Single<Dialog>();
    }
    /// A whole contract of `id`: hired, two fights, ended at a start; returns the dialog begun.
    std::string Contract(NpcId id) {
        // No days pass between two calls, so Hire has to accept a mercenary who is still resting
        // from the last contract.
        mercs->Hire(id);
        mercs->CountCombat();
        mercs->CountCombat();
        MercHelper::CheckMercEnd(*mercs, box);
        // The id is read before Close. An ending without a dialog leaves the box idle, and the
        // empty string reports that.
        const std::string begun = Dialog::Running() ? box->DialogId() : "";
        if (Dialog::Running()) box->Close();
        Seconds(0.5f);
        return begun;
    }
    MercState* mercs = nullptr;
    Dialog* box = nullptr;
};

TEST_F(MercContracts, TwoFightsThenTheEndingAtTheNextStart) {
    int hired = 0, changed = 0;
    mercs->MercHired.Add([&] { ++hired; });
    mercs->MercChanged.Add([&](Merc::MercStateStru&) { ++changed; });
    mercs->CountCombat();  // no one hired: nothing
    EXPECT_EQ(changed, 0);
    mercs->Hire(NpcId::VizeMerc1, 99);
    EXPECT_EQ(hired, 1);
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).contractCnt, 2);
    mercs->CountCombat();
    EXPECT_EQ(mercs->Hired(), NpcId::VizeMerc1);
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).contractCnt, 1);
    mercs->CountCombat();
    // The second fight frees the place at once, but the contract is counted, and the rest begun,
    // by CheckMercEnd.
    EXPECT_EQ(mercs->Hired(), NpcId::None);
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).nbContractDone, 0) << "not finished before the next start";
    EXPECT_EQ(MercHelper::CheckMercEnd(*mercs, box), NpcId::VizeMerc1);
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).nbContractDone, 1);
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).restCnt, 7);
    EXPECT_TRUE(Dialog::Running());
    EXPECT_EQ(box->DialogId(), "Hire1End");
    EXPECT_EQ(MercHelper::CheckMercEnd(*mercs, box), NpcId::None) << "ended once";
}

TEST_F(MercContracts, TheEighthEndHasItsDialogTheNinthNone) {
    // Starting at 7, the first contract makes 8 and the second 9, the count at which RelationLevel
    // reaches its top.
    mercs->Get(NpcId::VizeMerc3).nbContractDone = 7;
    EXPECT_EQ(Contract(NpcId::VizeMerc3), "Hire8End");
    EXPECT_EQ(Contract(NpcId::VizeMerc3), "");
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc3).nbContractDone, 9);
    EXPECT_TRUE(mercs->IsMaxed(NpcId::VizeMerc3));
}

}  // namespace
}  // namespace gametest
