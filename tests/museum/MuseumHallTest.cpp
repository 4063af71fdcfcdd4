// The museum's hall as a player meets it: entered from the town by a click on its building, the
// Historian's greeting, Mushy fed a clover by holding the pointer on it, the purse, the shares,
// the info panel, and Mushy's rewards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "DrawnRect.h"
#include "TownFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/TextFormat.h"
#include "library/ZBAnimation.h"
#include "museum/ButtonMuseumRoom.h"
#include "museum/MainMuseum.h"
#include "museum/MuseumIncome.h"
#include "museum/MuseumInfo.h"
#include "museum/MuseumTopMenu.h"
#include "museum/MushyManager.h"
#include "museum/MushyView.h"
#include "presentation/ObjectSpawner.h"
#include "scenes/NpcTown.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/Money.h"
#include "state/MushyData.h"
#include "state/MuseumStashState.h"
#include "state/TrainingState.h"
#include "state/Trophy.h"
#include "services/SteamAPI.h"
#include "engine/core/Enum.h"
#include "ui/AlertIcon.h"
#include "ui/ButtonBuy.h"
#include "ui/MuseumNotif.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

using Museum::MushyManager;
using Museum::MushyView;

class MuseumHall : public TownScene {
protected:
    // The default argument lets GoogleTest create the fixture by itself, while HallShots passes
    // its own screen size through it.
    explicit MuseumHall(GameTestOptions o = GameTestOptions{"", false}) : TownScene(o) {}
    // Drops the depth, since the pointer needs only the pixel.
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Looked up afresh on each call, so it answers for the scene that is active at that moment.
    MushyManager* Mushy() { return Find<MushyManager>(); }
    /// Holds the pointer on Mushy until `done` (at most 5 s), then lets go; whether it came.
    bool HoldOnMushy(const std::function<bool()>& done) {
        MushyView* view = Mushy()->View();
        // Aims 0.6 units above Mushy's own position, at the body and not at its foot.
        MoveTo(ScreenOf(view->GetTransform().Position() + engine::Vector3{0, 0.6f, 0}));
        Seconds(0.6f);  // it rises under the pointer
        RUzevivur::UI::ZBButtonLite* lite = view->Button();
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning bool does not allow.
        EXPECT_TRUE(lite->MouseIn()) << "the pointer is on Mushy";
        EXPECT_EQ(view->Anim()->CurrAnimID(), MushyView::AnimId::Idle) << "risen under the pointer";
        H().PressMouse(0);
        // 300 steps are the 5 s named above, 60 to the second; the other limits in these tests
        // count the same way, so 600 is ten seconds.
        const bool happened = H().RunUntil(done, 300);
        // Released after a timeout as well, so the next call starts with the button up. The step
        // after it lets the release be processed.
        H().ReleaseMouse(0);
        Step();
        return happened;
    }
    // Takes the default table for its names, turns every entry off, turns the given ones on and
    // stores the whole table. Calls therefore do not add up: the last one decides, and an empty
    // list locks every training.
    void UnlockOnly(std::initializer_list<MainStats> stats) {
        auto unlocked = Training::TrainingState::DefaultUnlocked();
        for (auto& [name, on] : unlocked) on = false;
        for (MainStats s : stats) unlocked.Set(std::string(engine::Str(s)), true);
        State<Training::TrainingState>()->SetUnlocked(unlocked);
    }
};

TEST_F(MuseumHall, AClickOnTheMuseumLeadsIntoTheHallWhereTheHistorianGreets) {
    // Done before arriving, so the museum already stands open to a click when the town is shown.
    town->DebugUnlock();
    Arrive();
    Seconds(1.5f);
    ButtonBuilding* museum = Building(ScenesId::Museum);
    ASSERT_NE(museum, nullptr);
    const engine::Rect drawn = DrawnRect(museum->Owner(), *engine::Camera::Main(),
                                         [](engine::SceneObject& o) { return o.GetComponent<RUzevivur::UI::AlertIcon>() != nullptr; });
    // Points at the middle of what is drawn of the building: a rectangle at x 100 with width 40 is
    // clicked at 120.
    MoveTo({drawn.x + drawn.width / 2, drawn.y + drawn.height / 2});
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Museum"; }, 600));
    // The greeting is looked for a few steps after the scene opens, because two seconds later it
    // must be over.
    Step(3);
    auto* hall = Find<Museum::MainMuseum>();
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(hall->npc(), nullptr);
    EXPECT_EQ(hall->npc()->Anim()->CurrAnimID(), Museum::MainMuseum::Greet);
    Seconds(2);
    EXPECT_NE(hall->npc()->Anim()->CurrAnimID(), Museum::MainMuseum::Greet) << "back to idling";
    // Every room has its scene; the library's door leads nowhere (its shelf is in the hall), is shut
    // and says so, and a click on it goes nowhere.
    for (Town::ButtonMuseumRoom* door : W().FindObjectsOfType<Town::ButtonMuseumRoom>(true)) {
        // A target of None marks a door without a room; every other door must be open with its
        // closed sign hidden.
        const bool built = door->TargetScene() != ScenesId::None;
        EXPECT_EQ(door->IsOpen(), built) << door->Owner().Name();
        ASSERT_NE(door->closed.Get(), nullptr);
        EXPECT_EQ(door->closed->ActiveSelf(), !built) << door->Owner().Name();
    }
    for (Town::ButtonMuseumRoom* door : W().FindObjectsOfType<Town::ButtonMuseumRoom>(true))
        if (door->TargetScene() == ScenesId::None) ClickOn(*door->Rect());
    // Leaves time for a scene change to show itself, had one of the clicks started it.
    Seconds(0.5f);
    EXPECT_EQ(W().ActiveSceneName(), "Museum");
}

// Entering the hall asks the storefront for the all-children achievement: with one child left
// to find it is not earned, with all sixteen it is.
TEST_F(MuseumHall, EnteringTheHallChecksTheLostChildrenAchievement) {
    std::vector<TrophyId> children;
    for (TrophyId id : engine::EnumValues<TrophyId>())
        if (Trophy::IsLostChild(id)) children.push_back(id);
    // The loop below relies on this number: indexes 1 to 15 are set, which makes fifteen found and
    // leaves children[0] missing.
    ASSERT_EQ(children.size(), 16u);
    // Asks the storefront layer afresh on each call, so the same lambda serves before and after
    // the last child is found.
    auto earned = [] { return SteamAPI::Decided().count(AchievementId::LostChildrenAllFound) > 0; };
    for (size_t i = 1; i < children.size(); ++i) RUzevivur::GameStats::Set(Trophy::Key(children[i]), 1);
    Enter("Museum");
    EXPECT_FALSE(earned()) << "fifteen of sixteen";
    RUzevivur::GameStats::Set(Trophy::Key(children[0]), 1);
    // Finding the last child is followed by a new entry, because entering the hall is what makes
    // the check.
    Enter("Museum");
    EXPECT_TRUE(earned());
}

TEST_F(MuseumHall, HoldingThePointerOnMushyFeedsItOneCloverForOneReward) {
    // Exactly one clover, so a second feeding during the same hold would be seen as a wrong count.
    State<ItemState>()->Acquire(ItemId::Clover);
    Enter("Museum");
    Seconds(1);
    MushyManager* mushy = Mushy();
    ASSERT_NE(mushy, nullptr);
    EXPECT_EQ(mushy->View()->Anim()->CurrAnimID(), MushyView::AnimId::IdleHidden);
    ASSERT_NE(mushy->alert.Get(), nullptr);
    EXPECT_TRUE(mushy->alert->Owner().ActiveSelf()) << "a clover waits for Mushy";
    // The counts below are compared with this starting value, so the test does not assume that it
    // is zero.
    const float given = RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven);
    // The hold ends as soon as the statistic rises, and the next line checks that it rose by one
    // and no more.
    EXPECT_TRUE(HoldOnMushy([&] { return RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven) > given; }));
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven), given + 1);
    EXPECT_EQ(State<ItemState>()->Get(ItemId::Clover), 0);
    Seconds(2);
    EXPECT_FALSE(mushy->alert->Owner().ActiveSelf());
    // With none left, holding on feeds nothing more.
    EXPECT_FALSE(HoldOnMushy([&] { return RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven) > given + 1; }));
    // The second hold lasted its full time without a clover, and the total must not have moved.
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven), given + 1);
}

TEST_F(MuseumHall, MushysRewardsFollowTheMarketAndTheUnlockedTrainings) {
    Enter("Museum");
    MushyManager* mushy = Mushy();
    ASSERT_NE(mushy, nullptr);
    // The market decides whether consumables can come, and an unlocked training decides whether
    // stat points can; experience and money come in each case.
    struct Case {
        bool market;
        std::vector<MainStats> unlocked;
        std::set<MushyReward> kinds;
    };
    using R = MushyReward;
    const std::vector<Case> cases{{true, {MainStats::Melee}, {R::Xp, R::Money, R::StatsPoints, R::Consumable}},
                                  {false, {MainStats::Melee}, {R::Xp, R::Money, R::StatsPoints}},
                                  {true, {}, {R::Xp, R::Money, R::Consumable}}};
    auto* hero = State<HeroState>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "market " << c.market << ", " << c.unlocked.size() << " trainings");
        // Seeded anew for each case, so every case draws the same sequence on every run, whatever
        // the cases before it used.
        engine::Random::Shared().Seed(7);
        town->State().Set("Market", c.market);
        // Clears the trainings first, since the loop below does nothing for a case with an empty
        // list. Each call in that loop replaces the one before, so a case can name one training at
        // most.
        UnlockOnly({});
        for (MainStats s : c.unlocked) UnlockOnly({s});
        std::set<R> seen;
        for (int i = 0; i < 60; ++i) {
            // Read before the draw, because PopReward has already added the gain when it returns.
            const float melee = hero->GetStats(MainStats::Melee);
            const MushyManager::Draw d = mushy->PopReward();
            seen.insert(d.reward);
            EXPECT_GE(d.rarity, 1);
            EXPECT_LE(d.rarity, 3);
            if (d.reward == R::StatsPoints) {
                // Melee is the only training these cases unlock, so points may go to no other
                // stat.
                EXPECT_EQ(d.stat, "Melee");
                EXPECT_FLOAT_EQ(hero->GetStats(MainStats::Melee), melee + static_cast<float>(d.gain));
            }
            // A rare reward slows the time down. Putting the scale back after each draw keeps the
            // sixty steps at normal speed.
            engine::Time::SetTimeScale(1);
            Step();
        }
        // Equality checks both directions: no kind is missing after sixty draws, and none came
        // that the case rules out.
        EXPECT_EQ(seen, c.kinds);
    }
    // Sixty rewards in a minute outrun the particle pools, as no player can.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "particles. Increase the pool size."));
}

TEST_F(MuseumHall, ARareRewardsSlowMotionEndsEvenWhenThePauseCameMeanwhile) {
    Enter("Museum");
    MushyManager* mushy = Mushy();
    ASSERT_NE(mushy, nullptr);
    Museum::MushyData* data = Find<engine::SceneContext>()->Container()->Resolve<Museum::MushyData*>();
    ASSERT_NE(data, nullptr);
    // Leaves rarity 3 as the only entry, so each draw is a rare one and the slow motion is certain
    // to start.
    data->RarityChance = {{3, 1}};
    ASSERT_EQ(mushy->PopReward().rarity, 3);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), MushyManager::SlowMotionScale);
    // The pause comes while the slow motion is still running, and the second that follows is long
    // enough for the slow motion to end. Its end must not set the time going again under the
    // pause.
    RUzevivur::GlobalManager::Pause();
    Seconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the pause holds the time";
    RUzevivur::GlobalManager::Resume();
    // Back to full speed, not to the slow scale that was in force when the pause began.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The same reward without a pause: here the slow motion has to end by itself within the
    // second.
    mushy->PopReward();
    Seconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(MuseumHall, ThePurseShowsWhatIsStockedAndAClickThrowsItAsCoins) {
    auto* stash = State<Museum::MuseumStashState>();
    // Written straight into the stash before the hall is entered, so the purse and its alert start
    // from these numbers.
    stash->sharePercent = 10;
    stash->value = 500;
    stash->dayStocked = 6;
    Enter("Museum");
    Seconds(1);
    auto* income = Find<Museum::MuseumIncome>();
    ASSERT_NE(income, nullptr);
    ASSERT_NE(income->PurseIcon(), nullptr);
    ASSERT_NE(income->PurseIcon()->GetSprite(), nullptr);
    EXPECT_EQ(income->PurseIcon()->GetSprite()->Name(), "Purse5");
    ASSERT_NE(income->alertPurse.Get(), nullptr);
    EXPECT_TRUE(income->alertPurse->Owner().ActiveSelf()) << "6 days stocked";
    // Taken before the click, since the coins add to it as they are collected.
    const float money = State<resources::Money>()->Value();
    ClickOn(*income->Purse()->Rect());
    // The stash is emptied at the click, before any coin has been collected, so a second click
    // could not pay the same money again.
    EXPECT_EQ(stash->Value(), 0);
    EXPECT_EQ(stash->DayStocked(), 0);
    auto* spawner = income->incomeSpawner.Get();
    ASSERT_NE(spawner, nullptr);
    // Counted right after the click, while all the coins are still lying in the spawner's
    // container.
    EXPECT_EQ(spawner->Container().ChildCount(), 14u) << "6 of 7 days throw 14 coins";
    Seconds(6);
    // The coins are collected; each is worth the stash's share rounded up to the copper.
    EXPECT_GE(State<resources::Money>()->Value(), money + 500);
    // Rounding up adds less than one copper for each of the 14 coins. Here 500 / 14 is about 35.7,
    // so a coin is worth 36 and all of them 504, between the bounds of 500 and 514.
    EXPECT_LE(State<resources::Money>()->Value(), money + 500 + 14);
}

TEST_F(MuseumHall, TwentySharesMakeTheWholeIncomeAndSellOut) {
    // Far more than twenty shares cost, so a purchase cannot fail for want of money.
    State<resources::Money>()->SetValue(1e9f);
    Enter("Museum");
    Seconds(1);
    auto* menu = Find<Museum::MuseumTopMenu>();
    ASSERT_NE(menu, nullptr);
    ClickOn(*menu->ButtonOpen()->Rect());
    Seconds(0.6f);
    auto* stash = State<Museum::MuseumStashState>();
    for (int i = 1; i <= 20; ++i) {
        ClickOn(*menu->ButtonUpgrade()->Rect());
        Seconds(0.7f);
        // Each share adds five percent, so the seventh purchase must stand at 35. The assertion
        // stops at the first click that bought nothing, and the waits keep the clicks apart.
        ASSERT_EQ(stash->SharePercent(), 5.f * i);
    }
    Seconds(1);
    EXPECT_TRUE(menu->ButtonUpgrade()->SoldOut());
    EXPECT_EQ(menu->UpgradeValue()->GetText(), "100%");
    // One click more than there are shares; the share must stay at 100.
    ClickOn(*menu->ButtonUpgrade()->Rect());
    Seconds(0.7f);
    EXPECT_EQ(stash->SharePercent(), 100);
    // Twenty purchases in a quarter of a minute outrun the purchase sparkles' pool.
    Logged(engine::LogLevel::Warning, "particles. Increase the pool size.");
}

TEST_F(MuseumHall, TheInfoPanelReadsATrophyAndAnEnemy) {
    RUzevivur::GameStats::Set("GoblinBossKilled", 12);
    Enter("Museum");
    auto* info = Museum::MuseumInfo::Instance();
    ASSERT_NE(info, nullptr);
    // The panel starts hidden, yet Instance already returns it; showing something is what turns it
    // on.
    EXPECT_FALSE(info->Owner().ActiveSelf());
    info->ShowInfo(NpcId::GoblinBoss);
    Step();
    EXPECT_TRUE(info->Owner().ActiveSelf());
    EXPECT_EQ(info->ValueText()->GetText(), "12");
    EXPECT_TRUE(info->ValueText()->Owner().ActiveSelf());
    // Shown after the enemy on purpose: the number the enemy turned on has to be hidden again for
    // the trophy.
    info->ShowInfo(TrophyId::Boss1);
    Step();
    EXPECT_EQ(info->TitleText()->GetText(), Loc::Get("Trophy/Name/Boss1"));
    EXPECT_EQ(info->DescText()->GetText(), Loc::Get("Trophy/Description/Boss1"));
    EXPECT_FALSE(info->ValueText()->Owner().ActiveSelf()) << "a trophy has no number";
}

TEST_F(MuseumHall, TheInfoPanelReadsAMedalInPlainTextsThenATrophyByItsTermsAgain) {
    RUzevivur::GameStats::Set("MeleeCombo", 120);  // the second grade, won at 100
    Enter("Museum");
    auto* info = Museum::MuseumInfo::Instance();
    ASSERT_NE(info, nullptr);
    info->ShowInfo(MedalId::Combo, MainStats::Melee);
    Step();
    EXPECT_EQ(info->TitleText()->GetText(), "Melee combo");
    // The text names the grade's threshold of 100, not the 120 reached.
    EXPECT_EQ(info->DescText()->GetText(), "Won by reaching combo 100");
    EXPECT_FALSE(info->ValueText()->Owner().ActiveSelf());
    // No mission count is set for Agility, so this reads the medal before its first grade, with 0
    // in the text.
    info->ShowInfo(MedalId::Mission, MainStats::Agility);
    Step();
    EXPECT_EQ(info->TitleText()->GetText(), "Agility missions");
    EXPECT_EQ(info->DescText()->GetText(), "Won by reaching missions 0");
    // The medal has just written plain texts into the same labels. The trophy must replace them
    // with its localised ones, leaving nothing of the medal behind.
    info->ShowInfo(TrophyId::Boss1);
    Step();
    EXPECT_EQ(info->TitleText()->GetText(), Loc::Get("Trophy/Name/Boss1"));
    EXPECT_EQ(info->DescText()->GetText(), Loc::Get("Trophy/Description/Boss1"));
}

TEST_F(MuseumHall, BannersQueuedWhenTheSceneChangesShowInTheNextScene) {
    Enter("Museum");
    MuseumNotif* notif = MuseumNotif::Instance();
    ASSERT_NE(notif, nullptr);
    Trophy::Unlock(TrophyId::Boss1);
    Trophy::Unlock(TrophyId::Boss2);
    // Two trophies but one in the queue: the first banner is already on show, and only the second
    // is waiting.
    ASSERT_EQ(notif->Queued(), 1u);
    Seconds(1);
    // The change comes one second into the first banner, with the second still queued.
    Enter("Tavern");
    ASSERT_EQ(MuseumNotif::Instance(), notif) << "the banner outlives the scenes";
    std::vector<std::string> titles;
    // The condition also records what it sees. A title is added only when it differs from the last
    // one, so a banner shown for many steps is listed once, and the run ends when no banner is
    // showing.
    ASSERT_TRUE(H().RunUntil([&] {
        const std::string& t = notif->title->GetText();
        if (MuseumNotif::Running() && (titles.empty() || titles.back() != t)) titles.push_back(t);
        return !MuseumNotif::Running();
    }, 1200));
    // Boss1 is expected here too: its banner has to go on in the new scene and not be cut off by
    // the change.
    EXPECT_EQ(titles, (std::vector<std::string>{Loc::Get("Trophy/Name/Boss1"), Loc::Get("Trophy/Name/Boss2")}));
    EXPECT_FALSE(notif->Owner().ActiveSelf());
}

/// Pictures of the hall for a person to look at: with VIZE_SHOTS=<folder> set, the hall, Mushy
/// risen over a reward, and a banner.
template <int Width, int Height>
class HallShots : public MuseumHall {
protected:
    HallShots() : MuseumHall(GameTestOptions{"", false, Width, Height}) { AllowLogs(); }
    void Shoot() {
        const char* folder = std::getenv("VIZE_SHOTS");
        // Returns from Shoot before any state is touched, so without the folder the test is
        // reported as skipped.
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        auto* stash = State<Museum::MuseumStashState>();
        stash->sharePercent = 15;
        stash->value = 1234;
        stash->dayStocked = 4;
        // Two clovers, so that one is left after the feeding below.
        State<ItemState>()->Acquire(ItemId::Clover);
        State<ItemState>()->Acquire(ItemId::Clover);
        Enter("Museum");
        Seconds(1.5f);
        engine::testing::golden::SaveFrame(Picture(), folder, "Museum-" + size);
        // Used here to bring the reward out; whether it came is not checked, as the pictures are
        // for looking at. The pointer stays on Mushy after the release.
        HoldOnMushy([&] { return RUzevivur::GameStats::Get(GameStatsId::TotalCloverGiven) > 0; });
        // A short wait, so that the picture catches the reward while it is still in view.
        Seconds(0.3f);
        engine::testing::golden::SaveFrame(Picture(), folder, "MuseumMushy-" + size);
        Trophy::Unlock(TrophyId::Boss1);
        // Gives the banner time to come in before the last picture.
        Seconds(0.6f);
        engine::testing::golden::SaveFrame(Picture(), folder, "MuseumBanner-" + size);
    }
};

using HallShots720 = HallShots<1280, 720>;
using HallShots1080 = HallShots<1920, 1080>;
TEST_F(HallShots720, Hall) { Shoot(); }
TEST_F(HallShots1080, Hall) { Shoot(); }

}  // namespace
}  // namespace gametest
