// A struggle on the forest lake drawn by the software renderer (seeded, fixed frame time): the
// hero reeling, the float, the tinted line, ripples and the discovery strip, compared with
// tests/golden/fishing/.

#include <gtest/gtest.h>

#include "FishingFixture.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Random.h"
#include "fishing/FishingHook.h"
#include "fishing/HeroFishing.h"
#include "fishing/Line.h"

namespace gametest {
namespace {

class FishingGolden : public FishingScene {
protected:
    FishingGolden() : FishingScene(640, 360) {}
};

TEST_F(FishingGolden, AStruggleOnTheForestLake) {
    engine::Random::InitState(99);
    Enter("Fishing4", 3);
    Seconds(3.2f);  // the camera and the layers at rest
    CastAndLand(0.6f);
    StrikeAndStruggle();
    H().PressKey(engine::KeyCode::Space);
    Seconds(0.5f);
    Hero()->GetLine()->tension = 0.6f * Hero()->GetLine()->RodData().TensionMax;  // a reddening line
    Step(2);
    auto result = MatchGolden("fishing/Struggle.png");
    EXPECT_TRUE(result.matches) << result.message;
    H().ReleaseKey(engine::KeyCode::Space);
}

}  // namespace
}  // namespace gametest
