// A headless run shown somewhere (a benchmark's window): every frame the world draws is shown
// once, and a frame that keeps the picture shown is not.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

/// Keeps the shown picture in the frames it is told to.
class Keeper : public Component {
    ENGINE_TYPE(Keeper, Component)
public:
    bool keep = false;
    void Update() override {
        if (keep) App::Current()->KeepShownFrame();
    }
};
ENGINE_REGISTER(Keeper)

TEST(HeadlessPresent, ShowsEachDrawnFrameOnce) {
    engine::testing::Harness h;
    int shown = 0;
    h.Platform().SetPresent([&] { ++shown; });
    Keeper* keeper = SceneObject::Create("Keeper")->AddComponent<Keeper>();
    h.Step(3);
    EXPECT_EQ(shown, 3);
    keeper->keep = true;
    h.Step(2);
    EXPECT_EQ(shown, 3);
    keeper->keep = false;
    h.Step();
    EXPECT_EQ(shown, 4);
    h.Platform().SetPresent(nullptr);  // shown nowhere again
    h.Step();
    EXPECT_EQ(shown, 4);
}

}  // namespace
