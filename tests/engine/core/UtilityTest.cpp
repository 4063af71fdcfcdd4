// Enumeration tables, ordered maps, random generators and number texts.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/core/Core.h"

using namespace engine;
using coretest::Stat;

namespace {

TEST(EnumTest, NamesParseAndListInNumericOrder) {
    EXPECT_EQ(Str(Stat::Defense), "Defense");
    EXPECT_EQ(ToEnum<Stat>("Agility"), Stat::Agility);
    EXPECT_THROW(ToEnum<Stat>("Luck"), std::invalid_argument);
    // Sorted by value: Agility is 5 and Defense 10, so Agility comes first although it is declared
    // last.
    EXPECT_EQ(EnumValues<Stat>(), (std::vector<Stat>{Stat::Melee, Stat::Range, Stat::Magic, Stat::Agility, Stat::Defense}));
    // A value without a name is written as its number.
    EXPECT_EQ(Str(static_cast<Stat>(42)), "42");
    EXPECT_EQ(Str(KeyCode::Alpha1), "Alpha1");
    EXPECT_EQ(Str(KeyCode::RightArrow), "RightArrow");
    EXPECT_EQ(ToEnum<KeyCode>("Keypad7"), KeyCode::Keypad7);
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplaceAndRemove) {
    OrderedMap<std::string, int> m;
    m.Set("z", 1);
    m.Set("a", 2);
    m.Set("m", 3);
    m.Set("z", 10);  // replaced in place
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_TRUE(m.Remove("a"));
    // A missing key is added at the end by the index operator, behind the two keys that the
    // removal left in order.
    m["b"] = 4;
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"z", "m", "b"}));
    EXPECT_EQ(m.At("m"), 3);
    EXPECT_FALSE(m.TryAdd("z", 0));
    EXPECT_THROW(m.At("a"), std::out_of_range);
}

TEST(OrderedMapTest, StringKeysAreFoundByViewsAndLiterals) {
    OrderedMap<std::string, int> m;
    m.Set("_Fill", 1);
    m.Set("_FillPhase", 2);
    m.Set("_FlashAmount", 3);
    const std::string buffer = "_FillPhaseX";
    // The views cover "_FillPhase" and "_Fill" inside a longer text. A lookup that read on to the
    // terminator would see "_FillPhaseX" for both and find neither.
    const std::string_view phase(buffer.data(), 10), fill(buffer.data(), 5);  // not terminated after the name
    ASSERT_NE(m.Find(phase), nullptr);
    EXPECT_EQ(*m.Find(phase), 2);
    EXPECT_EQ(*m.Find(fill), 1);
    EXPECT_EQ(m.Find(std::string_view(buffer)), nullptr) << "a longer name is another key";
    EXPECT_TRUE(m.ContainsKey(std::string_view("_FlashAmount")));
    EXPECT_FALSE(m.ContainsKey(std::string_view("_Flash")));
    EXPECT_TRUE(m.Remove("_Fill"));
    EXPECT_EQ(m.Find(fill), nullptr);
    *m.Find(std::string_view("_FlashAmount")) = 30;  // its index moved down with the removal
    EXPECT_EQ(m.At("_FlashAmount"), 30);
    // Lookup must work through a const map too.
    const auto& view = m;
    EXPECT_EQ(*view.Find("_FillPhase"), 2);
}

TEST(RandomTest, RangesAndSeeding) {
    RandomGenerator g(7);
    bool sawLow = false;
    // The integer range leaves out its upper bound, while the float range may return it. With 2000
    // draws from 3, 4 and 5, missing the low bound by chance is out of the question.
    for (int i = 0; i < 2000; ++i) {
        int v = g.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        float f = g.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawLow);
    // Equal bounds return that value, even for integers, where the upper bound is otherwise left
    // out.
    EXPECT_EQ(g.Range(4, 4), 4);
    EXPECT_EQ(g.Range(2.5f, 2.5f), 2.5f);
    RandomGenerator a(99), b(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
}

// The numbers are pinned, so a change to the seeding or to the order of the subtractions fails
// here.
TEST(RandomTest, SubtractiveGeneratorMatchesItsKnownSequence) {
    EXPECT_EQ(SubtractiveRandom(0).Next(), 1559595546);
    SubtractiveRandom one(1);
    EXPECT_EQ(one.Next(), 534011718);
    EXPECT_EQ(one.Next(), 237820880);
    EXPECT_EQ(one.Next(), 1002897798);
    SubtractiveRandom r(0);
    // The first draw of seed 0 is scaled to the range: 1559595546 / 2147483647 is about 0.726,
    // times 100 is 72.6, and the cast cuts it to 72.
    EXPECT_EQ(r.Next(0, 100), static_cast<int>(100 * (1559595546 * (1.0 / 2147483647))));
}

TEST(NumberFormatTest, ShortestGroupedFixedAndHalfEven) {
    EXPECT_EQ(format::Shortest(0.882f), "0.882");
    EXPECT_EQ(format::Shortest(12.0f), "12");
    EXPECT_EQ(format::Shortest(21.25), "21.25");
    EXPECT_EQ(format::Shortest(1e20f), "100000000000000000000");
    // Negative zero loses its sign, and so does the small negative number that Fixed rounds to
    // zero below.
    EXPECT_EQ(format::Shortest(-0.0f), "0");
    EXPECT_EQ(format::Grouped(1234567), "1,234,567");
    EXPECT_EQ(format::Grouped(-1000), "-1,000");
    EXPECT_EQ(format::Grouped(999), "999");
    EXPECT_EQ(format::Fixed(2.5, 2), "2.50");
    EXPECT_EQ(format::Fixed(-0.001, 1), "0.0");
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last two inputs lie just
    // beside a tie and round to the nearest whole number.
    struct Case {
        double in, out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}};
    for (auto& c : cases) EXPECT_EQ(format::RoundHalfEven(c.in), c.out) << c.in;
    // The tie is judged after scaling: 267.5 goes to 268, 266.5 to 266 and 12.5 to 12. The double
    // nearest to 2.675 lies slightly below it, so rounding its exact value would give 2.67.
    EXPECT_DOUBLE_EQ(format::RoundDecimals(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(format::RoundDecimals(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(format::RoundDecimals(1.25, 1), 1.2);
    double d;
    EXPECT_TRUE(format::Parse("1.5", d));
    EXPECT_EQ(d, 1.5);
    EXPECT_FALSE(format::Parse("1,5", d));
}

}  // namespace
