// The frame times of a run, split by visit: a scene change's frames (the fade to black over the
// scene left, the load, the fade out over the new one) go to the change that leads into the next
// visit, never into either visit's own frames; a load with no fade is a change too; a chain of
// loads under one cover is one change, of the scene it ends in.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/FrameTimes.h"

namespace {

struct Frames {
    const char* scene;
    bool changing;
    int count;
    double ms;
    const char* part = "";
};

System::FrameTimes Played(const std::vector<Frames>& run) {
    System::FrameTimes times;
    for (const Frames& f : run)
        for (int i = 0; i < f.count; ++i) times.Add(f.scene, f.changing, f.ms * 1e-3, f.part);
    return times;
}

}  // namespace

TEST(FrameTimes, AChangesFramesAreKeptApartFromBothVisits) {
    const System::FrameTimes times = Played({
        {"Town", false, 10, 10},              // the visit
        {"Town", false, 2, 70, "hero menu"},  // a menu opened over it: a visit of its own, no change
        {"Town", true, 3, 20},                // the fade to black over it
        {"Combat", true, 1, 200},             // the frame that loaded the fight
        {"Combat", true, 2, 30},              // the fade out
        {"Combat", false, 5, 12},             // the fight
        {"Town", false, 1, 150},              // a load with no fade
        {"Town", false, 4, 8},
    });
    const std::vector<System::FrameTimes::Visit> visits = times.Visits();
    struct Expected {
        const char* scene;
        size_t steady;
        double steadyLargest;
        size_t covered;
        double coveredLargest;
    };
    const Expected expected[] = {
        {"Town", 9, 10, 1, 10},  // the run's first frame: the first scene's load
        {"Town, hero menu", 2, 70, 0, 0},
        {"Town", 0, 0, 0, 0},  // once the menu closed: its frames all fade to the fight
        {"Combat", 5, 12, 6, 200},
        {"Town", 4, 8, 1, 150}};
    ASSERT_EQ(visits.size(), std::size(expected));
    for (size_t v = 0; v < visits.size(); ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(visits[v].scene, expected[v].scene);
        EXPECT_EQ(visits[v].steady.frames, expected[v].steady);
        EXPECT_DOUBLE_EQ(visits[v].steady.largest, expected[v].steadyLargest);
        EXPECT_DOUBLE_EQ(visits[v].steady.p50, expected[v].steadyLargest);
        EXPECT_EQ(visits[v].covered.frames, expected[v].covered);
        EXPECT_DOUBLE_EQ(visits[v].covered.largest, expected[v].coveredLargest);
    }
    EXPECT_EQ(times.Steady().frames, 20u);
    EXPECT_DOUBLE_EQ(times.Steady().largest, 70);
    EXPECT_EQ(times.Covered().frames, 8u);
    EXPECT_EQ(times.All().frames, 28u);
    EXPECT_DOUBLE_EQ(times.All().largest, 200);
    // The log says the whole run, the visits' frames and the changes', then each visit.
    const std::vector<std::string> lines = times.Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[1].find("largest 70.00 ms over 20 frames"), std::string::npos) << lines[1];
    EXPECT_NE(lines[5].find("Combat"), std::string::npos) << lines[5];
    EXPECT_NE(lines[5].find("largest 200.00 ms over 6 frames"), std::string::npos) << lines[5];
    EXPECT_EQ(lines[4].find("change"), std::string::npos) << lines[4];  // the menu, the empty town left out
}

TEST(FrameTimes, LoadsUnderOneCoverAreOneChangeAndAFailedLoadStaysWithItsScene) {
    const System::FrameTimes times = Played({
        {"Splash", false, 2, 5},
        {"Splash", true, 1, 6},
        {"BootAudio", true, 2, 90},  // passes unseen under the cover
        {"MainTitle", true, 2, 40},
        {"MainTitle", false, 3, 7},
        {"MainTitle", true, 4, 9},  // a load that failed: the title stays
        {"MainTitle", false, 3, 7},
    });
    const std::vector<System::FrameTimes::Visit> visits = times.Visits();
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[1].scene, "BootAudio");
    EXPECT_EQ(visits[1].steady.frames + visits[1].covered.frames, 0u);
    EXPECT_EQ(visits[2].covered.frames, 9u);
    EXPECT_DOUBLE_EQ(visits[2].covered.largest, 90);
    EXPECT_EQ(visits[2].steady.frames, 6u);
    EXPECT_DOUBLE_EQ(visits[2].steady.largest, 7);
    // The run's first frame is the first scene's first: a change too.
    EXPECT_EQ(visits[0].steady.frames, 1u);
    EXPECT_EQ(visits[0].covered.frames, 1u);
    for (const std::string& line : times.Lines())
        EXPECT_EQ(line.find("BootAudio"), std::string::npos) << line;
}

TEST(FrameTimes, ThePercentilesOfAHundredFrames) {
    std::vector<double> seconds;
    for (int i = 100; i >= 1; --i) seconds.push_back(i * 1e-3);  // 1..100 ms, out of order
    const System::FrameTimes::Spread s = System::FrameTimes::Of(seconds);
    EXPECT_EQ(s.frames, 100u);
    EXPECT_DOUBLE_EQ(s.p50, 51);
    EXPECT_DOUBLE_EQ(s.p99, 100);
    EXPECT_DOUBLE_EQ(s.largest, 100);
    EXPECT_EQ(System::FrameTimes::Of({}).frames, 0u);
    EXPECT_TRUE(System::FrameTimes().Lines().empty());
}
