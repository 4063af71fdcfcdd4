// The town characters' dialog queues and the rules that fill them.
#include <gtest/gtest.h>

#include "state/GameStatsDefault.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "state/HeroState.h"
#include "library/GameStats.h"
#include "state/StageDataStru.h"
#include "state/DialogState.h"

using engine::OrderedMap;
using RUzevivur::GameStats;
using Queue = OrderedMap<std::string, std::string>;

namespace {

// Runs the rules of the town's dialog queues against default game statistics. CheckNewInTown,
// CheckNewAfterCombat and CheckNewAfterRankup decide which ids to queue, AddLine stores them and
// SayLine takes them out again from the front. Queue entries are keyed by character and position,
// as in "Barman0", while the said list joins character and id, as in "BarmanChapter1". The
// statistics are static and shared, so the fixture sets them for each test and clears them
// afterwards.
class Queues : public ::testing::Test {
protected:
    Queues() {
        GameStats::SetState(GameStatsDefault::Default());
        state.LineAdded.Add([this] { ++added; });
    }
    // The body runs before the members go, so the statistics are cleared while state and h still
    // exist.
    ~Queues() override { GameStats::ClearState(); }

    /// The queued ids of one character, in order.
    std::vector<std::string> Of(NpcTownId npc) {
        std::vector<std::string> out;
        // The loop has no upper bound and ends at the first missing position, so it relies on
        // positions running from 0 without a gap.
        for (int i = 0;; ++i) {
            // Name and position are joined without a separator: Merchant1 at position 0 is
            // "Merchant10".
            const std::string* id = state.Queued().Find(engine::Str(npc) + std::to_string(i));
            if (!id) return out;
            out.push_back(*id);
        }
    }

    // Declared before state, so it is built first and destroyed last.
    engine::testing::Harness h;
    DialogState state;
    int added = 0;
};

using Ids = std::vector<std::string>;

TEST_F(Queues, AddSayAndTheGivenQuest) {
    state.AddLine(NpcTownId::Barman, "Chapter1");
    // The repeat is dropped: one entry in the queue, one in the said list and one LineAdded event.
    state.AddLine(NpcTownId::Barman, "Chapter1");
    EXPECT_EQ(state.Queued(), (Queue{{"Barman0", "Chapter1"}}));
    // A line enters the said list when it is queued, not when it is spoken; SayLine has not run
    // yet.
    EXPECT_EQ(state.Said(), Ids{"BarmanChapter1"});
    EXPECT_EQ(added, 1);

    // Written straight into the queue, past AddLine, so neither the said list nor the event
    // counter changes.
    state.Queued() = {{"Barman0", "Chapter2"}, {"Barman1", "Chat1"}};
    EXPECT_EQ(state.SayLine(NpcTownId::Barman), "Chapter2");
    // Saying a line moves the rest down: "Barman1" becomes "Barman0", which keeps the positions
    // free of gaps.
    EXPECT_EQ(state.Queued(), (Queue{{"Barman0", "Chat1"}}));
    EXPECT_EQ(state.SayLine(NpcTownId::Barman), "Chat1");
    EXPECT_EQ(state.SayLine(NpcTownId::Barman), "");
    EXPECT_FALSE(state.HasAnyLineToSay(NpcTownId::Barman));

    // Not yet queued, waiting, said.
    state.Said().clear();
    EXPECT_FALSE(state.HasGivenQuest(2));
    state.AddLine(NpcTownId::Barman, "Chapter2");
    // The same id for another character. It is still waiting when the barman's quest counts as
    // given, so only the barman's own queue matters.
    state.AddLine(NpcTownId::Trainer, "Chapter2");
    EXPECT_FALSE(state.HasGivenQuest(2));
    EXPECT_TRUE(state.HasThisLineToSay(NpcTownId::Barman, "Chapter2"));
    state.SayLine(NpcTownId::Barman);
    EXPECT_TRUE(state.HasGivenQuest(2));
    EXPECT_TRUE(state.HasAnyLineToSay(NpcTownId::Trainer));

    // A line once said is never queued again, until the developer shortcut forgets it.
    state.AddLine(NpcTownId::Barman, "Chapter2");
    EXPECT_FALSE(state.HasAnyLineToSay(NpcTownId::Barman));
    state.DebugResetSaidFor(NpcTownId::Barman);
    // Only the barman's entries are forgotten. The trainer's stays, although that line is still
    // waiting to be said.
    EXPECT_EQ(state.Said(), Ids{"TrainerChapter2"});
    state.AddLine(NpcTownId::Barman, "Chapter2");
    EXPECT_TRUE(state.HasAnyLineToSay(NpcTownId::Barman));
}

TEST_F(Queues, TownStartsReleaseOneChatPerCharacter) {
    state.CheckNewInTown(45, 0);
    EXPECT_EQ(Of(NpcTownId::Barman), Ids{"Chapter1"});
    for (NpcTownId npc : {NpcTownId::Blacksmith, NpcTownId::Historian, NpcTownId::Merchant1, NpcTownId::Merchant2,
                          NpcTownId::Trainer})
        EXPECT_EQ(Of(npc), Ids{"Chat1"}) << engine::Str(npc);
    EXPECT_TRUE(Of(NpcTownId::Sailor).empty());
    // The same arguments again: a further call releases the next chat even though the first has
    // not been said.
    state.CheckNewInTown(45, 0);
    for (NpcTownId npc : {NpcTownId::Blacksmith, NpcTownId::Historian, NpcTownId::Merchant1, NpcTownId::Merchant2,
                          NpcTownId::Trainer})
        EXPECT_EQ(Of(npc), (Ids{"Chat1", "Chat2"})) << engine::Str(npc);
    state.CheckNewInTown(45, 0);
    EXPECT_EQ(Of(NpcTownId::Blacksmith), (Ids{"Chat1", "Chat2", "Chat3"}));
    EXPECT_EQ(Of(NpcTownId::Historian), (Ids{"Chat1", "Chat2", "Chat3"}));
    // The merchants stop after their second chat, while the blacksmith and the historian go on to
    // a third.
    EXPECT_EQ(Of(NpcTownId::Merchant1), (Ids{"Chat1", "Chat2"}));
    EXPECT_EQ(Of(NpcTownId::Barman), Ids{"Chapter1"});
    EXPECT_TRUE(Of(NpcTownId::Sailor).empty());

    // Below the unlock steps of the tavern, the museum and the market.
    DialogState early;
    // A fresh state, because the fixture's queue is already filled.
    early.CheckNewInTown(0, 0);
    EXPECT_TRUE(early.Queued().empty());
    early.CheckNewInTown(2, 0.99f);
    EXPECT_EQ(early.Queued(), (Queue{{"Barman0", "Chapter1"}, {"Blacksmith0", "Chat1"}}));
    // The blacksmith gets no second chat here, so another call is not enough by itself at this low
    // step. "Merchant10" and "Merchant20" are position 0 of Merchant1 and Merchant2.
    early.CheckNewInTown(4, 0.99f);
    EXPECT_EQ(early.Queued(), (Queue{{"Barman0", "Chapter1"}, {"Blacksmith0", "Chat1"}, {"Merchant10", "Chat1"},
                                     {"Merchant20", "Chat1"}}))
        << "the market opens after the third fight";
    early.CheckNewInTown(5, 1);
    // The four entries from before plus the historian's two; 0.99 above was still short of
    // "Complete".
    EXPECT_EQ(early.Queued().Count(), 6u);
    EXPECT_TRUE(early.HasThisLineToSay(NpcTownId::Historian, "Complete"));
    EXPECT_TRUE(early.HasThisLineToSay(NpcTownId::Historian, "Chat1"));
}

TEST_F(Queues, KillRemarksOnlyAtTheFirstKill) {
    struct Case {
        // Names both the statistic to set and the id of the remark expected from it.
        const char* stat;
        float kills;
        NpcTownId npc;
        bool queued;
    } cases[] = {
        {"MoleMamaKilled", 1, NpcTownId::Blacksmith, true},   {"MoleMamaKilled", 2, NpcTownId::Blacksmith, false},
        {"VizeScarletSwordKilled", 1, NpcTownId::Trainer, true}, {"TrainerKilled", 1, NpcTownId::Trainer, true},
        {"TrainerKilled", 0, NpcTownId::Trainer, false},
    };
    for (const auto& c : cases) {
        // Back to the defaults, so that the kills of one case do not reach the next.
        GameStats::SetState(GameStatsDefault::Default());
        GameStats::Set(c.stat, c.kills);
        // A new state has said nothing, so a missing remark at 2 kills comes from the count and
        // not from an earlier queueing.
        DialogState s;
        // Step 0 releases no chats, which leaves the kill remarks as the only thing under test.
        s.CheckNewInTown(0, 0);
        EXPECT_EQ(s.HasThisLineToSay(c.npc, c.stat), c.queued) << c.stat << " " << c.kills;
    }
}

TEST_F(Queues, FirstVictoriesAndRankUps) {
    auto stage = [](int num, int chapter, bool storyBoss, NpcId lead) {
        return Map::StageDataStru("Chapter" + std::to_string(chapter), storyBoss, false, true, 0, "",
                                  Map::EnvironmentId::Plain, SetId::Basic, EquipmentLoot::None, 0, false,
                                  "Combat" + std::to_string(num), storyBoss,
                                  ScenesId::None, {Map::CombatWave({std::string(engine::Str(lead))})});
    };
    // A chapter's boss normally brings the barman's next chapter: combat 13 in chapter 1 gives
    // "Chapter2", combat 72 in chapter 5 gives "Chapter6". The exceptions are listed too:
    // VizeBoneStaff brings only the trainer's remark, and Zaze a chat in chapter 6 and nothing in
    // chapter 7.
    struct Case {
        Map::StageDataStru stage;
        // The whole queue is compared, so an extra line fails the case as well.
        Queue queued;
    } cases[] = {
        {stage(0, 1, false, NpcId::MoleBrown), {{"Barman0", "Chapter1"}}},
        {stage(5, 1, false, NpcId::MoleMama), {}},
        {stage(13, 1, true, NpcId::GoblinBoss), {{"Barman0", "Chapter2"}}},
        {stage(20, 2, true, NpcId::VizeBoneStaff), {{"Trainer0", "HunterTrioKilled"}}},
        {stage(72, 5, true, NpcId::VizeMarisse), {{"Barman0", "Chapter6"}}},
        {stage(86, 6, true, NpcId::Zaze), {{"Barman0", "Chat1"}}},
        {stage(90, 7, true, NpcId::Zaze), {}},
    };
    for (auto& c : cases) {
        DialogState s;
        s.CheckNewAfterCombat(c.stage);
        EXPECT_EQ(s.Queued(), c.queued) << c.stage.Id();
    }

    // Rank-ups: the first one, the first stat at the top rank, then all five.
    HeroState hero;
    hero.Stats() = HeroState::DefaultStats();
    // CheckNewAfterRankup takes no hero, so this one is bound before the first call. It is bound
    // by address and must outlive the calls below.
    engine::ProjectContext::Get().Container().Bind<HeroState>().FromInstance(&hero).AsSingle();
    state.CheckNewAfterRankup();
    EXPECT_EQ(Of(NpcTownId::Trainer), Ids{"RankUpFirst"});
    // One stat at the top is enough for "RankVizeMaster"; "RankUpFirst" is not queued again.
    hero.Stats().At("Melee") = 50000;
    state.CheckNewAfterRankup();
    EXPECT_EQ(Of(NpcTownId::Trainer), (Ids{"RankUpFirst", "RankVizeMaster"}));
    // Melee is already there, so these four complete the five.
    for (const char* stat : {"Range", "Magic", "Defense", "Agility"}) hero.Stats().At(stat) = 50000;
    state.CheckNewAfterRankup();
    EXPECT_EQ(Of(NpcTownId::Trainer), (Ids{"RankUpFirst", "RankVizeMaster", "RankVizeMasterAll"}));
}

}  // namespace
