// The museum's rules on the run's real states: the stash and its daily income, the completion of
// the rooms, the trophy rules and the banner's queue.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameScene.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "ids/CatchId.h"
#include "ids/SetId.h"
#include "library/GameStats.h"
#include "engine/loc/Localization.h"
#include "library/TextFormat.h"
#include "museum/MuseumIncome.h"
#include "persistence/SaveManager.h"
#include "state/Days.h"
#include "state/EquipmentState.h"
#include "state/FishingData.h"
#include "state/GameStatsDefault.h"
#include "state/MuseumCompletion.h"
#include "state/MuseumStashState.h"
#include "state/NpcOrder.h"
#include "state/SetPart.h"
#include "state/Trophy.h"
#include "ui/MuseumNotif.h"

namespace gametest {
namespace {

using Museum::MuseumCompletion;
using Museum::MuseumStashState;
using RUzevivur::GameStats;

// Runs on the game's state objects without entering a museum scene. The three pointers are fetched
// once and stay in use for the whole test, even across a save and a load.
class MuseumRules : public GameScene {
protected:
    MuseumRules() {
        stash = State<MuseumStashState>();
        completion = State<MuseumCompletion>();
        days = State<Days>();
    }
    MuseumStashState* stash = nullptr;
    MuseumCompletion* completion = nullptr;
    Days* days = nullptr;
};

// Pins both the starting counts and the room totals, so new content in a room has to be entered
// here.
TEST_F(MuseumRules, ANewGameOwnsSixPiecesOfTheArmoryAndNothingElse) {
    EXPECT_EQ(completion->Aquarium().Current(), 0);
    EXPECT_EQ(completion->Aquarium().Total(), 40);
    EXPECT_EQ(completion->Gallery().Current(), 0);
    EXPECT_EQ(completion->Gallery().Total(), 82);
    EXPECT_EQ(completion->Armory().Current(), 6);
    EXPECT_EQ(completion->Armory().Total(), 192);
    EXPECT_EQ(completion->Trophies().Current(), 0);
    // 35 trophies and 15 medals of 6 grades each: 35 + 90 = 125.
    EXPECT_EQ(completion->Trophies().Total(), 125);
    // The mean of the four rooms' ratios, not of all pieces: 6 / 192 = 0.03125, and a quarter of
    // that is 0.0078125.
    EXPECT_FLOAT_EQ(completion->OveralAverage(), 0.0078125f);
}

TEST_F(MuseumRules, ACompleteMuseumIsExactlyOneAndCatchesAndKillsCountOnce) {
    // Each kind is caught three times more than it has places in the aquarium, so a count without
    // a limit would go past 40.
    for (Fishing::CatchId id : engine::EnumValues<Fishing::CatchId>())
        GameStats::Set(Fishing::FishingHelper::CaughtKey(id), Fishing::FishingData::GetCatch(id).AquariumSlot + 3.f);
    for (NpcId id : NpcOrder::List()) GameStats::Set(engine::Str(id) + std::string("Killed"), 2);
    auto* equipment = State<EquipmentState>();
    // Equipment is keyed by part name followed by set name; with each pair owned the armory is
    // full.
    for (SetId set : engine::EnumValues<SetId>())
        for (const std::string& part : SetPart::AllPart()) equipment->Get(part + std::string(engine::Str(set)))->SetOwned(true);
    for (TrophyId id : engine::EnumValues<TrophyId>()) GameStats::Set(Trophy::Key(id), 1);
    EXPECT_EQ(completion->Aquarium().Current(), 40) << "catches beyond the places add nothing";
    EXPECT_EQ(completion->Gallery().Current(), 82) << "a second kill adds nothing";
    EXPECT_EQ(completion->Trophies().Current(), 35) << "the medals are not handed over yet";
    // Medal grades come in through a function set from outside. Until then they count as nothing;
    // a grade of 6 for each medal adds the missing 90 to the 35 trophies.
    completion->SetMedalGrades([](MainStats, MedalId) { return 6; });
    // Exact equality holds because four ratios of exactly 1 average to 1 without rounding.
    EXPECT_EQ(completion->OveralAverage(), 1.f);
}

// The stash fills itself by listening to the calendar: the test only moves the days on and reads
// the result.
TEST_F(MuseumRules, TheStashTakesTheSharesPartOfEachDaysIncome) {
    // Read once for all the cases, since nothing in them changes the completion that the income
    // depends on.
    const float income = stash->MuseumIncome();
    ASSERT_GT(income, 0);
    struct Case {
        int upgrades;
        std::vector<float> days;
        float share, stocked;
    };
    // Each upgrade adds 5 points to the share, so 20 upgrades reach 100. Without a share the days
    // that pass are not counted as stocked either. In the third case 10% of the income is stocked
    // for 1 day and then for 0.1, which is 0.11 of a day's income.
    const std::vector<Case> cases{{0, {1, 1}, 0, 0}, {1, {1}, 5, 1}, {2, {1, 0.1f}, 10, 1.1f}, {20, {7}, 100, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upgrades << " upgrades");
        // Clears the share, the value and the days left by the case before.
        stash->Default();
        for (int i = 0; i < c.upgrades; ++i) stash->Upgrade();
        EXPECT_EQ(stash->SharePercent(), c.share);
        float expected = 0;
        for (float d : c.days) {
            // Added up day by day like the stash does it; the comparison below allows for float
            // rounding.
            expected += income * c.share / 100 * d;
            days->Increase(d);
        }
        EXPECT_FLOAT_EQ(stash->Value(), expected);
        EXPECT_FLOAT_EQ(stash->DayStocked(), c.stocked);
    }
    const float stocked = stash->Value();
    // Winning trophies raises the completion and with it the income from now on. The amount
    // already stocked must not be worked out again.
    for (TrophyId id : engine::EnumValues<TrophyId>()) GameStats::Set(Trophy::Key(id), 1);
    EXPECT_GT(stash->MuseumIncome(), income) << "the income follows the completion";
    EXPECT_EQ(stash->Value(), stocked) << "what is stocked stays as it was";
    int changed = 0;
    // Added only now, so that the count covers the withdrawal alone and not the days that passed
    // before.
    stash->Changed.Add([&changed] { ++changed; });
    // Hands out the full amount and sets both value and days back to zero, with a single notice to
    // the listeners.
    EXPECT_EQ(stash->Withdraw(), stocked);
    EXPECT_EQ(stash->Value(), 0);
    EXPECT_EQ(stash->DayStocked(), 0);
    EXPECT_EQ(changed, 1);
}

// A full purse is seven days. Coins are 2 plus the whole part of 15 times the fill: 3.5 days fill
// half, 2 + 7.5, so 9 coins. The sprite is four times the fill rounded up: 1.75 days is exactly a
// quarter and gives 1, while 1.8 already gives 2. Past seven days both stay at their highest.
TEST_F(MuseumRules, ThePurseThrowsTwoToSeventeenCoinsAndFillsItsSprites) {
    struct Case {
        float days;
        int coins, sprite;
    };
    for (const Case& c : std::vector<Case>{{0, 2, 0}, {0.5f, 3, 1}, {1.75f, 5, 1}, {1.8f, 5, 2}, {3.5f, 9, 2},
                                           {5.25f, 13, 3}, {5.3f, 13, 4}, {7, 17, 4}, {30, 17, 4}}) {
        SCOPED_TRACE(testing::Message() << c.days << " days");
        // Sets the field directly, so neither the calendar nor a share is needed.
        stash->dayStocked = c.days;
        EXPECT_EQ(Museum::MuseumIncome::CoinsFor(stash->PurseFillRatio()), c.coins);
        EXPECT_EQ(Museum::MuseumIncome::SpriteIndexFor(stash->PurseFillRatio()), c.sprite);
    }
}

TEST_F(MuseumRules, TheStashIsSavedAndReadBackExactlyAndKeepsItsListeners) {
    auto* saves = State<System::SaveManager>();
    // Fractions that binary floats cannot hold exactly, so the exact comparison after loading
    // fails if the save drops digits.
    stash->value = 1234.5678f;
    stash->dayStocked = 2.1f;
    stash->sharePercent = 35;
    ASSERT_TRUE(saves->Save());
    // Wipes the stash between saving and loading; otherwise the old values would pass the checks
    // by themselves.
    stash->Default();
    ASSERT_TRUE(saves->Load());
    EXPECT_EQ(stash->Value(), 1234.5678f);
    EXPECT_EQ(stash->DayStocked(), 2.1f);
    EXPECT_EQ(stash->SharePercent(), 35);
    // Loading must fill the same object and keep its link to the calendar. The loaded share of 35
    // is above zero, so the day counts: 2.1 + 1 = 3.1.
    days->Increase(1);
    EXPECT_FLOAT_EQ(stash->DayStocked(), 3.1f) << "still listening to the calendar";
}

// A submit unlocks each trophy whose threshold is reached, highest first, so one large count can
// bring several at once.
TEST_F(MuseumRules, EachTrophyFamilyUnlocksByItsRuleInItsOrder) {
    struct Case {
        const char* what;
        std::function<void()> submit;
        std::vector<TrophyId> unlocked;
    };
    // Marks the first n kinds as caught once each. SubmitFish takes no number: it counts the kinds
    // in the game statistics itself. The inner lambda copies n because it runs long after the
    // outer call has returned.
    const auto fishKinds = [](int n) {
        return [n] {
            for (int i = 0; i < n; ++i) GameStats::Set(Fishing::FishingHelper::CaughtKey(static_cast<Fishing::CatchId>(i)), 1);
            Trophy::SubmitFish();
        };
    };
    using T = TrophyId;
    // Counts sit on a threshold or just below it: 9 coins unlock nothing, 10 the first trophy. Two
    // friends already bring two trophies.
    const std::vector<Case> cases{
        {"coin 9", [] { Trophy::SubmitCoin(9); }, {}},
        {"coin 10", [] { Trophy::SubmitCoin(10); }, {T::Coin1}},
        {"coin 25", [] { Trophy::SubmitCoin(25); }, {T::Coin2, T::Coin1}},
        {"coin 30", [] { Trophy::SubmitCoin(30); }, {T::Coin3, T::Coin2, T::Coin1}},
        {"fish 2", fishKinds(2), {}},
        {"fish 3", fishKinds(3), {T::Fish1}},
        {"fish 8", fishKinds(8), {T::Fish2, T::Fish1}},
        {"fish 11", fishKinds(11), {T::Fish3, T::Fish2, T::Fish1}},
        {"pet 2", [] { Trophy::SubmitPet(2); }, {}},
        {"pet 3", [] { Trophy::SubmitPet(3); }, {T::Pet1}},
        {"pet 8", [] { Trophy::SubmitPet(8); }, {T::Pet2, T::Pet1}},
        {"pet 11", [] { Trophy::SubmitPet(11); }, {T::Pet3, T::Pet2, T::Pet1}},
        {"friend 0", [] { Trophy::SubmitFriend(0); }, {}},
        {"friend 2", [] { Trophy::SubmitFriend(2); }, {T::Friend2, T::Friend1}},
        {"friend 3", [] { Trophy::SubmitFriend(3); }, {T::Friend3, T::Friend2, T::Friend1}},
        {"bosses", [] {
             // Bosses go by their kill counts, where one kill is enough and three make no
             // difference.
             GameStats::Set("PupsyKilled", 1);
             GameStats::Set("ZazeKilled", 3);
             Trophy::SubmitBoss();
         }, {T::Boss2, T::Boss6}},
        {"a lost child", [] { Trophy::Unlock(T::LostChild7); }, {T::LostChild7}},
    };
    std::vector<TrophyId> seen;
    // One listener serves all the cases; it records the ids in the order they are announced.
    Trophy::FirstUnlocked().Add([&seen](TrophyId id) { seen.push_back(id); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the statistics back to their defaults, which also locks the trophies again. The
        // list is cleared after that, so it holds only what the submit itself announces.
        GameStats::SetState(GameStatsDefault::Default());
        seen.clear();
        c.submit();
        EXPECT_EQ(seen, c.unlocked);
        for (TrophyId id : c.unlocked) EXPECT_TRUE(Trophy::IsUnlocked(id));
        seen.clear();
        // The same submit again, now with the trophies unlocked, must announce nothing.
        c.submit();
        EXPECT_TRUE(seen.empty()) << "a trophy is announced once";
    }
}

TEST_F(MuseumRules, EveryTrophyHasItsNameAndDescription) {
    // The lost children share one name, while the descriptions are kept per trophy.
    EXPECT_EQ(Trophy::GetNameTerm(TrophyId::LostChild3), "Trophy/Name/LostChildren");
    EXPECT_EQ(Trophy::GetDescTerm(TrophyId::Pet2), "Trophy/Description/Pet2");
    EXPECT_EQ(Trophy::ToChildGender(TrophyId::LostChild10), "LostChildBoy");
    EXPECT_EQ(Trophy::ToChildGender(TrophyId::LostChild7), "LostChildGirl");
    for (TrophyId id : engine::EnumValues<TrophyId>()) {
        // Goes through all the ids, so a new trophy without its texts fails here with its name in
        // the message.
        EXPECT_TRUE(engine::Localization::Has(Trophy::GetNameTerm(id))) << engine::Str(id);
        EXPECT_TRUE(engine::Localization::Has(Trophy::GetDescTerm(id))) << engine::Str(id);
    }
}

// The first banner comes from the unlock itself, the other two from direct calls. The loop then
// steps through time and notes each change of title with its moment.
TEST_F(MuseumRules, BannersPoppedInOneFrameShowOneAfterTheOtherInCallOrder) {
    MuseumNotif* notif = Single<MuseumNotif>();
    ASSERT_NE(notif, nullptr);
    ASSERT_EQ(MuseumNotif::Instance(), notif);
    EXPECT_FALSE(notif->Owner().ActiveSelf()) << "hidden until a pop";
    // Set before the pop, because the banner shows the number caught over the number of places,
    // "3/" and the slots.
    GameStats::Set(Fishing::FishingHelper::CaughtKey(Fishing::CatchId::Red), 3);
    Trophy::Unlock(TrophyId::Coin1);
    notif->Pop(Fishing::CatchId::Red);
    notif->Pop(MedalId::ComboStar, 2);
    EXPECT_TRUE(MuseumNotif::Running());
    // The banner on show has left the queue, so three pops leave two waiting.
    EXPECT_EQ(notif->Queued(), 2u);
    engine::Text* title = notif->title.Get();
    ASSERT_NE(title, nullptr);
    const std::string fish = Loc::Get("Town/Museum/Fish/Name/Red") + " 3/" +
                             std::to_string(Fishing::FishingData::GetCatch(Fishing::CatchId::Red).AquariumSlot);
    const std::vector<std::string> shown{Loc::Get("Trophy/Name/Coin1"), fish, Loc::Get("Interface/MuseumNotif/MedalComboStar")};
    // Each shows for its 4 s and its pop-out, and the next follows at once.
    std::vector<std::string> titles{title->GetText()};
    // The first banner is up before the first step, so its title and its start at 0 are entered by
    // hand.
    std::vector<float> starts{0};
    float t = 0;
    // The 20 seconds end the loop if the banners never stop.
    while (MuseumNotif::Running() && t < 20) {
        Step();
        // Counts unscaled time, the clock the banners' lengths are checked against.
        t += engine::Time::UnscaledDeltaTime();
        // Noticing a new banner by its title works because no two neighbours in the queue have the
        // same one.
        if (notif->Owner().ActiveSelf() && title->GetText() != titles.back()) {
            titles.push_back(title->GetText());
            starts.push_back(t);
        }
    }
    EXPECT_EQ(titles, shown);
    const float each = MuseumNotif::Duration + MuseumNotif::PopOutDuration;
    // Asserted before starts[1] and starts[2] are read.
    ASSERT_EQ(starts.size(), 3u);
    // The tolerance leaves room for a banner ending between two steps; a pause between banners
    // would exceed it.
    EXPECT_NEAR(starts[1], each, 0.05f);
    EXPECT_NEAR(starts[2], 2 * each, 0.05f);
    EXPECT_NEAR(t, 3 * each, 0.05f);
    EXPECT_FALSE(MuseumNotif::Running());
    EXPECT_FALSE(notif->Owner().ActiveSelf());
    EXPECT_EQ(notif->Queued(), 0u);
}

}  // namespace
}  // namespace gametest
