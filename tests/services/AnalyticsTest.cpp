// Analytics: the events are lines of the game's log (debug only), in the order sent, with their
// values; only the chosen first victories are reported.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "library/ZBDebug.h"
#include "services/Analytics.h"

namespace {

std::vector<std::string> analyticsLines(const engine::LogCapture& logs) {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : logs.Entries())
        if (e.message.rfind("Analytics ", 0) == 0) out.push_back(e.message);
    return out;
}

TEST(Analytics, EventsAreLogLinesInOrderWithTheirValues) {
    engine::testing::Harness h;
    RUzevivur::ZBDebug::SetDebugOn(true);
    Analytics::Send(Analytics::TutorialStart);
    Analytics::Send(Analytics::TutorialStep, {{Analytics::Value, -1}});
    Analytics::Send(Analytics::TutorialStep, {{Analytics::Value, 0}});
    Analytics::Send(Analytics::TutorialComplete);
    for (int combat : {1, 5, 6, 85, 86, 87}) Analytics::SendStageComplete(combat);
    EXPECT_EQ(analyticsLines(h.Logs()),
              (std::vector<std::string>{"Analytics TutorialStart", "Analytics TutorialStep Value=-1",
                                        "Analytics TutorialStep Value=0", "Analytics TutorialComplete",
                                        "Analytics StageStep Value=1", "Analytics StageStep Value=6",
                                        "Analytics StageStep Value=85", "Analytics StageStep Value=86"}));
    EXPECT_EQ(Analytics::StageSteps().size(), 24u);

    // Outside a debug build nothing is written at all.
    RUzevivur::ZBDebug::SetDebugOn(false);
    const size_t lines = h.Logs().Entries().size();
    Analytics::SendStageComplete(6);
    EXPECT_EQ(h.Logs().Entries().size(), lines);
}

}  // namespace
