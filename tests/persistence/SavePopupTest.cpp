// The saving indicator blinks in real time, so a save made while the game is paused still shows it.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "ui/SavePopup.h"

namespace {

TEST(SavePopupTest, StartsInvisibleAndBlinksFullyWhilePaused) {
    engine::testing::Harness h;
    engine::SceneObject* o = engine::Instantiate("UI/Popup/SavePopup");
    ASSERT_TRUE(o);
    auto* popup = o->GetComponent<SavePopup>();
    ASSERT_TRUE(popup);
    engine::Image* image = popup->Image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetColor().a, 0.f);

    engine::Time::SetTimeScale(0);  // paused
    popup->Appear();
    float peak = 0;
    for (int frame = 0; frame < 300; ++frame) {  // 2.5 s
        h.Step();
        peak = std::max(peak, image->GetColor().a);
    }
    EXPECT_NEAR(peak, 0.7f, 0.02f);
    EXPECT_NEAR(image->GetColor().a, 0.f, 1e-3f);  // back down to invisible

    // A second save restarts from invisible.
    popup->Appear();
    EXPECT_EQ(image->GetColor().a, 0.f);
    h.StepSeconds(0.6f);
    EXPECT_GT(image->GetColor().a, 0.3f);
    popup->Appear();
    EXPECT_EQ(image->GetColor().a, 0.f);
}

}  // namespace
