// The storefront facades: which store a build serves, which achievements the game's state earns
// (each rule at, below and above its threshold), which scores a training stop would upload, and
// that nothing reaches a store that is absent.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "library/BuildSettings.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "services/GalaxyAPI.h"
#include "services/GalaxyManager.h"
#include "services/KartridgeAPI.h"
#include "services/SteamAPI.h"
#include "services/SteamManager.h"
#include "state/GameStatsDefault.h"
#include "state/MissionState.h"
#include "state/Trophy.h"
#include "state/Tutorial.h"

using A = AchievementId;
using RUzevivur::GameStats;

namespace {

// Shared setup for the tests. The harness is a member, so it is built before the constructor body
// writes the default statistics and switches the tutorial off, and is torn down after the test's
// own locals. A test that builds its own Store starts from default statistics, whatever an earlier
// test set.
struct Store {
    engine::testing::Harness h;
    Store() {
        GameStats::SetState(GameStatsDefault::Default());
        Tutorial::SetRunning(false);
    }
};

TEST(Storefront, TheBuildServesNoStoreAndNoFacadeAnswers) {
    Store s;
    // The settings object comes from its template because the store the build serves is read from
    // it through static calls. Without it the checks below would say nothing about the build's own
    // setting.
    engine::SceneObject* settings = engine::Instantiate(BuildSettings::TemplatePath);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(BuildSettings::GameStore(), GameStore::Standalone);
    EXPECT_FALSE(SteamManager::IsOnSteam());
    EXPECT_EQ(SteamManager::Instance(), nullptr);
    // Asking for Instance() just before must not have created anything. In a Steam build the same
    // call makes the manager object, so this lookup shows that a standalone build leaves the world
    // untouched.
    EXPECT_EQ(engine::World::Current().Find("SteamManager"), nullptr);
    EXPECT_FALSE(SteamManager::Initialized());

    // The injection root's GOG Galaxy manager exists but never starts.
    engine::SceneObject* galaxy = engine::SceneObject::Create("GalaxyManager");
    auto* manager = galaxy->AddComponent<GalaxyManager>();
    // Adding the component is enough to register the instance; no frame has run yet. Having an
    // instance therefore says nothing about readiness, which the checks that follow ask for
    // separately.
    EXPECT_EQ(GalaxyManager::Instance(), manager);
    EXPECT_TRUE(manager->clientID.empty());
    EXPECT_TRUE(manager->clientSecret.empty());
    EXPECT_FALSE(GalaxyAPI::IsReady());
    EXPECT_FALSE(GalaxyAPI::AchievementReady());
    EXPECT_FALSE(GalaxyAPI::LeaderboardReady());

    // The Kartridge facade's object sleeps (it never starts); its calls stay valid.
    engine::SceneObject* kartridge = engine::SceneObject::Create("KartridgeAPI");
    kartridge->AddComponent<KartridgeAPI>();
    // After a frame the object is inactive, yet Instance() still finds the component. Callers can
    // go through the facade without asking whether its object is active.
    s.h.Step();
    ASSERT_NE(KartridgeAPI::Instance(), nullptr);
    EXPECT_FALSE(kartridge->ActiveSelf());

    // A whole round of submissions and uploads.
    const size_t lines = s.h.Logs().Entries().size();
    // This one statistic is the input of the last check: ZazeKilled 1 in the game's state becomes
    // KilledZaze 1 in the Kartridge log line.
    GameStats::Set("ZazeKilled", 1);
    SteamAPI::SubmitAllAchievements();
    SteamAPI::UploadTrainingScore(MainStats::Melee);
    GalaxyAPI::UploadTrainingScore(MainStats::Melee);
    GalaxyAPI::UploadEndless(120);
    GalaxyAPI::DownloadScore("BestMeleeCombo", LeaderboardFilter::Top);
    KartridgeAPI::Instance()->SubmitAllStat();
    // The debug build writes what it decided, and nothing else: no upload, no request to a store.
    ASSERT_TRUE(RUzevivur::ZBDebug::DebugOn());
    // Guards the loop below, which would pass without checking anything if the round of calls had
    // logged nothing.
    EXPECT_GT(s.h.Logs().Entries().size(), lines);
    // Starts at the count taken before the round, so entries written while the objects were set up
    // are not judged.
    for (size_t i = lines; i < s.h.Logs().Entries().size(); ++i) {
        const engine::LogEntry& e = s.h.Logs().Entries()[i];
        EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
        // rfind with position 0 can match only at the start of the message, so this is a prefix
        // test. A line that mentions a facade further in would fail.
        EXPECT_TRUE(e.message.rfind("Storefront: ", 0) == 0 || e.message.rfind("Kartridge: ", 0) == 0) << e.message;
    }
    EXPECT_TRUE(s.h.Logs().Contains("Kartridge: statistic KilledZaze 1 decided (not sent)"));
}

TEST(Storefront, ASteamBuildMakesOneManagerThatNeverConnects) {
    Store s;
    // The store has to be chosen before the first Instance() call, because that call decides
    // whether a manager is made at all.
    BuildSettings::SetGameStore(GameStore::Steam);
    SteamManager* first = SteamManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "SteamManager");
    // An explicit creation after the implicit one must keep the existing manager; the pointer
    // comparison shows that it is not replaced.
    SteamManager::CreateInstance();
    EXPECT_EQ(SteamManager::Instance(), first);
    // The two flags differ on purpose: a manager has been set up, but no connection to Steam
    // exists. Code that wants to talk to the store has to ask Initialized().
    EXPECT_TRUE(SteamManager::EverInitialized());
    EXPECT_FALSE(SteamManager::Initialized());
    // A second manager brought by a scene removes itself.
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    other->AddComponent<SteamManager>();
    // The duplicate goes away during this frame, and the whole object goes with it, not just the
    // component. That is why the check looks for the object by name.
    s.h.Step();
    EXPECT_EQ(SteamManager::Instance(), first);
    EXPECT_EQ(engine::World::Current().Find("Other"), nullptr);
}

TEST(Storefront, EndlessAchievementsFollowTheStageIndex) {
    // Results are cumulative and in ascending order. The pairs 19/20, 59/60 and 119/120 pin the
    // first, third and sixth thresholds exactly. The second is reached somewhere from 40 to 59,
    // and the fourth and fifth by 100. Index 500 shows that nothing more is earned beyond 120.
    const std::pair<int, std::vector<A>> cases[] = {
        {0, {}},
        {19, {}},
        {20, {A::Endless1}},
        {39, {A::Endless1}},
        {59, {A::Endless1, A::Endless2}},
        {60, {A::Endless1, A::Endless2, A::Endless3}},
        {100, {A::Endless1, A::Endless2, A::Endless3, A::Endless4, A::Endless5}},
        {119, {A::Endless1, A::Endless2, A::Endless3, A::Endless4, A::Endless5}},
        {120, {A::Endless1, A::Endless2, A::Endless3, A::Endless4, A::Endless5, A::Endless6}},
        {500, {A::Endless1, A::Endless2, A::Endless3, A::Endless4, A::Endless5, A::Endless6}},
    };
    for (const auto& [index, expected] : cases) EXPECT_EQ(SteamAPI::EndlessAchievements(index), expected) << index;
}

TEST(Storefront, MedalAchievementsCountTheDisciplinesAtEachGrade) {
    // grades[medal] holds the five disciplines' grades of that medal.
    using Grades = std::array<std::array<int, 5>, 3>;
    // Builds the reader that MedalAchievements asks: how many disciplines have at least grade r in
    // medal m. The inner lambda copies the grades, so it stays usable after the outer call
    // returns. For the row 2, 3, 2, 1, 0 it answers 4 at grade 1, 3 at grade 2 and 1 at grade 3.
    auto count = [](const Grades& g) {
        return [g](MedalId m, int r) {
            int n = 0;
            // The enum value is the row index, so the order of the rows in a case must follow
            // MedalId. The comparison adds 1 or 0.
            for (int grade : g[static_cast<int>(m)]) n += grade >= r;
            return n;
        };
    };
    const std::vector<A> combos = {A::TrainingCombo1, A::TrainingCombo2, A::TrainingCombo3,
                                   A::TrainingCombo4, A::TrainingCombo5, A::TrainingCombo6};
    // The comparison is between vectors, so order counts: the all-medal achievement has to come
    // after the six combo ones.
    std::vector<A> all = combos;
    all.push_back(A::TrainingAllMedal);
    // Combo achievement n needs three disciplines at grade n in the first medal. With 2, 3, 2, 1,
    // 0 three disciplines reach grade 2 but only one reaches 3, so the first two are earned. Full
    // rows in the other medals do not help, as the first case shows. The last achievement needs
    // all fifteen grades at 6; a single 5 in the first or the last row withholds it.
    const std::pair<Grades, std::vector<A>> cases[] = {
        {{{{6, 6, 0, 0, 0}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}}, {}},  // two disciplines are not enough
        {{{{6, 6, 6, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}, combos},
        {{{{2, 3, 2, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}, {A::TrainingCombo1, A::TrainingCombo2}},
        {{{{6, 6, 6, 6, 5}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}}, combos},  // four at 6 are not enough
        {{{{6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 5}}}, combos},
        {{{{6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}}, all},
    };
    int i = 0;
    for (const auto& [grades, expected] : cases) EXPECT_EQ(SteamAPI::MedalAchievements(count(grades)), expected) << i++;
}

TEST(Storefront, MiscAchievementsAtTheirThresholds) {
    struct Case {
        std::vector<std::pair<const char*, float>> stats;
        std::vector<A> expected;
    };
    // Besides the thresholds, the cases fix two rules. The result has its own order: the fishing
    // chain is set first, but BeatZazeNaked is listed first. The trio needs all three kills: two
    // different ones give nothing, and a count of 3 on one of them changes nothing.
    const Case cases[] = {
        {{}, {}},
        {{{"BeatZazeNaked", 1}}, {A::BeatZazeNaked}},
        {{{"UsedOofRing", 0.5f}}, {}},
        {{{"UsedOofRing", 2}}, {A::OofRing}},
        {{{"FishingPerfectChain", 2}}, {}},
        {{{"FishingPerfectChain", 3}}, {A::FishingPerfectSerie}},
        {{{"FishingPerfectChain", 7}, {"BeatZazeNaked", 1}}, {A::BeatZazeNaked, A::FishingPerfectSerie}},
        {{{"MoleMamaKilled", 1}}, {A::BeatMamaMole}},
        {{{"VizeBoneGreatKilled", 1}, {"VizeBoneSpearKilled", 1}}, {}},
        {{{"VizeBoneGreatKilled", 1}, {"VizeBoneSpearKilled", 3}, {"VizeBoneStaffKilled", 1}}, {A::BeatSkullTrio}},
    };
    for (const Case& c : cases) {
        // A new Store per case resets the statistics; otherwise a value set for one case would
        // earn its achievement in the following ones too.
        Store s;
        for (const auto& [key, value] : c.stats) GameStats::Set(key, value);
        EXPECT_EQ(SteamAPI::MiscAchievements(), c.expected) << (c.stats.empty() ? "none" : c.stats[0].first);
    }
}

TEST(Storefront, TrophiesHandOverTheirNamesakesAndTheLostChildrenTheirOwnAchievement) {
    Store s;
    // The sixteen ids are built by name, LostChild1 to LostChild16, so the enum must keep these
    // spellings for ToEnum to find them.
    for (int n = 1; n <= 16; ++n) Trophy::Unlock(engine::ToEnum<TrophyId>("LostChild" + std::to_string(n)));
    EXPECT_TRUE(SteamAPI::Decided().empty());  // a lost child has no namesake
    EXPECT_TRUE(SteamAPI::TrophyAchievements().empty());
    EXPECT_EQ(SteamAPI::ChildrenAchievements(), std::vector<A>{A::LostChildrenAllFound});

    // Writing 0 to the trophy's key locks it again. The result changes at once, so the rule reads
    // the current statistics and does not remember an earlier answer.
    GameStats::Set(Trophy::Key(TrophyId::LostChild9), 0);
    EXPECT_TRUE(SteamAPI::ChildrenAchievements().empty());  // fifteen of sixteen

    Trophy::Unlock(TrophyId::Boss2);
    Trophy::Unlock(TrophyId::TrainingMaster);
    // No submit call is made here: Trophy::Unlock itself hands the achievement over. Decided() is
    // what has been handed over so far, while TrophyAchievements() is worked out from the unlocked
    // trophies.
    EXPECT_EQ(SteamAPI::Decided(), (std::set<A>{A::Boss2, A::TrainingMaster}));
    EXPECT_EQ(SteamAPI::TrophyAchievements(), (std::vector<A>{A::Boss2, A::TrainingMaster}));
}

TEST(Storefront, EachAchievementIsDecidedOnceAndWrittenOnce) {
    Store s;
    RUzevivur::ZBDebug::SetDebugOn(true);
    GameStats::Set("MoleMamaKilled", 1);
    // The key is written directly instead of calling Unlock, so the trophy reaches Decided() only
    // through the submissions below.
    GameStats::Set(Trophy::Key(TrophyId::Pet1), 1);
    SteamAPI::SubmitAllAchievements();
    SteamAPI::SubmitAllAchievements();
    Trophy::Unlock(TrophyId::Pet1);  // already unlocked: still handed over, still once
    EXPECT_EQ(SteamAPI::Decided(), (std::set<A>{A::BeatMamaMole, A::Pet1}));
    int lines = 0;
    // Each matching entry adds 1. Both achievements are submitted twice and Pet1 is handed over a
    // third time, yet only two lines may exist, one per achievement.
    for (const engine::LogEntry& e : s.h.Logs().Entries()) lines += e.message.find("earned (not sent)") != std::string::npos;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(s.h.Logs().Contains("Storefront: achievement BeatMamaMole earned (not sent)"));
}

TEST(Storefront, MedalsDecideNothingWhileTheTutorialRunsOrWithoutTheirReader) {
    Store s;
    SteamAPI::SubmitMedal();  // no reader of the medal grades in this build
    EXPECT_TRUE(SteamAPI::Decided().empty());
    // A reader that reports five disciplines for any medal and grade meets every medal rule, so
    // once submission is allowed the six combo achievements and the all-medal one are decided:
    // seven.
    SteamAPI::ProvideMedalCount([](MedalId, int) { return 5; });
    // The reader is already in place, so the tutorial is the only thing left that can hold the
    // medals back.
    Tutorial::SetRunning(true);
    SteamAPI::SubmitMedal();
    EXPECT_TRUE(SteamAPI::Decided().empty());
    Tutorial::SetRunning(false);
    SteamAPI::SubmitMedal();
    EXPECT_EQ(SteamAPI::Decided().size(), 7u);
    // The reader is set through a static call and would outlive this test, so it is taken back to
    // leave later tests without one.
    SteamAPI::ProvideMedalCount({});
}

TEST(Storefront, TrainingScoresUploadFromRankFourWithWholeBests) {
    Store s;
    Training::MissionState missions;
    missions.SetState(Training::MissionState::Default());
    // Mission counts come from this object, not from GameStats, which is why TrainingScores takes
    // it as an argument. The 7 returns as BestMagicMission.
    missions.SetNum(MainStats::Magic, 7);
    // The fraction is cut, not rounded: 12.7 is uploaded as 12.
    GameStats::Set("MagicCombo", 12.7f);
    GameStats::Set("MagicComboStar", 3);
    // A best of another discipline, which must not show up in the magic or agility scores.
    GameStats::Set("MeleeCombo", 40);
    const std::vector<ScoreUpload> magic = {{"BestMagicCombo", 12}, {"BestMagicComboStar", 3}, {"BestMagicMission", 7}};
    // A discipline without any bests still uploads its three boards, with zeros, once the rank
    // allows it.
    const std::vector<ScoreUpload> agility = {{"BestAgilityCombo", 0}, {"BestAgilityComboStar", 0}, {"BestAgilityMission", 0}};
    // Rank 3 uploads nothing and rank 4 is the first that does. MainStats::None has no boards, so
    // even rank 5 gives an empty list.
    const std::tuple<MainStats, int, std::vector<ScoreUpload>> cases[] = {
        {MainStats::Magic, 3, {}}, {MainStats::Magic, 4, magic}, {MainStats::Magic, 5, magic},
        {MainStats::Agility, 4, agility}, {MainStats::None, 5, {}},
    };
    for (const auto& [stat, rank, expected] : cases)
        EXPECT_EQ(SteamAPI::TrainingScores(stat, rank, missions), expected) << engine::Str(stat) << rank;
    EXPECT_EQ(SteamAPI::BoardName(MainStats::Defense, MedalId::ComboStar), "BestDefenseComboStar");
}

// A platform that has started and signed in, to show the facade's side of a GOG Galaxy answer.
class AnsweringPlatform final : public GalaxyPlatform {
public:
    // Requests in the order they arrive, as short texts a test can compare whole. Start, sign-in,
    // status and RequestLeaderboards calls are not recorded.
    std::vector<std::string> calls;
    std::vector<GalaxyLeaderboardEntry> entries;
    // The returned string is an error text, and empty means success. That is all the manager needs
    // to count as started.
    std::string Init(const std::string&, const std::string&) override { return {}; }
    std::string SignIn() override { return {}; }
    // The comma expression first sets the out parameter, then returns the empty success text. The
    // recording methods below use the same form.
    std::string IsSignedIn(bool& a) override { return a = true, std::string(); }
    std::string IsLoggedOn(bool& a) override { return a = true, std::string(); }
    std::string SetAchievement(const std::string& key) override { return calls.push_back("set " + key), std::string(); }
    std::string StoreStatsAndAchievements() override { return calls.push_back("store"), std::string(); }
    std::string RequestLeaderboards() override { return {}; }
    std::string RequestLeaderboardEntriesGlobal(const std::string& n, int f, int l) override {
        return calls.push_back("global " + n + " " + std::to_string(f) + " " + std::to_string(l)), std::string();
    }
    std::string RequestLeaderboardEntriesAroundUser(const std::string& n, int b, int a, std::uint64_t) override {
        return calls.push_back("around " + n + " " + std::to_string(b) + " " + std::to_string(a)), std::string();
    }
    // at() throws on an index outside the prepared entries, so asking for more than the test
    // supplied ends in a failure instead of reading stray memory.
    std::string GetRequestedLeaderboardEntry(int i, GalaxyLeaderboardEntry& e) override { return e = entries.at(i), std::string(); }
    std::string SetLeaderboardScore(const std::string& n, int s, bool) override {
        return calls.push_back("score " + n + " " + std::to_string(s)), std::string();
    }
    std::string FriendPersonaName(std::uint64_t u, std::string& name) override { return name = "P" + std::to_string(u), std::string(); }
};

TEST(Storefront, AStartedGalaxyFacadeSendsWhatTheRulesDecide) {
    Store s;
    auto platform = std::make_unique<AnsweringPlatform>();
    // The raw pointer is taken before ownership moves to the manager. It may be used only while
    // the platform is installed, that is until SetPlatform(nullptr) at the end.
    AnsweringPlatform* p = platform.get();
    GalaxyManager::SetPlatform(std::move(platform));
    auto* manager = engine::SceneObject::Create("GalaxyManager")->AddComponent<GalaxyManager>();
    manager->Init();
    EXPECT_TRUE(GalaxyAPI::IsReady());
    // Sent before sign-in, this unlock is dropped, not queued: the full list of calls below holds
    // "set Coin1" once, from the second attempt.
    GalaxyAPI::UnlockAchievement(A::Coin1);
    EXPECT_TRUE(p->calls.empty());  // not signed in: no achievements component
    manager->OnAuthSuccess(77);
    GalaxyAPI::UnlockAchievement(A::Coin1);
    GalaxyAPI::DownloadScore("EndlessStage", LeaderboardFilter::Top);
    GalaxyAPI::DownloadScore("EndlessStage", LeaderboardFilter::Player);
    GalaxyAPI::DownloadScore("EndlessStage", LeaderboardFilter::Friends);
    GalaxyAPI::UploadEndless(42);
    // An unlock is followed by a store request. Top asks for the global range and Player for the
    // range around the user; the Friends download adds no entry to the recorded calls.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"set Coin1", "store", "global EndlessStage 0 8",
                                                 "around EndlessStage 0 8", "score EndlessStage 42"}));
    EXPECT_TRUE(s.h.Logs().Contains("Trying to get leaderboard \"EndlessStage\" entries around user"));

    // An answer fills the entry list and is announced; an empty one empties it.
    int told = 0;
    GalaxyLeaderboards::EntriesRetrieved().Add([&] { ++told; });
    // The fields are rank, score and user id. The second entry belongs to user 77, the one signed
    // in above, and is logged as object #1 because the index starts at 0.
    p->entries = {{1, 300, 5}, {2, 250, 77}};
    manager->Leaderboards()->OnLeaderboardEntriesRetrieveSuccess("EndlessStage", 2);
    EXPECT_EQ(GalaxyLeaderboards::LeaderboardEntries().size(), 2u);
    EXPECT_TRUE(s.h.Logs().Contains("Created object #1 | 2 | 250 | 77"));
    // The platform still holds two entries, but the count in the answer is what matters: 0 clears
    // the list, and the listeners are told all the same, which makes two announcements.
    manager->Leaderboards()->OnLeaderboardEntriesRetrieveSuccess("EndlessStage", 0);
    EXPECT_TRUE(GalaxyLeaderboards::LeaderboardEntries().empty());
    EXPECT_EQ(told, 2);
    // The platform is static, so it is removed here; otherwise a later test would find a store
    // that answers.
    GalaxyManager::SetPlatform(nullptr);
}

TEST(Storefront, KartridgeComputesItsStatisticsAndSendsNothing) {
    Store s;
    engine::SceneObject* o = engine::SceneObject::Create("KartridgeAPI");
    auto* k = o->AddComponent<KartridgeAPI>();
    GameStats::Set("PupsyKilled", 1);
    k->SubmitBoss();
    // All six boss statistics are submitted even though one is set; the others go out as 0. The
    // count is asserted because the lines below index into the list.
    ASSERT_EQ(k->Submitted().size(), 6u);
    EXPECT_EQ(k->Submitted()[0].id, "KilledGoblinBoss");
    EXPECT_EQ(k->Submitted()[0].value, 0);
    EXPECT_EQ(k->Submitted()[1].id, "KilledPupsy");
    EXPECT_EQ(k->Submitted()[1].value, 1);
    // While the tutorial runs both submissions are ignored. The list only grows by submissions, so
    // an unchanged six shows that neither call added anything.
    Tutorial::SetRunning(true);
    k->SubmitAllStat();
    k->SubmitBoss();
    EXPECT_EQ(k->Submitted().size(), 6u);
}

}  // namespace
