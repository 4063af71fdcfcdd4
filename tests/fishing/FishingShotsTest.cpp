// Pictures of the fishing scene for a person to look at (not a test of their pixels): with
// VIZE_SHOTS=<folder> set, spots 0 to 5 are drawn at 1280x720 and 1920x1080 while the hero waits
// and during a struggle. Without it the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FishingFixture.h"
#include "engine/core/KeyCode.h"
#include "engine/render/GoldenImage.h"
#include "fishing/HeroFishing.h"

namespace gametest {
namespace {

template <int Width, int Height>
class FishingShots : public FishingScene {
protected:
    FishingShots() : FishingScene(Width, Height) { AllowLogs(); }
    void Shoot() {
        const char* folder = std::getenv("VIZE_SHOTS");
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        for (int spot = 0; spot <= 5; ++spot) {
            Enter("Fishing" + std::to_string(spot), spot == 0 ? 1 : 3);
            Seconds(3.5f);
            engine::testing::golden::SaveFrame(Picture(), folder, "fishing" + std::to_string(spot) + "-wait");
            CastAndLand(spot % 2 ? 0.3f : -1);
            StrikeAndStruggle();
            H().PressKey(engine::KeyCode::Space);
            Seconds(0.8f);
            engine::testing::golden::SaveFrame(Picture(), folder, "fishing" + std::to_string(spot) + "-struggle");
            H().ReleaseKey(engine::KeyCode::Space);
        }
    }
};

using Shots720 = FishingShots<1280, 720>;
using Shots1080 = FishingShots<1920, 1080>;
TEST_F(Shots720, Spots) { Shoot(); }
TEST_F(Shots1080, Spots) { Shoot(); }

}  // namespace
}  // namespace gametest
