// The town breathes: the banners and the grass flutter in the wind, never beyond their reach,
// and gusts cross the sky now and then.
#include <gtest/gtest.h>

#include <vector>

#include "TownFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/AmbientMotion.h"
#include "presentation/WindPattern.h"

namespace gametest {
namespace {

// Samples the scale of the fluttering parts before and after twelve seconds of town time, and
// watches the wind's trail in between for at least one gust.
TEST_F(TownScene, BannersAndGrassFlutterWithinTheirReachAndGustsCrossTheSky) {
    Arrive();
    engine::SceneObject* town = W().ActiveScene().FindRoot("MainTown");
    ASSERT_NE(town, nullptr);
    std::vector<PerlinMove*> flutter = town->GetComponentsInChildren<PerlinMove>(true);
    ASSERT_GE(flutter.size(), 8u) << "two banners and six tufts";
    std::vector<engine::Vector3> before;
    for (PerlinMove* m : flutter) before.push_back(m->GetTransform().LocalScale());
    WindPattern* wind = town->GetComponentInChildren<WindPattern>(true);
    ASSERT_NE(wind, nullptr);
    ASSERT_NE(wind->Trail(), nullptr) << "the gust's parts are in place";
    bool blew = false;
    // 240 steps of 0.05 s make the twelve seconds. The trail is asked at each step and the answer
    // kept, because a gust may be over by the end.
    for (int f = 0; f < 20 * 12; ++f) {
        Seconds(0.05f);
        blew = blew || wind->Trail()->Emitting();
    }
    EXPECT_TRUE(blew) << "a gust within twelve seconds ";
    for (size_t i = 0; i < flutter.size(); ++i) {
        const engine::Vector3 s = flutter[i]->GetTransform().LocalScale();
        EXPECT_NE(s.x, before[i].x) << flutter[i]->Owner().Name();
        EXPECT_GE(s.x, 1.f);
        // The scale runs from 1 up to 1 plus the part's own magnitude: with a magnitude of 0.1, up
        // to 1.1. The small extra allows for float rounding.
        EXPECT_LE(s.x, 1.f + flutter[i]->magnitude + 1e-4f);
        EXPECT_GE(s.y, 1.f);
        EXPECT_LE(s.y, 1.f + flutter[i]->magnitude + 1e-4f);
    }
}

}  // namespace
}  // namespace gametest
