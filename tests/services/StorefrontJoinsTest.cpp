// The storefront facades fed by the run's real states: the states' changes reach the Kartridge
// statistics through the storefront hook, the complete museum earns its achievement at each town
// start, and the medals, fish and museum statistics are read from the training and the museum.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameScene.h"
#include "engine/core/Enum.h"
#include "ids/CatchId.h"
#include "library/GameStats.h"
#include "services/KartridgeAPI.h"
#include "services/SteamAPI.h"
#include "state/DialogState.h"
#include "state/FishingData.h"
#include "state/MercState.h"
#include "state/MissionState.h"
#include "state/PetState.h"
#include "state/Tutorial.h"
#include "state/XpHero.h"

namespace gametest {
namespace {

using RUzevivur::GameStats;

// Runs on the game scene with its real states and reads back what they submitted, so a broken link
// between a state and the storefront shows up as a missing statistic.
class StorefrontJoins : public GameScene {
protected:
    StorefrontJoins() {
        kartridge = Single<KartridgeAPI>();
        // SubmitMedal sends nothing while the tutorial runs, so it is switched off for each test
        // here. The one test that needs it turns it on itself.
        Tutorial::SetRunning(false);
    }
    /// The last value submitted under the id, if any.
    std::optional<std::int64_t> Last(const std::string& id) const {
        // Submissions are kept in order, so the last match is the current value. An empty result
        // means the id was never sent, which is different from a submitted 0.
        std::optional<std::int64_t> v;
        for (const KartridgeAPI::Stat& s : kartridge->Submitted())
            if (s.id == id) v = s.value;
        return v;
    }
    KartridgeAPI* kartridge = nullptr;
};

TEST_F(StorefrontJoins, TheStatesChangesReachTheKartridgeStatistics) {
    ASSERT_NE(kartridge, nullptr);
    State<Pet::PetState>()->Catch(NpcId::Turtle, 0);
    EXPECT_EQ(Last("NbPet"), 1);

    auto* mercs = State<Merc::MercState>();
    mercs->Hire(NpcId::VizeMerc1, 99);
    // Marks the contract as ending but submits nothing yet. The relationship is sent when
    // CheckContractEnding settles it.
    mercs->SetContractEndingWith(NpcId::VizeMerc1);
    EXPECT_EQ(Last("BestRelationship"), std::nullopt) << "nothing before the contract ends";
    mercs->CheckContractEnding();
    EXPECT_EQ(Last("BestRelationship"), mercs->BestRelationship());

    auto* xp = State<resources::XpHero>();
    const int level = xp->Level();
    // One point more than the level needs, so that rounding in the float cannot leave the hero
    // just short of it.
    xp->Increase(static_cast<float>(xp->GetNeededForLevel()) + 1);
    ASSERT_GT(xp->Level(), level);
    EXPECT_EQ(Last("PlayerLevel"), xp->Level());
}

TEST_F(StorefrontJoins, ACompleteMuseumEarnsItsAchievementAtEveryTownStart) {
    auto* dialogs = State<DialogState>();
    // The share of the museum is passed in directly: 0.99 must not count as complete, 1 must.
    dialogs->CheckNewInTown(0, 0.99f);
    EXPECT_FALSE(SteamAPI::Decided().contains(AchievementId::Museum100));
    dialogs->CheckNewInTown(0, 1.f);
    EXPECT_TRUE(SteamAPI::Decided().contains(AchievementId::Museum100));
}

TEST_F(StorefrontJoins, MedalsAreReadFromTheTrainingsBestsAndMissions) {
    // The values are chosen around the grades: 150 gives 3, 7 stars give 0, and 400 and 600 both
    // give 6, the top grade. 25 missions give 2.
    GameStats::Set("MeleeCombo", 150);      // grade 3
    GameStats::Set("AgilityComboStar", 7);  // just below grade 1
    GameStats::Set("MagicCombo", 400);
    GameStats::Set("RangeCombo", 600);
    GameStats::Set("DefenseCombo", 600);
    State<Training::MissionState>()->SetNum(MainStats::Range, 25);  // grade 2

    Tutorial::SetRunning(true);
    kartridge->SubmitMedal();
    EXPECT_TRUE(kartridge->Submitted().empty()) << "nothing while the tutorial runs";
    Tutorial::SetRunning(false);
    kartridge->SubmitMedal();
    // Every medal is submitted, those at grade 0 included. The assertion stops the test before
    // front() could be called on an empty list.
    ASSERT_EQ(kartridge->Submitted().size(), 15u);
    EXPECT_EQ(kartridge->Submitted().front().id, "MedalMeleeCombo");
    const std::pair<const char*, int> cases[] = {{"MedalMeleeCombo", 3},     {"MedalAgilityComboStar", 0},
                                                 {"MedalMagicCombo", 6},     {"MedalRangeMission", 2},
                                                 {"MedalMeleeMission", 0},   {"MedalDefenseCombo", 6}};
    for (const auto& [id, grade] : cases) EXPECT_EQ(Last(id), grade) << id;

    // Three disciplines at the top combo grade: the six combo achievements, not the all-medals one.
    SteamAPI::SubmitMedal();
    // Checks the first and the last of the six combo achievements. Magic, Range and Defense at
    // grade 6 earn them, while Melee at 3 and Agility at 0 keep the all-medals one away.
    for (AchievementId a : {AchievementId::TrainingCombo1, AchievementId::TrainingCombo6})
        EXPECT_TRUE(SteamAPI::Decided().contains(a)) << engine::Str(a);
    EXPECT_FALSE(SteamAPI::Decided().contains(AchievementId::TrainingAllMedal));
}

TEST_F(StorefrontJoins, TheAquariumAndTheMuseumAreSubmittedInWholePerCents) {
    kartridge->SubmitFish();
    kartridge->SubmitMuseum();
    EXPECT_EQ(Last("AquariumCompletion"), 0);
    EXPECT_EQ(Last("MuseumCompletion"), 0) << "a new game's six armour pieces are under one per cent";
    int places = 0;
    for (Fishing::CatchId id : engine::EnumValues<Fishing::CatchId>()) {
        const int slot = Fishing::FishingData::GetCatch(id).AquariumSlot;
        // Stops at the first catch that would take the total past 10 places, so the aquarium stays
        // partly filled.
        if (places + slot > 10) break;
        // The caught count is set to the catch's number of aquarium places, so each catch fills
        // its places completely and adds that many to the total.
        GameStats::Set(Fishing::FishingHelper::CaughtKey(id), static_cast<float>(slot));
        places += slot;
    }
    // With no places filled, the expected value would be 0, the same as before the loop, and the
    // check below would prove nothing.
    ASSERT_GT(places, 0);
    kartridge->SubmitFish();
    // Whole per cents of 40 places, rounded down by the integer division: 9 places would give 900
    // / 40 = 22.
    EXPECT_EQ(Last("AquariumCompletion"), places * 100 / 40);
}

}  // namespace
}  // namespace gametest
