/*
 * Builds bars out of plain widgets and checks what a value and its maximum become on screen: a
 * width, a fill amount, a scale or a text. MakeBar applies a test's settings while the object is
 * still inactive, and the test then feeds the bar through Set, SetCurr or SetMax. A true third
 * argument to Set shows the value at once; otherwise the tests step past the 0.1 s smoothing
 * before they read the final fill. One test lets a ResourcePool drive the bar instead, and another
 * pulses one bar beside a second.
 */
#include "UiKitFixture.h"
#include "library/ResourcePool.h"
#include "ui/Bar.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;
using Mode = Bar::BarFillMode;
using Shown = Bar::TextDisplayMode;

namespace {

class Bars : public uikit::UiKitTest {
protected:
    /// A bar with a fill image "Bar" 200 wide and a value text "Text", set up before it wakes.
    Bar* MakeBar(const std::function<void(Bar&)>& configure = {}) {
        SceneObject* o = Widget("Health", nullptr, {}, {220, 30});
        SceneObject* fill = Widget("Bar", o, {}, {200, 20});
        fill->SetActive(true);
        // The pulse test reads _FlashAmount from this material, so the fill needs it before the
        // bar wakes.
        fill->GetComponent<Image>()->SetMaterial(Material::Flash());
        SceneObject* label = Widget("Text", o, {}, {200, 30}, false);
        label->AddComponent<Text>();
        label->SetActive(true);
        auto* bar = o->AddComponent<Bar>();
        // The settings must be in place before SetActive wakes the bar, because its first look,
        // such as the empty fill, already depends on the mode.
        if (configure) configure(*bar);
        o->SetActive(true);
        return bar;
    }
    // Only width mode shows its value here. The other modes leave the width at 200 and are read
    // from FillAmount or the local scale.
    static float Fill(Bar& b) { return b.BarImage()->GetRectTransform().SizeDelta().x; }
    static std::string Shows(Bar& b) { return b.TextBar()->GetText(); }
};

// The test hands over no references, so the bar has to find both children by itself. The fill
// drops from its built width of 200 to 0 while its height stays at 20.
TEST_F(Bars, ItFindsItsChildrenAndStartsEmptyInWidthMode) {
    Bar* b = MakeBar();
    EXPECT_EQ(b->BarImage()->Owner().Name(), "Bar");
    EXPECT_EQ(b->TextBar()->Owner().Name(), "Text");
    EXPECT_FLOAT_EQ(Fill(*b), 0.f);
    EXPECT_FLOAT_EQ(b->BarImage()->GetRectTransform().SizeDelta().y, 20.f);
}

// A maximum of 0 would give no usable ratio, so the whole call is ignored, including its current
// value of 3. The bar keeps 200 * 5 / 10 = 100, and the extra 0.2 s shows that no smoothed change
// was started either.
TEST_F(Bars, AMaximumOfZeroChangesNothing) {
    Bar* b = MakeBar([](Bar& bar) { bar.textDisplayMode = Shown::CurrAndMax; });
    b->Set(5, 10, true);
    b->Set(3, 0, true);
    EXPECT_FLOAT_EQ(Fill(*b), 100.f);
    EXPECT_EQ(Shows(*b), "5/10");
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Fill(*b), 100.f);
}

// All the widths are shares of the original 200, not of the width last shown: 1/4 gives 50, 3/4
// gives 150 and 3/3 gives 200. A new maximum is smoothed just like a new value.
TEST_F(Bars, WidthModeShowsTheRatioOfItsBaseWidthAtOnceOrSmoothly) {
    Bar* b = MakeBar();
    b->Set(1, 4, true);
    EXPECT_FLOAT_EQ(Fill(*b), 50.f);
    b->SetCurr(3);  // smoothed over 0.1 s
    EXPECT_FLOAT_EQ(Fill(*b), 50.f);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Fill(*b), 150.f);
    EXPECT_FALSE(b->Full());
    b->SetMax(3);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Fill(*b), 200.f);
    EXPECT_TRUE(b->Full());
}

TEST_F(Bars, BackToZeroIsImmediateUnlessAskedToBeSmooth) {
    for (bool smooth : {false, true}) {
        Bar* b = MakeBar([smooth](Bar& bar) { bar.smoothBackToZero = smooth; });
        b->Set(10, 10, true);
        b->Set(0, 10, false);
        // One expectation serves both passes: without smoothBackToZero the fill must already be 0
        // although smoothing was asked for, and with it the fill must not be 0 yet.
        EXPECT_EQ(Fill(*b) == 0.f, !smooth) << smooth;
        StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(Fill(*b), 0.f);
    }
}

TEST_F(Bars, FillAmountAndScaleModes) {
    Bar* amount = MakeBar([](Bar& bar) {
        bar.barFillMode = Mode::FillAmount;
        // The ratio is mapped into this range: 5/10 gives 0.1 + 0.5 * 0.8 = 0.5, and 1/10 gives
        // 0.1 + 0.1 * 0.8 = 0.18. Before the first value the fill is a plain 0, below the lower
        // limit.
        bar.restrictFillAmount = {0.1f, 0.9f};
    });
    EXPECT_FLOAT_EQ(amount->BarImage()->FillAmount(), 0.f);
    amount->Set(5, 10, true);
    EXPECT_FLOAT_EQ(amount->BarImage()->FillAmount(), 0.5f);
    amount->Set(1, 10, true);
    EXPECT_FLOAT_EQ(amount->BarImage()->FillAmount(), 0.18f);

    Bar* unrestricted = MakeBar([](Bar& bar) {
        bar.barFillMode = Mode::FillAmount;
        // A range of 0 to 0 means no restriction, not a bar that stays empty. Reversed, 1/4 then
        // shows as 1 - 0.25 = 0.75.
        bar.restrictFillAmount = {0, 0};
        bar.reversedFill = true;
    });
    unrestricted->Set(1, 4, true);
    EXPECT_FLOAT_EQ(unrestricted->BarImage()->FillAmount(), 0.75f);

    Bar* scaled = MakeBar([](Bar& bar) { bar.barFillMode = Mode::Scale; });
    scaled->Set(3, 4, true);
    EXPECT_FLOAT_EQ(scaled->BarImage()->GetTransform().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(Fill(*scaled), 200.f);  // the width is left alone
}

// One row of the text table. A decimals value of -1 leaves the number unrounded, and name becomes
// part of the generated test's name.
struct TextCase {
    const char* name;
    Shown mode;
    int decimals;
    Bar::TextRoundMode round;
    const char* prefix;
    const char* suffix;
    float curr, max;
    const char* expected;
};

class BarTexts : public Bars, public ::testing::WithParamInterface<TextCase> {};

TEST_P(BarTexts, ShowTheValueWithPrefixSuffixAndRounding) {
    const TextCase& c = GetParam();
    Bar* b = MakeBar([&c](Bar& bar) {
        bar.textDisplayMode = c.mode;
        bar.nbDecimal = c.decimals;
        bar.roundMode = c.round;
        bar.prefix = c.prefix;
        bar.suffix = c.suffix;
    });
    b->Set(c.curr, c.max, true);
    EXPECT_EQ(Shows(*b), c.expected);
}

using R = Bar::TextRoundMode;
// Percent rounds the ratio before multiplying: 1/3 at two decimals is 0.33 and shows as 33%. The
// ratio 1/8 is an exact tie, 0.125, and closest rounding gives 0.12. Prefix and suffix go around
// each number, hence the suffix twice in value and maximum, while None drops them too. The names
// must be unique and made of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, BarTexts,
    ::testing::Values(
        TextCase{"percentRounded", Shown::Percent, 2, R::Closest, "Hp ", " left", 1, 3, "Hp 33% left"},
        TextCase{"percentRaw", Shown::Percent, -1, R::Closest, "", "", 1, 3, "33.333336%"},
        TextCase{"currAndMaxSuffixTwice", Shown::CurrAndMax, 0, R::Closest, "", " xp", 40, 120,
                 "40 xp/120 xp"},
        TextCase{"currGrouped", Shown::CurrOnly, -1, R::Closest, "", "", 1234567, 2000000, "1,234,567"},
        TextCase{"maxKeepsDecimals", Shown::CurrAndMax, -1, R::Closest, "", "", 3, 7.5f, "3/7.5"},
        TextCase{"roundUp", Shown::CurrAndMax, 0, R::RoundUp, "", "", 2.2f, 9.1f, "3/10"},
        TextCase{"roundDown", Shown::CurrAndMax, 0, R::RoundDown, "", "", 2.8f, 9.9f, "2/9"},
        TextCase{"ratio", Shown::Ratio, 2, R::Closest, "x", "", 1, 8, "x0.12"},
        TextCase{"none", Shown::None, 2, R::Closest, "a", "b", 1, 2, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bars, ItsTextFormIsItsProgress) {
    Bar* b = MakeBar();
    b->Set(2.5f, 10, true);
    EXPECT_EQ(b->ToString(), "Bar progress : 2.5/10");
}

// A bounded value pool keeps a bar in step.
TEST_F(Bars, APoolUpdatesItsBarAfterItsEventsAndForgetsABarThatIsGone) {
    Bar* b = MakeBar([](Bar& bar) { bar.textDisplayMode = Shown::CurrAndMax; });
    ResourcePool pool;
    pool.SetBar(b);
    pool.Set(10);
    EXPECT_EQ(Shows(*b), "10/10");
    std::string seenInHandler;
    float currInHandler = -1;
    // The handler records the bar's text and the pool's value at the moment of the event. Taking
    // 12 from 10 stops at 0, which the pool already reports while the bar still shows the old
    // text.
    pool.OnZero.Add([&] {
        seenInHandler = Shows(*b);
        currInHandler = pool.Curr();
    });
    pool.Decrease(12);
    EXPECT_EQ(seenInHandler, "10/10");  // the handler runs before the bar is updated
    EXPECT_FLOAT_EQ(currInHandler, 0.f);
    EXPECT_EQ(Shows(*b), "0/10");

    pool.Increase(4);
    EXPECT_EQ(Shows(*b), "4/10");
    pool.Set(10);
    // The marker makes a needless update visible: any refresh by the pool would write 10/10 over
    // it.
    b->TextBar()->SetText("untouched");
    pool.Increase(1);  // full: nothing at all
    EXPECT_EQ(Shows(*b), "untouched");

    h.GetWorld().Destroy(&b->Owner());
    pool.Decrease(3);  // a destroyed bar counts as detached
    EXPECT_FLOAT_EQ(pool.Curr(), 7.f);
    EXPECT_EQ(pool.Bar(), nullptr);
}

// Both fills were given Material::Flash(), so a flash amount shared between them would show up on
// the second bar. The pulse is past half strength at 0.1 s and has died away completely by 0.25 s.
TEST_F(Bars, APulseLightsOnlyThisBarsMaterial) {
    Bar* a = MakeBar();
    Bar* b = MakeBar();
    a->PulseColor(Color::White(), 0.6f, 0.1f);
    StepSeconds(0.1f);
    EXPECT_GT(a->BarImage()->GetMaterial()->GetFloat("_FlashAmount"), 0.5f);
    EXPECT_FLOAT_EQ(b->BarImage()->GetMaterial()->GetFloat("_FlashAmount"), 0.f);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(a->BarImage()->GetMaterial()->GetFloat("_FlashAmount"), 0.f);
}

}  // namespace
