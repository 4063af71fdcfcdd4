// Equipment ids, tables, id queries and the equipment state.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/EquipmentData.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/SetPart.h"
#include "state/Tutorial.h"

namespace {

using engine::LogLevel;

// Covers the three ways an id is built. Full is the part followed by the set in all rows. Armour
// keeps its own slot and uses the bare set name as attachment; weapons and rings use the full id
// as attachment. A spear goes into the shared "Weapon" slot, while bow and throw have slots of
// their own.
TEST(EquipmentIdsTest, PartsAndSetsBuildTheirIds) {
    struct Case {
        const char* part;
        SetId set;
        const char* attachment;
        // Empty for a ring, which takes no slot on the skin. That differs from an empty string, so
        // callers have to test for a value first.
        std::optional<std::string> slot;
        const char* full;
        bool ring;
    } cases[] = {
        {"Shield", SetId::Iron, "Iron", "Shield", "ShieldIron", false},
        {"Shoulder1", SetId::Antic, "Antic", "Shoulder1", "Shoulder1Antic", false},
        {"Spear", SetId::Bone, "SpearBone", "Weapon", "SpearBone", false},
        {"RingB", SetId::Black, "RingBBlack", std::nullopt, "RingBBlack", true},
        {"Bow", SetId::Basic, "BowBasic", "Bow", "BowBasic", false},
        {"Throw", SetId::Iron, "ThrowIron", "Throw", "ThrowIron", false},
    };
    for (const Case& c : cases) {
        EquipmentIds ids(c.part, c.set);
        EXPECT_EQ(ids.Attachment, c.attachment) << c.full;
        EXPECT_EQ(ids.Slot, c.slot) << c.full;
        EXPECT_EQ(ids.Full, c.full);
        EXPECT_EQ(ids.IsRing(), c.ring) << c.full;
    }
}

TEST(EquipmentTables, RowsAndUnknownKeys) {
    auto staff = EquipmentData::GetWeapon("Staff");
    EXPECT_FLOAT_EQ(staff.meleeDmgMod, 0.5f);
    EXPECT_FLOAT_EQ(staff.magicDmgMod, 2);
    EXPECT_FLOAT_EQ(EquipmentData::GetWeapon("Great").meleeDmgMod, 1.7f);
    EXPECT_EQ(EquipmentData::GetRing("RingBBasic"), RingEffect::PreventDeath);
    EXPECT_EQ(EquipmentData::GetRing("RingAMageDark"), RingEffect::SpellCooldownReduction);
    EXPECT_EQ(EquipmentData::GetArmor(SetId::Black), ArmorSpecial::None);
    EXPECT_EQ(EquipmentData::NbSet(), 12);

    EXPECT_EQ(EquipmentIconData::List().Count(), 240u);
    // The second dagger has an icon row of its own, keyed with the 2 before the set name. Its
    // rotation is kept as entered, -200, and not turned into 160.
    auto dagger2 = EquipmentIconData::Get("Daggers2Pirate");
    EXPECT_EQ(dagger2.Offset, (engine::Vector3{16, 13, 0}));
    EXPECT_FLOAT_EQ(dagger2.Rotation, -200);
    EXPECT_FLOAT_EQ(EquipmentIconData::Get("SpearBlack").Rotation, -13.9f);

    // Every effect but None and RangeStack belongs to exactly one ring.
    std::set<RingEffect> effects;
    for (const auto& [id, row] : EquipmentData::RingData()) effects.insert(row.effect);
    // The table has 24 rows, as the last check of this test confirms, so 24 distinct effects mean
    // that no two rings share one.
    EXPECT_EQ(effects.size(), 24u);
    EXPECT_FALSE(effects.count(RingEffect::None) || effects.count(RingEffect::RangeStack));

    // A key the tables lack is logged and answers a neutral row.
    engine::LogCapture logs;
    // These three lookups account for the three errors counted below. The neutral answers are no
    // effect, a modifier of 1, which leaves a product unchanged, and a zero offset. "Daggers2"
    // fails because an icon key also needs its set.
    EXPECT_EQ(EquipmentData::GetRing("RingCIron"), RingEffect::None);
    EXPECT_FLOAT_EQ(EquipmentData::GetWeapon("Stick").meleeDmgMod, 1);
    EXPECT_EQ(EquipmentIconData::Get("Daggers2").Offset, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(logs.Count(LogLevel::Error), 3);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "do not have a key RingCIron"));
    // Still 24 after the failed lookup of RingCIron: asking for an unknown key must not insert a
    // row.
    EXPECT_EQ(EquipmentData::RingData().Count(), 24u);
}

// Checks the queries that work on the id text alone, with no equipment state. Ids arrive in two
// forms, a bare set name such as "Iron" or a part with its set such as "SpearBone", and both must
// be understood.
TEST(EquipmentQueries, ClassifyParseAndPair) {
    struct Category {
        const char* id;
        EquipmentCategory category;
    } categories[] = {{"Iron", EquipmentCategory::Armor},      {"RingAIron", EquipmentCategory::Ring},
                      {"ThrowBone", EquipmentCategory::Range}, {"SpearBone", EquipmentCategory::Melee},
                      {"Stick", EquipmentCategory::Armor},     {"Shoulder1Black", EquipmentCategory::Armor},
                      {"BowIron", EquipmentCategory::Range}};
    // Armour is the answer when the id starts with no ring, range or melee part. That is why a
    // bare "Iron" and even "Stick" land there.
    for (auto& c : categories) EXPECT_EQ(EquipmentHelper::GetCategory(c.id), c.category) << c.id;

    struct SetCase {
        const char* id;
        SetId set;
    } sets[] = {{"Stick", SetId::Basic},
                {"RingBMageDark", SetId::MageDark},
                {"Iron", SetId::Iron},
                {"HelmetRedPlate", SetId::RedPlate},
                {"", SetId::Basic}};
    // An id that contains no set name, the empty one included, counts as Basic.
    for (auto& c : sets) EXPECT_EQ(EquipmentHelper::GetSet(c.id), c.set) << c.id;

    // The default stick, a "Blunt" weapon part, sounds as a club.
    EXPECT_EQ(EquipmentHelper::GetAtkSound(EquipmentHelper::GetWeaponPart("Stick")), SfxAtk::Club);

    // The flag tells whether an id with its part counts: "HelmetIron" is armour with true and not
    // with false, while the bare "Iron" passes with false. A sword is refused even with true.
    EXPECT_TRUE(EquipmentHelper::IsArmor("HelmetIron", true));
    EXPECT_FALSE(EquipmentHelper::IsArmor("HelmetIron", false));
    EXPECT_TRUE(EquipmentHelper::IsArmor("Iron", false));
    EXPECT_FALSE(EquipmentHelper::IsArmor("SwordIron", true));
    EXPECT_TRUE(EquipmentHelper::IsMelee("DaggersAntic"));
    // The stick has a weapon part, as the sound check above shows, and is still not a melee piece.
    EXPECT_FALSE(EquipmentHelper::IsMelee("Stick"));
    EXPECT_TRUE(EquipmentHelper::Is2Handed("Staff"));
    EXPECT_FALSE(EquipmentHelper::Is2Handed("Sword"));
    EXPECT_TRUE(EquipmentHelper::ComesInPair(EquipmentIds("Daggers", SetId::Iron)));
    EXPECT_TRUE(EquipmentHelper::ComesInPair(EquipmentIds("Foot1", SetId::Iron)));
    EXPECT_FALSE(EquipmentHelper::ComesInPair(EquipmentIds("Helmet", SetId::Iron)));

    // The part functions swap a trailing 1 and 2 and leave other names alone, so "Daggers" maps to
    // itself both ways. The second attachment still exists for daggers, as "Daggers2Iron". It is
    // empty for a part that has no partner and for one that is already the second.
    struct PairCase {
        const char* part;
        const char* to2;
        const char* to1;
        const char* second;
    } pairs[] = {{"Hand1", "Hand2", "Hand1", "Hand2Iron"},
                 {"Hand2", "Hand2", "Hand1", ""},
                 {"Daggers", "Daggers", "Daggers", "Daggers2Iron"},
                 {"Helmet", "Helmet", "Helmet", ""}};
    for (auto& c : pairs) {
        EXPECT_EQ(EquipmentHelper::Part1To2(c.part), c.to2) << c.part;
        EXPECT_EQ(EquipmentHelper::Part2To1(c.part), c.to1) << c.part;
        EXPECT_EQ(EquipmentHelper::Attachment1To2(c.part, SetId::Iron), c.second) << c.part;
    }
}

TEST(EquipmentQueries, TermsSoundsAndRings) {
    EXPECT_EQ(EquipmentHelper::GetRingEffectTerm("RingBBasic"), "Equipment/RingEffect/PreventDeath");
    EXPECT_EQ(EquipmentHelper::GetNameTerm("Iron"), "Equipment/Name/Iron");
    // The reverse of the ring table. An effect that no ring carries gives an empty id, not an
    // error.
    EXPECT_EQ(EquipmentHelper::GetRingFromEffect(RingEffect::BlockStack), "RingBIron");
    EXPECT_EQ(EquipmentHelper::GetRingFromEffect(RingEffect::RangeStack), "");
    EXPECT_EQ(EquipmentHelper::GetRingFromEffect(RingEffect::None), "");

    // Names are matched exactly, case included. The axe sound is the answer for a name that is not
    // recognised, so "Bow", the empty name and the lower-case "sword" all end there.
    struct Sound {
        const char* part;
        SfxAtk sound;
    } sounds[] = {{"Sword", SfxAtk::Sword}, {"Great", SfxAtk::Great}, {"Blunt", SfxAtk::Club},
                  {"Spear", SfxAtk::Sword}, {"Staff", SfxAtk::Club},  {"Daggers", SfxAtk::Dagger},
                  {"BigAxe", SfxAtk::Axe},  {"Bow", SfxAtk::Axe},     {"", SfxAtk::Axe},
                  {"sword", SfxAtk::Axe}};
    for (auto& c : sounds) EXPECT_EQ(EquipmentHelper::GetAtkSound(c.part), c.sound) << c.part;
}

// Starts from the default table. The tutorial flag is static and outlives the test, so the
// destructor turns it off even when a failed assertion leaves a test early; left on, it would
// change the news seen by later tests.
class EquipmentStateTest : public ::testing::Test {
protected:
    EquipmentStateTest() { state.SetState(EquipmentState::DefaultState()); }
    ~EquipmentStateTest() override { Tutorial::SetRunning(false); }
    EquipmentState state;
};

TEST_F(EquipmentStateTest, AFreshTable) {
    EXPECT_EQ(state.State().Count(), 193u);
    EXPECT_EQ(state.BestArmorLevel(), 1);
    EXPECT_EQ(state.BestMeleeLevel(), 0);
    EXPECT_FALSE(state.OwnAHelmet());
    // The answer is the position of a set, counted from 0 for Basic; -1 means that nothing of the
    // category has been bought. A fresh hero has Basic armour and range pieces but no melee piece.
    EXPECT_EQ(state.GetLastBought(EquipmentCategory::Armor), 0);
    EXPECT_EQ(state.GetLastBought(EquipmentCategory::Melee), -1);
    EXPECT_EQ(state.GetLastBought(EquipmentCategory::Range), 0);
    for (EquipmentCategory c : engine::EnumValues<EquipmentCategory>()) EXPECT_FALSE(state.HasBoughtAll(c));
    EXPECT_EQ(state.GetNews(), EquipmentNews());
    EXPECT_EQ(state.GetFirstMeleePartUnlocked(), "");  // the stick is no melee piece of a set
    EXPECT_FALSE(state.OwnCompleteArmorSet("Basic"));
    EXPECT_TRUE(state.OwnAnArmorPartOf("Basic"));
    // Walks the list in the order given and skips owned pieces: BodyBasic is owned, so the helmet
    // is next.
    EXPECT_EQ(state.GetNextLocked({"BodyBasic", "HelmetBasic"}), "HelmetBasic");
    EXPECT_EQ(state.GetNextLocked<SetId>(), "");  // set names are no pieces: logged, skipped
}

TEST_F(EquipmentStateTest, BestPiecesAndPurchases) {
    // With no sword owned the result has an empty Part and Full, but its Set still reads Basic.
    // Test Full to see whether a piece was found, because Basic is also a real set.
    EquipmentIds none = state.GetBest("Sword");
    EXPECT_EQ(none.Set, SetId::Basic);
    EXPECT_EQ(none.Full, "");
    EXPECT_EQ(none.Part, "");
    int unlocked = 0;
    state.Unlocked.Add([&] { ++unlocked; });
    // The better sword is unlocked first, so the check on GetBest shows that the level decides and
    // not the latest unlock.
    state.Unlock("SwordIron", true);
    state.Unlock("SwordLeather", true);
    EXPECT_EQ(unlocked, 2);
    EquipmentIds best = state.GetBest("Sword");
    EXPECT_EQ(best.Full, "SwordIron");
    EXPECT_EQ(best.Slot, "Weapon");
    EXPECT_EQ(state.BestMeleeLevel(), 4);
    // Iron is at position 3 although its sword has level 4: positions start at 0, levels at 1.
    EXPECT_EQ(state.GetLastBought(EquipmentCategory::Melee), 3);

    // One piece of the last set is enough for HasBoughtAll. No helmet is owned at this point, so
    // the query does not look at each armour piece.
    state.Unlock("BodyBlack", false);
    EXPECT_TRUE(state.HasBoughtAll(EquipmentCategory::Armor));
    EXPECT_EQ(state.BestArmorLevel(), 12);
    state.Unlock("HelmetMageBlue", false);
    EXPECT_TRUE(state.OwnAHelmet());

    state.UnlockSet(SetId::Chitin, EquipmentCategory::Armor);
    EXPECT_TRUE(state.OwnCompleteArmorSet("Chitin"));
    // Lowering a level changes the next GetBest at once, so the best piece must not be remembered
    // between calls.
    state.SetLevel("SwordIron", 1);
    EXPECT_EQ(state.GetBest("Sword").Full, "SwordLeather");  // level 2 now beats level 1

    EXPECT_EQ(state.GetFirstMeleePartUnlocked(), "Sword");
    state.Unlock("StaffBasic", false);
    EXPECT_EQ(state.GetFirstMeleePartUnlocked(), "Staff");  // the Basic set comes first in table order
}

TEST_F(EquipmentStateTest, News) {
    struct Case {
        const char* piece;
        EquipmentNews news;
    } cases[] = {{"SpearBone", {.Melee = true}},
                 {"ShieldBasic", {.Armor = true}},
                 {"RingAIron", {.Rings = true}},
                 {"ThrowChitin", {.Range = true}}};
    for (const Case& c : cases) {
        // A fresh table for each row, or the mark from the row before would add its own category
        // to the news.
        state.SetState(EquipmentState::DefaultState());
        state.Unlock(c.piece, true);
        EXPECT_EQ(state.GetNews(), c.news) << c.piece << ": " << state.GetNews().ToString();
        EXPECT_TRUE(state.GetNews().Any());
    }

    // During the tutorial only the first new piece counts, and only as a melee piece.
    state.SetState(EquipmentState::DefaultState());
    state.Unlock("HelmetBasic", true);
    state.Unlock("SwordBasic", true);
    Tutorial::SetRunning(true);
    // The helmet is the first new piece and is not melee, so nothing is reported even though the
    // sword is new too.
    EXPECT_EQ(state.GetNews(), EquipmentNews());
    // With the helmet's mark gone the sword becomes the first new piece, and the melee news
    // appears.
    state.Get("HelmetBasic")->SetIsNew(false);
    EXPECT_EQ(state.GetNews(), (EquipmentNews{.Melee = true}));
    Tutorial::SetRunning(false);

    state.Unlock("RingBAntic", true);
    state.Unlock("BowIron", true);
    // Clears the marks on the sword and the bow, and leaves the ring's.
    state.CleanIsNewExceptRing();
    EXPECT_TRUE(state.Get("RingBAntic")->IsNew());
    EXPECT_EQ(state.GetNews(), (EquipmentNews{.Rings = true}));
    state.Unlock("RingBAntic", false);  // an unlock without the mark clears it
    EXPECT_FALSE(state.GetNews().Any());
}

// Two of the six Iron armour pieces are owned, so each round draws three out of four. The fixed
// seed makes the twenty rounds the same on each run.
TEST_F(EquipmentStateTest, RandomLockedPiecesAreDistinctAndNotOwned) {
    engine::Random::InitState(7);
    state.Unlock("HelmetIron", false);
    state.Unlock("BodyIron", false);
    for (int round = 0; round < 20; ++round) {
        auto picks = state.GetRandomLocked(3, SetId::Iron, SetPart::ArmorParts);
        ASSERT_EQ(picks.size(), 3u);
        std::set<std::string> fulls;
        for (auto& p : picks) {
            fulls.insert(p.Full);
            EXPECT_FALSE(state.Get(p.Full)->Owned()) << p.Full;
            EXPECT_EQ(p.Set, SetId::Iron);
        }
        // Repeated ids would collapse in the set, so a size of 3 proves the picks distinct.
        EXPECT_EQ(fulls.size(), 3u);
    }
    for (const char* p : {"Shoulder1Iron", "Hand1Iron", "Foot1Iron"}) state.Unlock(p, false);
    // Three are asked for but one is still locked: the result is shorter instead of repeating a
    // piece, so callers must go by its size.
    auto last = state.GetRandomLocked(3, SetId::Iron, SetPart::ArmorParts);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].Full, "ShieldIron");
    EXPECT_TRUE(state.GetRandomLocked(0, SetId::Bone, SetPart::ArmorParts).empty());
    state.Unlock("ShieldIron", false);
    EXPECT_TRUE(state.GetRandomLocked(3, SetId::Iron, SetPart::ArmorParts).empty());
}

// Unknown ids must not create rows, raise Unlocked or change a level. Each kind of call is tried
// once, and the table size is compared with the fresh one at the end.
TEST_F(EquipmentStateTest, UnknownPiecesAreLoggedAndNeverAdded) {
    engine::LogCapture logs;
    int unlocked = 0;
    state.Unlocked.Add([&] { ++unlocked; });
    state.Unlock("SwordGold", true);
    state.SetLevel("Stick2", 9);
    EXPECT_FALSE(state.OwnCompleteArmorSet("Gold"));
    // The part is joined with the set before the lookup, so the error names "CapeIron".
    EXPECT_TRUE(state.GetRandomLocked(2, SetId::Iron, {"Cape"}).empty());
    EXPECT_EQ(state.Get("SwordGold"), nullptr);
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(state.State().Count(), 193u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "SwordGold"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "CapeIron"));

    // Before any load the table is empty: queries answer their neutral values.
    EquipmentState empty;
    // The same -1 as for a loaded table without a melee piece, while the best armour level is 0
    // here and 1 after loading the defaults.
    EXPECT_EQ(empty.GetLastBought(EquipmentCategory::Melee), -1);
    EXPECT_EQ(empty.BestArmorLevel(), 0);
    EXPECT_TRUE(empty.State().empty());
}

}  // namespace
