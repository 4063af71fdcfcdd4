// How frames end: vsync that the device really gives is trusted, vsync it only claims is found
// out from the presents, and sleeps pace the rest without ever hurrying to catch up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/FramePacer.h"

namespace {

using engine::FramePacer;

// Presents `frames` frames of `work` seconds each, sleeping what the pacer says; returns the
// time at the end. With `vsyncWait` the present itself waits for the display's next refresh.
double Present(FramePacer& p, double now, int frames, double work, int target, double vsyncWait = 0) {
    for (int i = 0; i < frames; ++i) {
        now += work;
        if (vsyncWait > 0) now = std::ceil(now / vsyncWait - 1e-9) * vsyncWait;
        now += p.AfterPresent(now, target);
    }
    return now;
}

TEST(FramePacer, VsyncThatOnlyClaimedIsFoundOutAndTheFramesSleepToTheRefreshRate) {
    FramePacer p;
    p.Reset(true, true, 60);
    EXPECT_TRUE(p.VsyncTrusted());
    EXPECT_EQ(p.PaceRate(120), 0);  // the display paces
    // Presents that return at once: 1 ms frames.
    double now = Present(p, 10, FramePacer::kJudged + 1, 0.001, 120);
    EXPECT_FALSE(p.VsyncTrusted());
    EXPECT_EQ(p.PaceRate(120), 60);
    // From then on, each frame starts 1/60 s after the one before.
    const double start = now;
    now = Present(p, now, 60, 0.001, 120);
    EXPECT_NEAR(now - start, 1.0, 1.0 / 60 + 1e-6);
}

TEST(FramePacer, RealVsyncIsTrustedEvenWhenFramesAreSlowAtTimes) {
    FramePacer p;
    p.Reset(true, true, 60);
    double now = Present(p, 0, 10 * FramePacer::kJudged, 0.002, 120, 1.0 / 60);
    EXPECT_TRUE(p.VsyncTrusted());
    now = Present(p, now, FramePacer::kJudged, 0.05, 120, 1.0 / 60);  // a scene loading
    EXPECT_TRUE(p.VsyncTrusted());
    // Nothing is slept on top of a present that waits.
    EXPECT_EQ(p.AfterPresent(now + 1.0 / 60, 120), 0);
}

TEST(FramePacer, SleepsPaceToTheRightRateInEveryCase) {
    // `kept`: the rate of frames that show nothing new and are not presented, with no present
    // to wait on: never faster than the display.
    struct Case {
        const char* what;
        bool asked, claimed, display;
        int refresh, target;
        double rate, kept;
    } cases[] = {
        {"vsync off: the game's own target", false, false, true, 60, 120, 120, 60},
        {"vsync asked, not given: the refresh rate", true, false, true, 75, 120, 75, 75},
        {"vsync asked, not given, a lower target", true, false, true, 60, 30, 30, 30},
        {"an unknown refresh rate is taken as 60", true, false, true, 0, 120, 60, 60},
        {"no display: the target", true, true, false, 60, 120, 120, 120},
        {"real vsync and a lower target: sleeps on top", true, true, true, 60, 30, 30, 30},
        {"real vsync: the display paces what is presented", true, true, true, 60, 120, 0, 60},
    };
    for (const Case& c : cases) {
        FramePacer p;
        p.Reset(c.asked, c.claimed, c.refresh, c.display);
        EXPECT_EQ(p.PaceRate(c.target), c.rate) << c.what;
        if (c.rate > 0) {
            double now = Present(p, 5, 1, 0.001, c.target);
            const double start = now;
            now = Present(p, now, 100, 0.001, c.target);
            EXPECT_NEAR((now - start) * c.rate, 100, 1) << c.what;
        }
        double now = 20.001;
        EXPECT_EQ(p.AfterKeptFrame(now, c.target), 0) << c.what;  // the first opens the slots
        const double start = now;
        for (int i = 0; i < 100; ++i) now += 0.001 + p.AfterKeptFrame(now + 0.001, c.target);
        EXPECT_NEAR((now - start) * c.kept, 100, 1) << c.what;
        EXPECT_EQ(p.VsyncTrusted(), c.asked && c.claimed && c.display) << c.what << ": frames not presented are not judged";
    }
}

TEST(FramePacer, AFrameThatRanLateStartsAFreshSlotWithoutHurriedFramesAfterIt) {
    FramePacer p;
    p.Reset(false, false, 60);
    double now = Present(p, 0, 3, 0.001, 100);
    now += 0.5;  // a long frame
    EXPECT_EQ(p.AfterPresent(now, 100), 0);
    // The next frames each take their full hundredth again.
    EXPECT_NEAR(p.AfterPresent(now + 0.001, 100), 0.009, 1e-9);
    // And after a hidden spell, the first present does not count the time away.
    p.Skipped();
    EXPECT_EQ(p.AfterPresent(now + 10, 100), 0);
    EXPECT_NEAR(p.AfterPresent(now + 10.002, 100), 0.008, 1e-9);
}

}  // namespace
