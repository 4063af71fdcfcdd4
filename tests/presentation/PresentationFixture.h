#pragma once
// A headless world at 0.1 s per frame and a small figure: three slots, two bones, and the
// animations "idle" (1 s, and its variant "idle_Default"), "attack" (1 s, events "go" at 0.3 with payloads and "hit" at 0.5),
// "dodge" (0.5 s) and "walk" (2 s).

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/Harness.h"
#include "library/ZBAnimation.h"

namespace presentation_test {

std::shared_ptr<const engine::SkeletonData> TestRig();

class FigureTest : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameTime = 0.1f}};

    /// A world figure of the test rig under a wrapper set up from it.
    RUzevivur::ZBAnimation* MakeFigure(const char* name = "Figure");
    int Warnings() const { return const_cast<engine::testing::Harness&>(h).Logs().Count(engine::LogLevel::Warning); }
    int Errors() const { return const_cast<engine::testing::Harness&>(h).Logs().Count(engine::LogLevel::Error); }
};

}  // namespace presentation_test
