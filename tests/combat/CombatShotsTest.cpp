// Pictures of the combat for a person to look at (not a test of their pixels): with
// VIZE_SHOTS=<folder> set, every battle background is drawn at 1280x720 and 1920x1080 with three
// enemies standing on it, as a flipped stage shows it too. Without it the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Arena.h"
#include "GameFixture.h"
#include "engine/core/Resources.h"
#include "engine/render/GoldenImage.h"
#include "ids/EnvironmentId.h"
#include "presentation/ParalaxManager.h"

namespace {

using combattest::Arena;

template <int Width, int Height>
class CombatShots : public gametest::GameTest {
protected:
    CombatShots() : GameTest(gametest::GameTestOptions{"", true, Width, Height}) { AllowLogs(); }

    void Backgrounds() {
        const char* folder = std::getenv("VIZE_SHOTS");
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        Arena arena;
        const NpcId kinds[] = {NpcId::GoblinSword, NpcId::FoxMountain, NpcId::OrcSword};
        for (int i = 0; i < 3; ++i) arena.Enemy(kinds[i], 5, false, false, i);
        for (Map::EnvironmentId env : engine::EnumValues<Map::EnvironmentId>()) {
            if (env == Map::EnvironmentId::None) continue;
            for (bool flip : {false, true}) {
                engine::SceneObject* o = engine::Instantiate("Combat/Backgrounds/" + engine::Str(env));
                ASSERT_NE(o, nullptr) << engine::Str(env);
                auto* bg = o->GetComponent<RUzevivur::ParalaxManager>();
                const bool hasFlip = bg && bg->Flip();
                if (flip && hasFlip) bg->Flip()->SetLocalScale({-1, 1, 1});
                Seconds(0.8f);
                engine::testing::golden::SaveFrame(Picture(), folder,
                                                   "combat-bg-" + engine::Str(env) + (flip ? "-flip" : "") + "-" +
                                                       std::to_string(Width));
                W().Destroy(o);
                Step();
                if (!hasFlip) break;
            }
        }
    }
};

using Shots720 = CombatShots<1280, 720>;
using Shots1080 = CombatShots<1920, 1080>;
TEST_F(Shots720, Backgrounds) { Backgrounds(); }
TEST_F(Shots1080, Backgrounds) { Backgrounds(); }

}  // namespace
