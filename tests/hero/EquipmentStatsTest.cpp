// Equipment statistics: what the worn pieces give, as a table of outfits.
#include "HeroFixture.h"

namespace {

using herotest::HeroModel;

// One row of the table: pieces put on over the default skin, and the four coefficients expected
// from them.
struct Outfit {
    const char* name;
    std::vector<std::pair<const char*, const char*>> worn;  // slot, attachment
    float protection, melee, magic, blocking;
};

TEST_F(HeroModel, EquipmentCoefficientsOfOutfits) {
    // The share of one level-1 piece: a fifth of the outfit, level 1 of 12, scaled to a full
    // protection of 0.8. Five level-12 pieces thus reach 0.8, and the default four of level 1
    // about 0.0533.
    const float basicPiece = 1.f / 5 / 12 * 0.8f;
    const std::vector<std::pair<const char*, const char*>> black{
        {"Body", "Black"}, {"Foot1", "Black"}, {"Hand1", "Black"}, {"Shoulder1", "Black"}, {"Helmet", "Black"}};
    const Outfit outfits[] = {
        {"new hero", {}, 4 * basicPiece, 0.7f, 1, 0},
        {"five Black pieces", black, 0.8f, 0.7f, 1, 0},
        {"SwordIron", {{"Weapon", "SwordIron"}}, 4 * basicPiece, 4.2f, 1, 0},
        {"GreatBlack over a shield", {{"Weapon", "GreatBlack"}, {"Shield", "Iron"}}, 4 * basicPiece, 20.4f, 1, 4.8f},
        {"StaffMageBlue", {{"Weapon", "StaffMageBlue"}}, 4 * basicPiece, 3.5f, 2, 2.8f},
        {"ShieldIron", {{"Weapon", "SwordIron"}, {"Shield", "Iron"}}, 4 * basicPiece, 4.2f, 1, 5.6f},
        {"shield none", {{"Shield", "none"}}, 4 * basicPiece, 0.7f, 1, 0},
    };
    for (const Outfit& o : outfits) {
        // Back to the default skin first, or the pieces of one row would still be worn in the
        // next.
        skin.SetSlotState(Hero::HeroSkinDefault::Default());
        for (auto& [slot, attachment] : o.worn) Wear(slot, attachment);
        // The empty part and level -1 ask for what is worn; real values ask for a preview.
        EXPECT_NEAR(equipStats.ArmorSetProtection("", -1), o.protection, 1e-5f) << o.name;
        EXPECT_NEAR(equipStats.MeleeDmgWeaponCoef(-1, ""), o.melee, 1e-5f) << o.name;
        EXPECT_FLOAT_EQ(equipStats.MagicDmgWeaponCoef(""), o.magic) << o.name;
        EXPECT_NEAR(equipStats.BlockedDmgCoef(-1), o.blocking, 1e-5f) << o.name;
    }
    EXPECT_NEAR(4 * basicPiece, 0.0533f, 1e-4f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(HeroModel, PreviewsOfAPieceNotWorn) {
    // A level-12 helmet on a bare head; a level-8 sword in place of the stick.
    EXPECT_NEAR(equipStats.ArmorSetProtection("Helmet", 12) - equipStats.ArmorSetProtection("", -1),
                12.f / 5 / 12 * 0.8f, 1e-5f);
    // The same 1.05 a level as the worn SwordIron, whose 4.2 is level 4.
    EXPECT_NEAR(equipStats.MeleeDmgWeaponCoef(8, "Sword"), 8.4f, 1e-5f);
    EXPECT_EQ(equipStats.CurrWeaponLevel(), 0);
    EXPECT_EQ(equipStats.CurrBowLevel(), 1);
}

TEST_F(HeroModel, AWornPieceWithoutARecordCountsAsLevelZeroAndIsReportedOnce) {
    Wear("Weapon", "SwordUnknown");
    EXPECT_EQ(equipStats.CurrWeaponLevel(), 0);
    EXPECT_FLOAT_EQ(equipStats.MeleeDmgWeaponCoef(-1, ""), 0.7f);
    // Both queries above meet the missing record, yet one error is logged in all.
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "SwordUnknown"));
}

}  // namespace
