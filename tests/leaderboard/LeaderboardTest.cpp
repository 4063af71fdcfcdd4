// The leaderboard overlay on the real scene: in this build no facade answers, so it opens on its
// loading mark with the tabs blocked and closes by back and out; a facade's answer (given here by
// the test) fills the rows.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "leaderboard/ButtonLeaderboard.h"
#include "leaderboard/Leaderboard.h"
#include "leaderboard/ScoreEntryList.h"
#include "library/BuildSettings.h"
#include "library/GameStats.h"
#include "services/GalaxyManager.h"
#include "ui/UIAnimation.h"

namespace gametest {
namespace {

// Opens and closes the overlay of the town scene and plays the store's part itself, by calling the
// list's callbacks or raising the GOG event. The board carries the chosen board, the filter and
// the title, while the list carries the rows, the loading mark, the error text and the block on
// switching tabs. Opening starts a wait; an answer ends it and either fills rows or shows the
// error. The store setting outlives a single overlay, so the tests that change it put Standalone
// back at their end.
class LeaderboardOverlay : public GameScene {
protected:
    LeaderboardOverlay() : GameScene(GameTestOptions{"", true}) {}
    void SetUp() override {
        // The instances are looked up only once the town is entered. If either is null, the fatal
        // assertion ends SetUp and the test body does not run.
        Enter("Town");
        board = Leaderboard::Instance();
        ASSERT_NE(board, nullptr);
        list = ScoreEntryList::Instance();
        ASSERT_NE(list, nullptr);
    }
    engine::SceneObject* Part(const std::string& path) { return board->Owner().FindChild(path); }
    // Gives null when the bar has no such button, but the panel and the bar themselves must exist,
    // as they are used without a check.
    RUzevivur::UI::ZBButton* Button(const std::string& bar, const std::string& name) {
        engine::SceneObject* panel = Part("Panel");
        engine::SceneObject* o = panel->FindChild(bar)->FindChild(name);
        return o ? o->GetComponent<RUzevivur::UI::ZBButton>() : nullptr;
    }
    std::string Title() { return Part("Panel")->FindChild("Title")->GetComponent<engine::Localize>()->Term(); }
    // Reads the part's own active flag and not that of its parents, so it also answers while the
    // whole overlay is closed.
    bool Shown(const std::string& name) { return Part("Panel")->FindChild("ScoreEntryList")->FindChild(name)->ActiveSelf(); }
    ScoreEntry* Row(int i) { return list->scoreEntries.at(i).Get(); }

    Leaderboard* board = nullptr;
    ScoreEntryList* list = nullptr;
};

TEST_F(LeaderboardOverlay, NoFacadeAnswersSoItWaitsWithTheTabsBlockedAndBackOrOutCloseIt) {
    EXPECT_FALSE(board->Owner().ActiveSelf());
    EXPECT_FALSE(Leaderboard::IsOpen());
    // Both ways of closing run on the same overlay, so the second round also shows that a reopened
    // board is back on its first tab, loading and blocked.
    for (const char* closer : {"Panel/ButtonBack", "ButtonOut"}) {
        board->Open();
        Seconds(0.4f);
        EXPECT_TRUE(Leaderboard::IsOpen());
        EXPECT_TRUE(board->Owner().ActiveSelf());
        EXPECT_EQ(board->BoardId(), "BestMeleeCombo");
        EXPECT_EQ(board->Filter(), LeaderboardFilter::Top);
        EXPECT_EQ(Title(), "HeroStats/Name/Melee");
        EXPECT_TRUE(Shown("Loading"));
        EXPECT_FALSE(Shown("ErrorMsg"));
        EXPECT_FALSE(list->CanSwitch());
        for (int i = 0; i < 9; ++i) EXPECT_FALSE(Row(i)->Owner().ActiveSelf());

        // A tab clicked while the list waits is ignored.
        RUzevivur::UI::ZBButton* range = Button("MainTab", "ButtonRange");
        ClickOn(*range->Owner().GetComponent<engine::RectTransform>());
        Step(2);
        EXPECT_EQ(board->BoardId(), "BestMeleeCombo");

        // The closer is a plain character pointer; the std::string makes this compare the text and
        // not two addresses.
        if (closer == std::string("ButtonOut")) {
            // Outside the panel: near the screen's corner.
            MoveTo({20, 20});
            Step();
            auto* out = Part("ButtonOut")->GetComponent<RUzevivur::UI::ZBButton>();
            // Raises the button's event directly once the pointer stands in the corner, whereas
            // the back button below is clicked through its rectangle.
            out->Clicked.Invoke(out);
        } else {
            ClickOn(*Part("Panel")->FindChild("ButtonBack")->GetComponent<engine::RectTransform>());
        }
        // The open flag must drop within two frames, but the object is checked only after a
        // further 0.4 s, so it may stay active while the panel closes.
        Step(2);
        EXPECT_FALSE(Leaderboard::IsOpen()) << closer;
        Seconds(0.4f);
        EXPECT_FALSE(board->Owner().ActiveSelf()) << closer;
    }
}

TEST_F(LeaderboardOverlay, TheSortBarStandsInARowAndGogHidesItsSecondButton) {
    // The shown buttons stand 150 apart and centred on 0: button i of n is at (i - (n - 1) / 2) *
    // 150. Three give -150, 0 and 150; two give (0 - 0.5) * 150 = -75 and 75.
    const std::pair<GameStore, std::vector<float>> cases[] = {{GameStore::Standalone, {-150, 0, 150}},
                                                              {GameStore::Gog, {-75, 75}}};
    for (const auto& [store, xs] : cases) {
        // Set before the board opens, because the row is expected to be right immediately after
        // Open.
        BuildSettings::SetGameStore(store);
        board->Open();
        // Collects active buttons only, so a hidden one shortens the list and a single comparison
        // covers both the number of buttons and their places.
        auto row = [&] {
            std::vector<float> got;
            for (const char* name : {"ButtonTop", "ButtonPlayer", "ButtonFriends"}) {
                RUzevivur::UI::ZBButton* b = Button("SortTab", name);
                if (b->Owner().ActiveSelf()) got.push_back(b->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().x);
            }
            return got;
        };
        EXPECT_EQ(row(), xs) << engine::Str(store);
        // The buttons' own effects put them back where the row placed them, not where the scene had them.
        Seconds(1);
        EXPECT_EQ(row(), xs) << engine::Str(store) << " a second later";
        RUzevivur::UI::ZBButton* first = Button("SortTab", "ButtonTop");
        // A full hover: a second on the button for its effect to play, then a second away from it
        // for the effect to return to the resting place.
        MoveTo(PixelOf(*first->Owner().GetComponent<engine::RectTransform>()));
        Seconds(1);
        MoveTo({1, 1});
        Seconds(1);
        EXPECT_EQ(row(), xs) << engine::Str(store) << " after a hover";
        board->Close();
        Seconds(0.4f);
    }
    BuildSettings::SetGameStore(GameStore::Standalone);
}

TEST_F(LeaderboardOverlay, AnswersFillTheRowsOrShowTheErrorAndOneWhileClosedOnlyUnblocks) {
    // An answer while closed.
    list->UpdateView("EndlessStage", LeaderboardFilter::Top);
    list->OnGogFailDownloadScore();
    EXPECT_TRUE(list->CanSwitch());
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(Shown("ErrorMsg"));

    board->Open();
    Step();
    SteamDownloadResult steam;
    steam.hasScores = true;
    // Only the second entry has its last flag set. That row alone must show the player background
    // and white score text; the others keep yellow.
    steam.scores = {{1, "Ana", "420", false}, {2, "Hero", "300", true}, {3, "Bo", "12", false}};
    list->onSteamDownloadedScores(steam);
    EXPECT_TRUE(list->CanSwitch());
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(Shown("ErrorMsg"));
    for (int i = 0; i < 3; ++i) {
        ScoreEntry* r = Row(i);
        EXPECT_TRUE(r->Owner().ActiveSelf());
        EXPECT_EQ(r->RankValue()->GetText(), std::to_string(steam.scores[i].globalRank));
        EXPECT_EQ(r->NameText()->GetText(), steam.scores[i].userName);
        EXPECT_EQ(r->ScoreText()->GetText(), steam.scores[i].score);
        EXPECT_EQ(r->PlayerBg()->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(r->ScoreText()->GetColor(), i == 1 ? engine::Color::White() : RUzevivur::UI::UIAnimation::ColorYellow);
    }
    // Three entries were given, so the fourth row, at index 3, must stay hidden.
    EXPECT_FALSE(Row(3)->Owner().ActiveSelf());

    // A GOG answer refills; an empty one shows the error text.
    board->Open();
    // The event carries no data, so the entries have to be in the shared list before it is raised.
    GalaxyLeaderboards::LeaderboardEntries() = {{7, 99, 1}};
    GalaxyLeaderboards::EntriesRetrieved().Invoke();
    EXPECT_EQ(Row(0)->RankValue()->GetText(), "7");
    EXPECT_EQ(Row(0)->ScoreText()->GetText(), "99");
    EXPECT_FALSE(Row(0)->PlayerBg()->ActiveSelf());
    // This row was filled by the three Steam entries; a shorter answer has to hide it again.
    EXPECT_FALSE(Row(1)->Owner().ActiveSelf());
    board->Open();
    GalaxyLeaderboards::LeaderboardEntries().clear();
    GalaxyLeaderboards::EntriesRetrieved().Invoke();
    EXPECT_TRUE(Shown("ErrorMsg"));

    // A Steam error with no list: the error text, its message in the log, no rows.
    board->Open();
    // The answer below writes its message to the log, so logging has to be allowed first.
    AllowLogs();
    list->onSteamDownloadedScores({{}, false, true, "board not found"});
    EXPECT_TRUE(Shown("ErrorMsg"));
    EXPECT_FALSE(Row(0)->Owner().ActiveSelf());
}

TEST_F(LeaderboardOverlay, TheButtonStaysHiddenWithoutAStoreEvenAfterZazeIsKilled) {
    // Meets the condition of the kill beforehand, so that the store alone decides whether the
    // button shows.
    RUzevivur::GameStats::Set("ZazeKilled", 1);
    const std::pair<GameStore, bool> cases[] = {{GameStore::Standalone, false}, {GameStore::Kartridge, false},
                                                {GameStore::Steam, true}, {GameStore::Gog, true}};
    for (const auto& [store, shown] : cases) {
        BuildSettings::SetGameStore(store);
        // A new object for each store, created after the store is set. No step runs before the
        // check, so the button must decide while it is being added.
        engine::SceneObject* o = engine::SceneObject::Create("ButtonLeaderboard");
        o->AddComponent<ButtonLeaderboard>();
        EXPECT_EQ(o->ActiveSelf(), shown) << engine::Str(store);
    }
    BuildSettings::SetGameStore(GameStore::Standalone);
}

}  // namespace
}  // namespace gametest
