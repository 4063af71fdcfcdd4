// The line's tension, the catch's struggle periods, the effects' table, the cast distances, the
// strike's reflex levels and catch weights, and the mix reverb.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Reverb.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "fishing/Catch.h"
#include "fishing/FishingFx.h"
#include "fishing/HeroFishing.h"
#include "fishing/Line.h"
#include "fishing/MainFishing.h"
#include "library/Timer.h"
#include "presentation/LineDrawer.h"

namespace gametest {
namespace {

using namespace Fishing;

class FishingParts : public GameTest {};

TEST_F(FishingParts, ReelingAForcingFishBreaksARod1LineAfterOneWarning) {
    Line line({}, FishingData::GetRodData(1));
    ASSERT_NE(line.Drawer(), nullptr);  // the main camera's drawer
    EXPECT_TRUE(line.Drawer()->HideWhenGamePaused());
    int breaks = 0, warnings = 0;
    line.Broke.Add([&] { ++breaks; });
    // A fish forcing at speed 4 against the reel: 4 x 6 = 24 tension per second, at 60 steps.
    int frames = 0;
    // Holds the flag as the previous step left it, so a warning is counted only when hasCreaked
    // turns from false to true, not on each step it stays set.
    bool creaked = false;
    while (breaks == 0 && frames < 1000) {
        const float before = line.tension;
        line.IncreaseTension(4 * FishingData::TensionIncreaseCoef / 60);
        ++frames;
        if (line.hasCreaked && !creaked) {
            ++warnings;
            // The sum is the tension after this step, 0.4 being 24 / 60. The warning is due at 0.6
            // of the limit, and the small allowance absorbs float rounding.
            EXPECT_GE(before + 0.4f, 6 - 1e-4f);  // at 6, the warning share of 10
        }
        creaked = line.hasCreaked;
    }
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(warnings, 1);
    // 10 / 0.4 is 25 steps, or 0.417 s; a sum that rounds just short of 10 needs a 26th, 0.433 s.
    // The tolerance admits both.
    EXPECT_NEAR(frames / 60.f, 0.42f, 0.02f);  // 25 or 26 steps, as the sums round
    EXPECT_EQ(line.tension, 0);
}

TEST_F(FishingParts, SlackLosesHalfTheLimitPerSecondAndTheWarningRearmsBelowHalfAUnit) {
    Line line({}, FishingData::GetRodData(1));
    line.IncreaseTension(8);  // past the warning at 6
    ASSERT_TRUE(line.hasCreaked);
    for (int i = 0; i < 120; ++i) {  // one second at the harness's 120 frames
        // DecreaseTension takes no time argument, so the clock has to advance before each call.
        Step();
        line.DecreaseTension();
    }
    // Starting from 8, one second at half the limit of 10 takes off 5 and leaves 3.
    EXPECT_NEAR(line.tension, 3, 0.05f);  // 5 per second on rod 1
    EXPECT_TRUE(line.hasCreaked);
    // A slackening line goes straight to the colour of zero tension; by LineColor, a ratio of 0.3
    // would have given an alpha of 0.65.
    EXPECT_EQ(line.Drawer()->Color(), (engine::Color{0, 0, 0, 0.5f}));
    while (line.tension >= 0.5f) {
        Step();
        line.DecreaseTension();
    }
    // The loop ends on the call that brought the tension under 0.5. One more call starts from a
    // value already below it, which is when the warning must be armed again.
    line.DecreaseTension();
    EXPECT_FALSE(line.hasCreaked);
    // Two seconds at 5 per second would take off 10, far more than is left, so this proves the
    // stop at zero.
    for (int i = 0; i < 240; ++i) {
        Step();
        line.DecreaseTension();
    }
    EXPECT_EQ(line.tension, 0);  // never below
}

class CatchParts : public GameTest {
protected:
    // The period timer sits on an object of its own and is handed to Init, which must come before
    // Set. The step gives the new objects a frame before a test uses them.
    Catch* MakeCatch() {
        engine::SceneObject* o = engine::SceneObject::Create("Catch");
        auto* timer = engine::SceneObject::Create("Timer")->AddComponent<RUzevivur::Timer>();
        auto* c = o->AddComponent<Catch>();
        c->Init(timer, {});
        Step();
        return c;
    }
};

TEST_F(CatchParts, PeriodsForceAtFullPowerOrRestAtAFifth) {
    Catch* c = MakeCatch();
    const CatchDataStru dolphin = FishingData::GetCatch(CatchId::Dolphin);
    int forcingFirst = 0;
    // With 2000 draws at 40 %, the standard deviation of the share is about 0.011, so the
    // tolerance of 0.04 at the end leaves room for more than three of them.
    const int tries = 2000;
    for (int i = 0; i < tries; ++i) {
        // Stop clears the forcing count and the chance left by the previous try, so each Set draws
        // a first period.
        c->Stop();
        c->Set(CatchId::Dolphin, dolphin, 0.75f);
        const float interval = c->PeriodTimer()->Interval();
        if (c->Forcing) {
            ++forcingFirst;
            EXPECT_FLOAT_EQ(c->NextSpeed, 4);
            EXPECT_TRUE(interval >= 0.65f && interval <= 0.9f) << interval;
            EXPECT_FLOAT_EQ(c->ForcingChance().ChanceCurr(), 10);  // back to the minimum
            EXPECT_EQ(c->TimeForced(), 1);
        } else {
            // A resting Dolphin reaches at most 4 x 0.2 x 0.75 = 0.6. The third argument of Set
            // scales this speed but not the forcing one, and the sign is free, hence the absolute
            // value.
            EXPECT_LE(std::fabs(c->NextSpeed), 4 * 0.2f * 0.75f + 1e-5f);
            EXPECT_TRUE(interval >= 1.1f && interval <= 2.3f) << interval;
            EXPECT_FLOAT_EQ(c->ForcingChance().ChanceCurr(), 60);  // 40, then one failed step
        }
        // After Stop the speed starts at 0 and must reach its target in interval / 2.5 seconds of
        // 60 steps. At speed 4 and an interval of 0.8 that is 10 / 48, about 0.208 per step.
        EXPECT_FLOAT_EQ(c->SpeedVariationRate(), std::fabs(c->NextSpeed) * 2.5f / (interval * 60));
    }
    EXPECT_NEAR(forcingFirst / static_cast<float>(tries), 0.4f, 0.04f);  // 40 % for the first period
}

TEST_F(CatchParts, TheSpeedEasesToItsTargetOnTheFixedStep) {
    Catch* c = MakeCatch();
    engine::Random::InitState(7);
    // Draws again until the first period is a forcing one, so that the target is the Dolphin's
    // full power of 4.
    do {
        c->Stop();
        c->Set(CatchId::Dolphin, FishingData::GetCatch(CatchId::Dolphin), 1);
    } while (!c->Forcing);
    const float interval = c->PeriodTimer()->Interval();
    // An interval of 0.8 gives 0.32 s, or 19.2 steps, rounded up to 20.
    const int steps = static_cast<int>(std::ceil(interval / 2.5f * 60));
    int fixed = 0;
    // The exact comparison relies on the last step landing on the target itself; the limit of 1000
    // keeps a miss from looping forever.
    while (c->CurrSpeed != c->NextSpeed && fixed < 1000) {
        Step();
        // The harness runs two frames for each fixed step, so the frame count is halved. It
        // includes frames from before Set, which the tolerance of 3 covers.
        fixed = static_cast<int>(std::lround(H().GetWorld().GetClock().frameCount / 2.0));
    }
    EXPECT_FLOAT_EQ(c->CurrSpeed, 4);
    EXPECT_NEAR(fixed, steps, 3);  // interval / 2.5 seconds at 60 steps a second
}

TEST_F(CatchParts, NearTheBankAFishThatForcedAtMostOnceBolts) {
    Catch* c = MakeCatch();
    const CatchDataStru red = FishingData::GetCatch(CatchId::Red);
    struct Case {
        float hookX;
        int forcedBefore;
        bool bolts;
    };
    // Both conditions must hold: the hook nearer than 1.8, with 1.8 itself outside, and no more
    // than one forcing run so far.
    for (Case k : {Case{1.0f, 0, true}, Case{1.79f, 1, true}, Case{1.8f, 0, false}, Case{1.0f, 2, false}}) {
        // A resting fish with the wanted number of forcing runs behind it.
        int guard = 0;
        // Periods are random, so computeSpeed is called until the fish rests with the wanted
        // count. If the count overshoots, say 2 where 1 is wanted, Stop resets it and the search
        // starts over, up to 1000 times.
        do {
            c->Stop();
            c->Set(CatchId::Red, red, 1);
            while ((c->TimeForced() < k.forcedBefore || c->Forcing) && c->TimeForced() <= k.forcedBefore) c->computeSpeed();
            ++guard;
        } while ((c->Forcing || c->TimeForced() != k.forcedBefore) && guard < 1000);
        ASSERT_FALSE(c->Forcing);
        c->CheckHasForced(k.hookX);
        EXPECT_EQ(c->Forcing, k.bolts) << k.hookX << " " << k.forcedBefore;
    }
    c->Stop();
    EXPECT_EQ(c->CurrSpeed, 0);
    EXPECT_EQ(c->SpeedMalus(), 1);
    EXPECT_EQ(c->TimeForced(), 0);
}

TEST(FishingFxTable, EffectsByLevelRarityRippleCastAndTension) {
    EXPECT_EQ(FishingFx::BiteParticle(1), ParticleId::None);
    EXPECT_EQ(FishingFx::BiteParticle(2), ParticleId::BiteGreat);
    EXPECT_EQ(FishingFx::BiteParticle(3), ParticleId::BiteAwesome);
    // Only rarity 10 earns level 3 here; Dolphin, the next rarest at 5, still gets level 1.
    for (CatchId id : engine::EnumValues<CatchId>())
        EXPECT_EQ(FishingFx::RewardLevel(FishingData::GetCatch(id).Rarity), id == CatchId::Fire ? 3 : 1) << engine::Str(id);

    EXPECT_FLOAT_EQ(FishingFx::RippleScale(0, 1.5f, 1), 0.7f);  // the empty hook
    EXPECT_FLOAT_EQ(FishingFx::RippleScale(4, 6, 1), 2.5f);     // the strongest fish, reeled fast
    EXPECT_FLOAT_EQ(FishingFx::RippleScale(4, 2, 0.5f), 0.8f);

    struct Cast {
        Depth depth;
        float reel, whip, pitch;
    };
    // Each depth adds equal amounts to the one before: about 0.222 to the reel volume, 0.167 to
    // the whip volume and 0.067 to its pitch.
    for (Cast c : {Cast{Depth::Close, 0.3f, 0.5f, 0.9f}, Cast{Depth::Medium, 0.5222f, 0.6667f, 0.9667f},
                   Cast{Depth::Far, 0.7444f, 0.8333f, 1.0333f}}) {
        FishingFx::CastSounds s = FishingFx::CastSoundsFor(c.depth);
        EXPECT_NEAR(s.reelCastVolume, c.reel, 1e-3f) << engine::Str(c.depth);
        EXPECT_NEAR(s.rodWhipVolume, c.whip, 1e-3f) << engine::Str(c.depth);
        EXPECT_NEAR(s.rodWhipPitch, c.pitch, 1e-3f) << engine::Str(c.depth);
    }

    struct Tension {
        float r, fill;
        engine::Color line;
    };
    // The fill runs from 0 at a ratio of 0.25 to 1 at 0.75, so 0.5 gives 0.5, and the red follows
    // it. Alpha climbs over the whole range as 0.5 + ratio / 2.
    for (Tension t : {Tension{0, 0, {0, 0, 0, 0.5f}}, Tension{0.25f, 0, {0, 0, 0, 0.625f}},
                      Tension{0.5f, 0.5f, {0.5f, 0, 0, 0.75f}}, Tension{0.75f, 1, {1, 0, 0, 0.875f}},
                      Tension{1, 1, {1, 0, 0, 1}}}) {
        EXPECT_FLOAT_EQ(FishingFx::RodFill(t.r), t.fill) << t.r;
        const engine::Color c = FishingFx::LineColor(t.r);
        EXPECT_FLOAT_EQ(c.r, t.line.r) << t.r;
        EXPECT_FLOAT_EQ(c.a, t.line.a) << t.r;
    }
}

TEST(FishingCast, EachRodsRangeAndItsCastAnimation) {
    struct Rod {
        int level;
        float shortest, longest;
        Depth deepest;
    };
    // The shortest cast is the same for all three rods; only the longest grows. Its depth matches
    // the rod's own: 3.05 stays under 3.5, 4.75 under 5.75, and 7 lies beyond.
    for (Rod r : {Rod{1, 1.85f, 3.05f, Depth::Close}, Rod{2, 1.85f, 4.75f, Depth::Medium}, Rod{3, 1.85f, 7.0f, Depth::Far}}) {
        const RodDataStru rod = FishingData::GetRodData(r.level);
        EXPECT_FLOAT_EQ(HeroFishing::CastX(0, rod), r.shortest) << r.level;
        EXPECT_FLOAT_EQ(HeroFishing::CastX(1, rod), r.longest) << r.level;
        EXPECT_FLOAT_EQ(HeroFishing::CastX(2, rod), r.longest) << r.level;  // clamped
        EXPECT_EQ(FishingHelper::GetDepth(HeroFishing::CastX(0, rod)), Depth::Close) << r.level;
        EXPECT_EQ(FishingHelper::GetDepth(HeroFishing::CastX(1, rod)), r.deepest) << r.level;
    }
}

TEST(FishingStrike, ReflexLevelsAndCatchWeights) {
    struct Level {
        float reaction;
        int level;
    };
    // The limits count for the better level: 0.375 s is still level 3 and 0.5 s still level 2.
    for (Level l : {Level{0.01f, 3}, Level{0.375f, 3}, Level{0.376f, 2}, Level{0.5f, 2}, Level{0.501f, 1}, Level{1, 1}})
        EXPECT_EQ(MainFishing::ReflexLevel(l.reaction), l.level) << l.reaction;

    struct Weights {
        float x;
        int w[6];  // rarity 1, 2, 3, 4, 5, 10
    };
    const int rarities[6] = {1, 2, 3, 4, 5, 10};
    // Rarity 1 weighs 100 at each distance while the rarer ones gain with it: rarity 10 goes from
    // 13 at 1.85 to 27 at 6.95, so long casts favour rare catches.
    for (const Weights& e : {Weights{1.85f, {100, 54, 37, 29, 24, 13}}, Weights{3.55f, {100, 58, 42, 34, 28, 16}},
                             Weights{5.8f, {100, 64, 49, 41, 35, 23}}, Weights{6.95f, {100, 67, 53, 45, 40, 27}}})
        for (int i = 0; i < 6; ++i) EXPECT_EQ(MainFishing::CatchWeight(rarities[i], e.x), e.w[i]) << e.x << " " << rarities[i];
}

TEST_F(FishingParts, ReverbPresetsAreNamedAndRecordedHeadless) {
    auto& audio = W().GetSystem<engine::AudioSystem>();
    for (const char* name : {"Plain", "Cave", "Forest", "Quarry", "Mountains", "Room"}) {
        ASSERT_NE(engine::AudioSystem::FindReverbPreset(name), nullptr) << name;
        audio.SetReverbPreset(name);
        EXPECT_EQ(audio.ReverbPreset(), name);
    }
    // An unknown name does not keep the preset set before it, "Room", but leaves the name empty.
    audio.SetReverbPreset("Hall");
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "No reverb preset named 'Hall'"));
    EXPECT_EQ(audio.ReverbPreset(), "");
}

TEST(Reverb, OffPassesTheMixAndOnLeavesATail) {
    engine::Reverb reverb(44100);
    // Samples are interleaved in stereo: 8192 frames take 16384 values, and Process is given the
    // number of frames. The click fills both channels of the first frame.
    std::vector<int16_t> mix(2 * 8192, 0);
    mix[0] = mix[1] = 20000;  // a click
    std::vector<int16_t> dry = mix;
    reverb.Process(mix.data(), 8192);
    EXPECT_EQ(mix, dry);

    // The first pass left the buffer as it was, so the same click can go through again with the
    // reverb on.
    reverb.SetSettings(engine::AudioSystem::FindReverbPreset("Cave"));
    reverb.Process(mix.data(), 8192);
    int64_t tail = 0;
    // Summing starts at frame 2000, about 45 ms after the click, where the dry signal is silent
    // and only echoes can add to it.
    for (size_t i = 2 * 2000; i < mix.size(); ++i) tail += std::abs(mix[i]);
    EXPECT_GT(tail, 0);  // echoes well after the click
    EXPECT_NEAR(mix[0], 20000 * 0.85f, 2);  // the direct sound at the preset's dry level
}

}  // namespace
}  // namespace gametest
