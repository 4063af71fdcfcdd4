// The endless popup's view: the next stage and the shells of a new game, the shell that pops back
// from a won fight, the rank-ups after every fifth stage with their rewards, and the play button.

#include <gtest/gtest.h>

#include <algorithm>

#include "EndlessBindings.h"
#include "GameFixture.h"
#include "engine/loc/Localization.h"
#include "presentation/Icons.h"
#include "services/SteamAPI.h"
#include "state/EndlessState.h"
#include "state/SkillData.h"
#include "state/SkillState.h"
#include "ui/EndlessView.h"
#include "ui/PopupEndless.h"

namespace gametest {
namespace {

/// The stage line of the popup: the stage word and the number.
std::string StageText(int n) {
    return engine::Localization::Get("Interface/PopUp/Endless/Stage") + " " + std::to_string(n);
}

using namespace RUzevivur::UI;

class EndlessViewTest : public GameTest {
protected:
    EndlessViewTest() {
        BindShared();
        BindEndlessView(C());
        state = C().Resolve<EndlessState*>();
        skills = C().Resolve<SkillState*>();
        popup = Single<PopupEndless>();
    }

    /// Opens the popup as the town does, with `won` stages won and `shown` last shown.
    EndlessView& Open(int won, int shown) {
        state->SetStageIndex(won);
        state->SetStageIndexNew(shown);
        popup->Pop();
        Step();
        EndlessView* view = popup->Owner().GetComponentInChildren<EndlessView>(true);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "<none>"; }
    static engine::Image& ImageOf(ShellView& s) { return *s.Image(); }
    static bool Filled(ShellView& s) { return ImageOf(s).GetColor() == engine::Color::White(); }

    EndlessState* state = nullptr;
    SkillState* skills = nullptr;
    PopupEndless* popup = nullptr;
};

TEST_F(EndlessViewTest, ANewGameShowsStageOneFiveEmptyShellsOfTheFirstRankAndNoBadge) {
    EndlessView& view = Open(0, 0);
    EXPECT_EQ(Text(view.stage), StageText(1));
    EXPECT_EQ(Text(view.xpCoefValue), "x2");  // one more than the multiplier, as the home shows it
    ASSERT_EQ(view.Shells().size(), 5u);
    for (size_t i = 0; i < view.Shells().size(); ++i) {
        ShellView& s = *view.Shells()[i].Get();
        EXPECT_EQ(ImageOf(s).GetColor(), s.ColorOff);
        EXPECT_EQ(ImageOf(s).GetSprite(), Icons::Get(1, ShellType::A));
        // A row 55 apart about the model's place.
        EXPECT_NEAR(s.Rect()->AnchoredPosition().x, (static_cast<float>(i) - 2) * EndlessView::ShellInterval,
                    0.01f);
    }
    EXPECT_FALSE(view.shellViewRankA->Image()->Enabled());
    EXPECT_FALSE(view.shellViewRankB->Image()->Enabled());
    EXPECT_EQ(view.shellModel.Get(), nullptr);  // the template slot is gone
    EXPECT_EQ(state->StageIndexNew(), 0);
}

TEST_F(EndlessViewTest, AWinPopsItsShellOnlyAndTheNextOpeningDrawsTheRow) {
    EndlessView& view = Open(3, 1);  // two wins since the last look: one shell pops
    EXPECT_EQ(Text(view.stage), StageText(4));
    EXPECT_FALSE(EndlessView::RankingUp());
    EXPECT_TRUE(Filled(*view.Shells()[1]));
    EXPECT_FALSE(Filled(*view.Shells()[2]));
    EXPECT_EQ(state->StageIndexNew(), 3);
    Seconds(1.2f);
    EXPECT_NEAR(view.Shells()[1]->GetTransform().LocalScale().x, 1.f, 1e-3f);  // popped and back
    popup->Owner().SetActive(false);
    popup->Pop();
    Step();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Filled(*view.Shells()[i]), i < 3) << i;
}

TEST_F(EndlessViewTest, EachFifthWinRanksItsTypeUpWithItsReward) {
    struct Case {
        int won;
        ShellType type;
        int skillPointsGained;
        const char* multiplierAfter;
        const char* bonusTerm;
    } const cases[] = {
        {5, ShellType::A, 0, "x2.2", "Interface/PopUp/Endless/XpGain"},       // 2 + 0.25, half to even
        {10, ShellType::B, 1, "x2.2", "Interface/PopUp/Endless/SkillPoint"},  // the point comes once
        {15, ShellType::A, 0, "x2.5", "Interface/PopUp/Endless/XpGain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        const int points = skills->SkillPoints();
        EndlessView& view = Open(c.won, c.won - 1);
        ShellView& badge = *(c.type == ShellType::A ? view.shellViewRankA : view.shellViewRankB).Get();
        EXPECT_TRUE(EndlessView::RankingUp());
        EXPECT_TRUE(popup->confirm->Interactable() && !popup->confirm->Interactable()());
        Seconds(1.5f);  // the badge pops at 1.2 s
        EXPECT_TRUE(badge.Image()->Enabled());
        EXPECT_EQ(badge.Image()->GetSprite(), Icons::Get(state->GetRank(c.type, true), c.type));
        Seconds(1.3f);  // the banner from 2.3 s
        EXPECT_EQ(view.bonus->GetComponent<engine::Localize>()->Term(), c.bonusTerm);
        EXPECT_GT(view.bonus->Alpha(), 0.5f);
        Seconds(2.f);  // the row redrawn at 4.4 s
        EXPECT_FALSE(EndlessView::RankingUp());
        EXPECT_EQ(skills->SkillPoints() - points, c.skillPointsGained);
        EXPECT_EQ(Text(view.xpCoefValue), c.multiplierAfter);
        // The row now shows the shells the next cycle earns, all empty.
        const ShellType next = state->ShellType();
        for (const auto& s : view.Shells()) {
            EXPECT_FALSE(Filled(*s));
            EXPECT_EQ(s->Image()->GetSprite(),
                      Icons::Get(std::clamp(state->GetRank(next, true) + 1, 1, 6), next));
        }
        popup->Owner().SetActive(false);
    }
}

TEST_F(EndlessViewTest, WithEverySkillPointOwnedTheBannerIsSkippedAndNoPointGoesBeyondTheCap) {
    skills->SetSkillPoints(SkillData::TotalNbPoints());
    EndlessView& view = Open(20, 19);
    Seconds(5.f);
    EXPECT_EQ(skills->TotalPointsOwned(), SkillData::TotalNbPoints());
    EXPECT_FLOAT_EQ(view.bonus->Alpha(), 0);
    EXPECT_FALSE(EndlessView::RankingUp());
}

TEST_F(EndlessViewTest, PastRankSixTheBadgeStaysOnItsLastShellAndDoesNotPop) {
    EndlessView& view = Open(65, 64);  // the seventh rank of A
    Seconds(1.3f);
    EXPECT_NEAR(view.shellViewRankA->GetTransform().LocalScale().x, 1.f, 1e-3f);  // no pop
    Seconds(4.f);
    EXPECT_EQ(view.shellViewRankA->Image()->GetSprite(), Icons::Get(6, ShellType::A));
    EXPECT_EQ(view.shellViewRankB->Image()->GetSprite(), Icons::Get(6, ShellType::B));
}

TEST_F(EndlessViewTest, FightStartsTheCombatSceneAndClosesThePopup) {
    Open(0, 0);
    Seconds(0.5f);
    ClickOn(*popup->confirm->GetComponent<engine::RectTransform>());
    ASSERT_FALSE(navigator.calls.empty());
    EXPECT_EQ(navigator.calls.back().scene, ScenesId::Combat);
    EXPECT_TRUE(navigator.calls.back().transition);
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(EndlessViewTest, EachOpeningHandsTheFarthestStageToTheStorefront) {
    Open(39, 39);
    EXPECT_EQ(SteamAPI::Decided(), (std::set<AchievementId>{AchievementId::Endless1}));
    popup->Owner().SetActive(false);
    Open(40, 40);
    EXPECT_EQ(SteamAPI::Decided(), (std::set<AchievementId>{AchievementId::Endless1, AchievementId::Endless2}));
}

}  // namespace
}  // namespace gametest
