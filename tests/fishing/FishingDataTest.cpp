// The fishing tables: catches, spots, rods, depths and the aquarium test.

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "GameFixture.h"
#include "state/GameStatsDefault.h"
#include "state/FishingData.h"
#include "library/GameStats.h"

namespace gametest {
namespace {

using namespace Fishing;
using enum CatchId;

TEST(FishingData, CatchTableHoldsElevenCatchesAndFortyPlaces) {
    EXPECT_EQ(FishingData::NbTotalFish(), 11);
    int places = 0;
    // The sum walks the enum rather than the rows below, so a catch added without a row still
    // shifts it: 7+5+5+3+4+4+2+3+2+3+2 = 40.
    for (CatchId id : engine::EnumValues<CatchId>()) places += FishingData::GetCatch(id).AquariumSlot;
    EXPECT_EQ(places, 40);

    struct Row {
        CatchId id;
        int rarity;
        float power;
        int slots;
    };
    const Row rows[] = {{Red, 1, 1.2f, 7},   {Blue, 2, 1.6f, 5},  {Yellow, 2, 1.4f, 5}, {Purple, 3, 2.5f, 3},
                        {Ball, 3, 2, 4},     {Cyan, 2, 1.8f, 4},  {Green, 3, 3, 2},     {Golden, 4, 3, 3},
                        {Brown, 4, 3, 2},    {Fire, 10, 2, 3},    {Dolphin, 5, 4, 2}};
    for (const Row& r : rows) {
        CatchDataStru d = FishingData::GetCatch(r.id);
        EXPECT_EQ(d.Rarity, r.rarity) << engine::Str(r.id);
        EXPECT_FLOAT_EQ(d.Power, r.power) << engine::Str(r.id);
        EXPECT_EQ(d.AquariumSlot, r.slots) << engine::Str(r.id);
    }
}

TEST(FishingData, SpotsListTheirCatchesInCardOrder) {
    const std::vector<std::vector<CatchId>> spots = {{Red, Cyan, Fire},
                                                     {Cyan, Blue, Ball},
                                                     {Blue, Green, Golden, Fire},
                                                     {Yellow, Ball, Dolphin},
                                                     {Purple, Brown, Green, Fire},
                                                     {Red, Brown, Dolphin, Fire}};
    // The index makes the key, so spots[3] is checked against "Fishing3". Comparing vectors
    // compares order too: the same catches in another order fail.
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_EQ(FishingData::GetAvailableCatches("Fishing" + std::to_string(i)), spots[i]) << i;
    // Fire lives at four spots.
    int fireSpots = 0;
    // The count is taken from the table itself, not from the list above, so Fire added at a
    // further spot would show here too.
    for (const auto& [spot, list] : FishingData::CatchLocalization())
        fireSpots += static_cast<int>(std::count(list.begin(), list.end(), Fire));
    EXPECT_EQ(fireSpots, 4);
    // The map keeps fishing stages 0 to 9; the table only 0 to 5: a failed lookup.
    EXPECT_THROW(FishingData::GetAvailableCatches("Fishing6"), std::out_of_range);
    EXPECT_THROW(FishingData::GetAvailableCatches("Town"), std::out_of_range);
}

TEST(FishingData, RodsAndDepths) {
    struct Rod {
        int level;
        Depth depth;
        float reel, empty, tension;
    };
    for (Rod r : {Rod{1, Depth::Close, 2.5f, 1.5f, 10}, Rod{2, Depth::Medium, 4, 1.5f, 20},
                  Rod{3, Depth::Far, 6, 1.5f, 30}}) {
        RodDataStru d = FishingData::GetRodData(r.level);
        EXPECT_EQ(d.MaxDepth, r.depth) << r.level;
        EXPECT_FLOAT_EQ(d.ReelPower, r.reel) << r.level;
        EXPECT_FLOAT_EQ(d.ReelSpeedEmpty, r.empty) << r.level;
        EXPECT_FLOAT_EQ(d.TensionMax, r.tension) << r.level;
    }
    // Valid levels run from 1 to 3; the neighbours on both sides must throw instead of yielding
    // some other rod.
    EXPECT_THROW(FishingData::GetRodData(0), std::out_of_range);
    EXPECT_THROW(FishingData::GetRodData(4), std::out_of_range);

    EXPECT_EQ(engine::EnumValues<Depth>().size(), 4u);  // Max counts, without a place
    EXPECT_THROW(FishingData::DepthPos(Depth::Max), std::out_of_range);
    struct Case {
        float x;
        Depth depth;
    };
    // Each limit belongs to the deeper side: 3.49 is still Close and 3.5 already Medium, 5.74 is
    // Medium and 5.75 Far. A negative x counts as Close as well.
    for (Case c : {Case{-3, Depth::Close}, Case{1.0f, Depth::Close}, Case{1.8f, Depth::Close},
                   Case{3.49f, Depth::Close}, Case{3.5f, Depth::Medium}, Case{5.74f, Depth::Medium},
                   Case{5.75f, Depth::Far}, Case{8, Depth::Far}})
        EXPECT_EQ(FishingHelper::GetDepth(c.x), c.depth) << c.x;
}

class FishingHelperStats : public GameTest {
protected:
    // GameStats is reached through static calls, and gtest builds the fixture anew for each test,
    // so installing the default state here keeps counts set by one test out of the next.
    FishingHelperStats() { RUzevivur::GameStats::SetState(GameStatsDefault::Default()); }
};

TEST_F(FishingHelperStats, OwnAllWhenTheCountFillsThePlaces) {
    using RUzevivur::GameStats;
    // The key is the enumerator's name followed by "Caught"; the literal keys below depend on that
    // form.
    EXPECT_EQ(FishingHelper::CaughtKey(Red), "RedCaught");
    // Red has 7 places in the catch table, so 6 is one short, 7 fills them, and 9 shows that the
    // rule is "at least" and not "exactly".
    GameStats::Set("RedCaught", 6);
    EXPECT_FALSE(FishingHelper::OwnAll(Red));
    GameStats::Set("RedCaught", 7);
    EXPECT_TRUE(FishingHelper::OwnAll(Red));
    GameStats::Set("RedCaught", 9);
    EXPECT_TRUE(FishingHelper::OwnAll(Red));
    // Counts are kept per catch: Red's 9 does nothing for Dolphin, whose own 2 places are still
    // unfilled.
    EXPECT_FALSE(FishingHelper::OwnAll(Dolphin));
    for (CatchId id : engine::EnumValues<CatchId>()) EXPECT_TRUE(FishingHelper::IsFish(id));
}

}  // namespace
}  // namespace gametest
