// Currency tiers, the purse, price curves and the money settings.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/Money.h"
#include "state/MoneyHelper.h"
#include "state/MoneySettings.h"
#include "state/PriceDataStru.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "state/MercState.h"

namespace {

using resources::CurrencyId;
using resources::MoneyHelper;
using resources::PriceDataStru;

// Each tier is worth a thousand of the one below: 1500000 copper divides twice by 1000 and reads
// 1.5 in tier 2. Zero and negative amounts stay in tier 0. Tier 6 is the last, so beyond it the
// number grows instead: 2.5e24 is shown as 2.5e6 of tier 6.
TEST(MoneyHelperTest, TiersOfAmounts) {
    struct Case {
        float value;
        float relative;
        int tier;
    } cases[] = {{999.9f, 999.9f, 0}, {1000, 1, 1},  {1500000, 1.5f, 2}, {2.5e24f, 2.5e6f, 6},
                 {0, 0, 0},           {-50, -50, 0}, {1e18f, 1, 6},      {999999, 999.999f, 1}};
    for (auto& c : cases) {
        auto r = MoneyHelper::GetRelative(c.value);
        EXPECT_FLOAT_EQ(r.Value, c.relative) << c.value;
        EXPECT_EQ(r.Currency, c.tier) << c.value;
        // The round trip back to copper may lose float digits, so the tolerance scales with the
        // amount. For 0 the tolerance is 0 too, and the result must be exact.
        EXPECT_NEAR(MoneyHelper::GetAbsolute(r), c.value, std::abs(c.value) * 1e-6f) << c.value;
    }
    EXPECT_EQ(MoneyHelper::GetCurrency(-3), 0);
    // 5e20 is 500 units of tier 6 (1e18 each).
    EXPECT_EQ(MoneyHelper::GetCurrency(5e20f), 6);
    EXPECT_FLOAT_EQ(MoneyHelper::GetAbsolute(2, CurrencyId::Gold), 2e6f);
    EXPECT_EQ(resources::Relative(1.5f, 1).ToString(), "1.5 Silver");
}

// The checks build on one purse, so each expected balance depends on the calls before it.
TEST(MoneyTest, IncreaseAddsAtLeastOneCopperAndRefusesNonFiniteAmounts) {
    resources::Money money;
    std::string events;
    money.Changed.Add([&] { events += "C"; });
    money.Increased.Add([&] { events += "I"; });
    money.Denied.Add([&] { events += "D"; });
    // Amounts below one copper, negative ones included, still add exactly 1: -5 does not take
    // money away.
    for (float amount : {0.3f, 0.f, -5.f}) {
        float before = money.Value();
        money.Increase(amount);
        EXPECT_FLOAT_EQ(money.Value() - before, 1) << amount;
    }
    // Each call raises Changed first and Increased second, and a handler already sees the new
    // state of the purse in that order.
    EXPECT_EQ(events, "CICICI");
    money.Increase(250);
    // Three forced coppers from the loop plus 250.
    EXPECT_FLOAT_EQ(money.Value(), 253);

    events.clear();
    engine::LogCapture logs;
    // One NaN let into the sum would turn the balance into NaN for good, so these amounts must
    // leave it alone, raise no event and log one error each.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()})
        money.Increase(bad);
    EXPECT_FLOAT_EQ(money.Value(), 253);
    EXPECT_EQ(events, "");
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 3);

    // 254 is one copper more than the purse holds. A refused payment raises Denied alone and takes
    // nothing.
    EXPECT_FALSE(money.TryUse(254));
    EXPECT_EQ(events, "D");
    EXPECT_FLOAT_EQ(money.Value(), 253);
}

PriceDataStru Curve(float min, CurrencyId minC, float max, CurrencyId maxC) {
    PriceDataStru c;
    c.priceMin = min;
    c.priceMinCurrency = minC;
    c.priceMax = max;
    c.priceMaxCurrency = maxC;
    return c;
}

// The expected numbers fit min + max^(step / steps) in copper, rounded to a whole number of the
// tier reached. Step 1 of 10 gives 10 + 1e6^0.1, about 13.98, so 14 copper. Step 5 gives 10 + 1000
// = 1010, which is 1.01 silver and becomes 1000.
TEST(PriceCurveTest, StepsRoundInTheirTierAndStayWithinTheBounds) {
    PriceDataStru curve = Curve(10, CurrencyId::Copper, 1, CurrencyId::Gold);
    EXPECT_FLOAT_EQ(curve.Get(1, 10, 1), 14);
    EXPECT_FLOAT_EQ(curve.Get(5, 10, 1), 1000);
    // The last step would come to 1000010 and lands on the maximum.
    EXPECT_FLOAT_EQ(curve.Get(10, 10, 1), 1e6f);
    EXPECT_FLOAT_EQ(curve.Get(0, 10, 3), 30);
    EXPECT_FLOAT_EQ(curve.Get(RUzevivur::Completion(10, 10)), 1e6f);

    // Step 0 is min x coef, neither rounded nor clamped, even above the maximum.
    PriceDataStru hire = Curve(1.25f, CurrencyId::Silver, 2, CurrencyId::Silver);
    // That is 20250 copper against a maximum of 2000.
    EXPECT_FLOAT_EQ(hire.Get(0, 20, 16.2f), 1250 * 16.2f);
    // A positive step over no steps at all: min x coef, no division by zero.
    EXPECT_FLOAT_EQ(curve.Get(3, 0, 2), 20);
    // A negative number of steps is treated like zero steps.
    EXPECT_FLOAT_EQ(curve.Get(3, -4, 1), 10);

    // Within its tier, one and a half silver less half a copper rounds to one silver.
    PriceDataStru half = Curve(499.5f, CurrencyId::Copper, 1, CurrencyId::Gold);
    EXPECT_FLOAT_EQ(half.Get(1, 2, 1), 1000);

    // Both ends in gold: only whole gold between them.
    PriceDataStru gold = Curve(1, CurrencyId::Gold, 40, CurrencyId::Gold);
    for (int step = 1; step <= 30; ++step) {
        float v = gold.Get(static_cast<float>(step), 30, 1);
        // Whole gold up to 4e7 copper is exact in a float, so the remainder can be compared with 0
        // directly.
        EXPECT_EQ(std::fmod(v, 1e6f), 0) << step;
        EXPECT_GE(v, 1e6f);
        EXPECT_LE(v, 4e7f);
    }
}

TEST(MoneySettingsTest, TablesHirePricesAndTheTemplate) {
    engine::testing::Harness harness;
    auto* object = engine::Instantiate(resources::MoneySettings::TemplatePath);
    ASSERT_NE(object, nullptr);
    auto* settings = object->GetComponent<resources::MoneySettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(harness.Logs().Count(engine::LogLevel::Error), 0);

    EXPECT_FLOAT_EQ(settings->LastChestRatio.At("Money3"), 0.6f);
    EXPECT_FLOAT_EQ(settings->ItemsPriceCoef.At(ItemId::Rod3), 10);
    EXPECT_EQ(settings->TrainingUnlock, (std::array<float, 5>{10, 50, 400, 2000, 4000}));

    // Every curve of the template rises from an affordable start to a dear end.
    for (const PriceDataStru* c : std::initializer_list<const PriceDataStru*>{
             &settings->BattleWon(), &settings->EnemyKill(), &settings->MuseumIncome(), &settings->hireMerc,
             &settings->HomeUpgrade(), &settings->MuseumUpgradeShare(), &settings->TrainingUpgrade(),
             &settings->EquipmentUpgrade(), &settings->EquipmentMelee(), &settings->EquipmentRange(),
             &settings->MarketItem()}) {
        EXPECT_LT(c->Min(), c->Max());
        EXPECT_LT(c->Min(), 1000.f);  // below one silver
        float last = 0;
        for (int step = 1; step <= 12; ++step) {
            float v = c->Get(static_cast<float>(step), 12, 1);
            // Equal neighbours are allowed, because rounding within a tier can bring two steps to
            // the same price. The loop starts at 1 since step 0 skips that rounding.
            EXPECT_GE(v, last);
            last = v;
        }
    }

    // The coefficient of relation levels 1 to 5 tops at 16.2 with (1, 20); at zero contracts the
    // hire price is min x coef.
    Merc::MercState mercs;
    mercs.SetState(mercs.DefaultState);
    // A known curve replaces the template's, so the prices below don't shift when the template is
    // tuned.
    settings->hireMerc = Curve(50, CurrencyId::Copper, 2, CurrencyId::Gold);
    struct Case {
        int contracts;
        // The coefficients climb by 3.8, which is (20 - 1) / 5: level 2 has 1 + 3.8 = 4.8 and
        // level 5 has 1 + 4 x 3.8 = 16.2. More contracts, such as 30, add nothing further.
        float coef;
    } cases[] = {{0, 1}, {2, 4.8f}, {4, 8.6f}, {7, 12.4f}, {9, 16.2f}, {30, 16.2f}};
    for (auto& c : cases) {
        mercs.Get(NpcId::VizeMerc1).SetNbContractDone(c.contracts);
        mercs.Get(NpcId::VizeMerc2).SetNbContractDone(0);
        // The total takes no merc, so both prices use the same step and differ only in the
        // coefficient, which follows each merc's own contracts.
        float others = static_cast<float>(mercs.TotalContractDoneLimited());
        EXPECT_FLOAT_EQ(settings->GetHireMerc(NpcId::VizeMerc1, mercs),
                        settings->hireMerc.Get(others, 20, c.coef))
            << c.contracts;
        EXPECT_FLOAT_EQ(settings->GetHireMerc(NpcId::VizeMerc2, mercs),
                        settings->hireMerc.Get(others, 20, 1));
    }
    mercs.Get(NpcId::VizeMerc1).SetNbContractDone(0);
    EXPECT_FLOAT_EQ(settings->GetHireMerc(NpcId::VizeMerc1, mercs), 50);
    mercs.Get(NpcId::VizeMerc1).SetNbContractDone(15);
    mercs.Get(NpcId::VizeMerc3).SetNbContractDone(15);
    // 15 and 15 contracts count as 20 rather than 30. This is the same 20 that the prices above
    // take as their number of steps.
    EXPECT_EQ(mercs.TotalContractDoneLimited(), 20);
}

}  // namespace
