// The main-stat card: the bar and title inside a rank, a first refresh that never plays, the
// rank-up sequence's timing up to the skill popup and its end after the popup, the skill points
// of several ranks crossed at once, the top rank and its trophy, and a card destroyed mid-way.

#include "HeroMenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/SkillState.h"
#include "ui/StatsMainView.h"
#include "library/GameStats.h"
#include "state/Trophy.h"
#include "ui/Bar.h"
#include "ui/Popup.h"
#include "ui/UISettings.h"

namespace heromenutest {
namespace {

class Card : public HeroMenuTest {
protected:
    StatsMainView* card = nullptr;
    int started = 0, ended = 0;

    void SetUp() override {
        card = Make<StatsMainView>("UI/HeroMenu/StatsCard", CanvasRoot());
        ASSERT_NE(card, nullptr);
        card->SetStats(MainStats::Melee);
        card->RankUpStarted.Add([this] { ++started; });
        card->RankUpEnded.Add([this] { ++ended; });
        Step();
    }
    /// Sets the stat and asks the card for a rank-up check.
    void Raise(float value) {
        SetStat(MainStats::Melee, value);
        card->UpdateValue();
        card->UpdateRank(true, true);
    }
    int SkillPoints() { return C().Resolve<SkillState*>()->SkillPoints(); }
};

TEST_F(Card, BarAndTitleInsideARankAndAtTheTop) {
    struct Row { float value; int rank; float curr, max; const char* title; };
    for (Row r : {Row{0, 0, 0, 350, "Rank Wood"}, Row{500, 1, 150, 2650, "Rank Bronze"},
                  Row{60000, 5, 0, 20000, "Rank Legend"}}) {
        SetStat(MainStats::Melee, r.value);
        card->UpdateValue();
        card->UpdateRank(false, true);
        EXPECT_EQ(card->PreviousRank(), r.rank) << r.value;
        EXPECT_FLOAT_EQ(card->RankBar()->Curr(), r.curr) << r.value;
        EXPECT_FLOAT_EQ(card->RankBar()->Max(), r.max) << r.value;
        EXPECT_EQ(card->RankTitle()->GetText(), r.title);
    }
    EXPECT_EQ(card->StatsValueText()->GetText(), "60000");
    card->liteCard = true;
    card->UpdateRank(false, true);
    EXPECT_EQ(card->RankTitle()->GetText(), "Legend") << "a lite card drops the word";
    EXPECT_EQ(started, 0);
}

TEST_F(Card, AFirstCheckOnlyRecordsTheRank) {
    Raise(3500);
    EXPECT_EQ(card->PreviousRank(), 2);
    EXPECT_FALSE(StatsMainView::RankingUp());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(SkillPoints(), 0);
}

TEST_F(Card, RankOneShakesExplodesShowsTheMessageThenWaitsForTheSkillPopup) {
    Raise(100);
    Raise(400);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(StatsMainView::RankingUp());
    EXPECT_FALSE(RUzevivur::UI::UISettings::UIClear()) << "the gate holds the interface";
    EXPECT_EQ(SkillPoints(), 1);
    EXPECT_TRUE(card->CardFill1()->Owner().ActiveSelf()) << "the glow shows while it loads";
    EXPECT_FLOAT_EQ(card->RankBar()->Curr(), 0.999f);
    Seconds(1.9f);
    EXPECT_EQ(card->RankTitle()->GetText(), "Rank Wood") << "the new rank shows only when it explodes";
    Seconds(0.2f);
    EXPECT_EQ(card->RankTitle()->GetText(), "Rank Bronze");
    Seconds(0.8f);
    EXPECT_TRUE(card->DifficultyUpMsg()->Owner().ActiveSelf()) << "ranks 1 to 3 raise the challenge";
    EXPECT_FALSE(RUzevivur::UI::Popup::Running());
    Seconds(0.9f);
    EXPECT_TRUE(RUzevivur::UI::Popup::Running()) << "about 3.8 s to the popup of the rank's skill";
    EXPECT_FALSE(card->CardFill1()->Owner().ActiveSelf());
    EXPECT_EQ(ended, 0) << "the end waits for the popup";
    CloseByClick();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(StatsMainView::RankingUp());
}

TEST_F(Card, SeveralRanksAtOnceAndTheTopRanks) {
    Raise(0);
    Raise(12000);  // rank 0 to 3: one sequence, a point for each crossed rank
    EXPECT_EQ(started, 1);
    EXPECT_EQ(SkillPoints(), 3);
    Seconds(4);
    EXPECT_EQ(ended, 1) << "rank 3 of Melee opens no popup: the end follows the skill step";
    EXPECT_EQ(card->RankTitle()->GetText(), "Rank Gold");

    Raise(25000);  // rank 4: no message, the skill step 0.8 s after the explosion
    EXPECT_EQ(SkillPoints(), 4);
    Seconds(2.7f);
    EXPECT_EQ(ended, 1);
    Seconds(0.15f);
    EXPECT_EQ(ended, 2) << "about 2.8 s for rank 4: no difficulty message";

    // The fifth stat at the top rank unlocks the trophy; rank 5 gives no point.
    for (MainStats s : {MainStats::Range, MainStats::Magic, MainStats::Defense, MainStats::Agility}) SetStat(s, 60000);
    EXPECT_FALSE(Trophy::IsUnlocked(TrophyId::TrainingMaster));
    Raise(60000);
    EXPECT_EQ(SkillPoints(), 4);
    EXPECT_TRUE(Trophy::IsUnlocked(TrophyId::TrainingMaster));
    Seconds(3);
    EXPECT_EQ(ended, 3);
}

TEST_F(Card, DestroyedMidSequenceLeavesTheGateOpen) {
    Raise(100);
    Raise(400);
    Seconds(1);
    ASSERT_TRUE(StatsMainView::RankingUp());
    W().Destroy(&card->Owner());
    Step();
    EXPECT_FALSE(StatsMainView::RankingUp());
    Seconds(4);  // nothing of the sequence runs on
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(RUzevivur::UI::Popup::Running());
}

}  // namespace
}  // namespace heromenutest
