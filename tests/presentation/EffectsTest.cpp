// Colour effects of the animation wrapper: fades, fills and pulses by slot, their ids, cancels.

#include "PresentationFixture.h"
#include "engine/tween/Tweens.h"

using namespace presentation_test;
using RUzevivur::ZBAnimation;

namespace {
// Gives -1 for a slot without a material of its own, which keeps "never filled" apart from "filled
// and cleared", where the phase is 0.
float Phase(ZBAnimation& a, const char* slot) {
    auto& materials = a.SkelAnim()->CustomSlotMaterials();
    auto it = materials.find(a.Skeleton()->FindSlotIndex(slot));
    return it == materials.end() ? -1.f : it->second.GetFloat("_FillPhase");
}
// Uses at(), so the slot must already have a material; Phase is the one to ask when that is not
// certain.
engine::Color FillColor(ZBAnimation& a, const char* slot) {
    return a.SkelAnim()->CustomSlotMaterials().at(a.Skeleton()->FindSlotIndex(slot)).GetColor("_FillColor");
}
}  // namespace

TEST_F(FigureTest, ASecondPulseRestartsAndFillsAndPulsesKeepApart) {
    ZBAnimation* a = MakeFigure();
    a->PulseSlot("Body", engine::Color::Red(), 0.8f, 1, engine::Ease::Linear);
    h.Step(5);
    // Linear from 0.8 to 0 in 1 s: after five frames of 0.1 s half is left.
    EXPECT_NEAR(Phase(*a, "Body"), 0.4f, 1e-3);
    a->PulseSlot("Body", engine::Color::Red(), 0.8f, 1, engine::Ease::Linear);
    h.Step();
    // One frame into the new pulse gives 0.8 * 0.9 = 0.72; the old one would have been at 0.32.
    EXPECT_NEAR(Phase(*a, "Body"), 0.72f, 1e-3) << "the first pulse is gone; the second starts at full";

    a->FillSmoothSlot("Weapon", engine::Color::White(), 0.6f, 1);
    a->PulseSlot("Weapon", engine::Color::Red(), 1, 0.5f);
    // The id carries the owner's instance id, and each slot's tween adds the slot name to it, so
    // one slot of one figure can be addressed alone.
    EXPECT_EQ(a->TweenFillID(), "FillFigure" + std::to_string(a->Owner().InstanceId()));
    EXPECT_TRUE(engine::Tweens::IsTweening(a->TweenFillID() + "Weapon"));
    EXPECT_TRUE(engine::Tweens::IsTweening(a->TweenPulseID() + "Weapon"));
    a->CancelPulse();
    EXPECT_TRUE(engine::Tweens::IsTweening(a->TweenFillID() + "Weapon")) << "a pulse cancel leaves fills";
    EXPECT_FALSE(engine::Tweens::IsTweening(a->TweenPulseID() + "Body"));
}

TEST_F(FigureTest, CancelFillLeavesEverySlotWhiteAtZero) {
    ZBAnimation* a = MakeFigure();
    a->FillSmoothSlotsExcept(engine::Color::Red(), 0.7f, 0.5f, engine::Ease::Linear, {"Helmet"});
    h.Step(2);
    EXPECT_EQ(Phase(*a, "Helmet"), -1) << "excluded: no material made";
    EXPECT_GT(Phase(*a, "Body"), 0);
    a->CancelFill();
    h.Step(5);
    // Helmet had no material before the cancel, yet it now reads 0 instead of -1: the cancel
    // writes to every slot, not just to those being filled.
    for (const char* slot : {"Body", "Weapon", "Helmet"}) {
        EXPECT_EQ(Phase(*a, slot), 0) << slot;
        EXPECT_EQ(FillColor(*a, slot), engine::Color::White()) << slot;
    }
    a->FillSmoothSlotsExcept(engine::Color::Red(), 0.7f, 0.5f, engine::Ease::Linear, {"Body", "Weapon", "Helmet"});
    EXPECT_FALSE(engine::Tweens::IsTweening(a->TweenFillID() + "Body"));
    a->FillSlot("Tail", engine::Color::Red(), 1);  // no such slot: silently nothing
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FigureTest, FadesStartFromTheGivenOrCurrentAlphaAndCancelToOpaque) {
    ZBAnimation* a = MakeFigure();
    auto alpha = [&] { return a->Skeleton()->color.a; };
    a->SetAlpha(0.5f);
    // A start of -1 means the current alpha, so the fade runs from 0.5, and 0.1 s of 0.25 s leaves
    // 0.5 * 0.6 = 0.3.
    a->Fade(-1, 0, 0.25f, engine::Ease::Linear);
    h.Step();
    EXPECT_NEAR(alpha(), 0.3f, 1e-4);
    a->Fade(1, 0, 0.2f, engine::Ease::InCubic, {}, 0.45f);
    EXPECT_EQ(alpha(), 1) << "shown at once";
    a->CancelFade();
    EXPECT_EQ(alpha(), 1);
    // Eight frames are longer than 0.45 + 0.2 s, so a fade that had survived the cancel would show
    // here.
    h.Step(8);
    EXPECT_EQ(alpha(), 1);

    int done = 0;
    a->Fade(1, 0, 0.2f, {}, [&] { ++done; });
    h.Step(3);
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(done, 1);

    // Unlike FillSlot, a missing slot is logged as an error here, and the slots that do exist are
    // still set.
    a->SetAlphaSlots(0.25f, {"Body", "Tail"});
    EXPECT_FLOAT_EQ(a->GetAlphaSlot("Body"), 0.25f);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "No slot named Tail was found in Figure"));
}
