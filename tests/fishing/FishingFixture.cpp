/*
 * Drives the real fishing scene for the tests, with the Space key standing for the player. Enter
 * has to come first: it loads the scene at a spot, and the other helpers reach the live objects
 * through Main. A fight then goes from CastAndLand to StrikeAndStruggle, which calls BringBite and
 * TapSpace itself. The waits look for a state of the scene, not a fixed time, and fail the test
 * when it does not come.
 */
#include "FishingFixture.h"

#include "scenes/MainBase.h"
#include "engine/core/KeyCode.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/render/RenderSystem.h"
#include "fishing/Catch.h"
#include "fishing/FishingHook.h"
#include "fishing/HeroFishing.h"
#include "library/Timer.h"
#include "state/StagesState.h"
#include "library/ZBAnimation.h"

namespace gametest {

FishingScene::FishingScene(int pictureWidth, int pictureHeight)
    : GameTest(GameTestOptions{"", false, pictureWidth, pictureHeight}) {
    engine::RenderSystem::Get();
    InstallRoot();
}

void FishingScene::Enter(const std::string& location, std::optional<int> rod) {
    // Set before both loads, and also when no rod is given, so that an override from an earlier
    // Enter does not linger.
    Fishing::MainFishing::SetDevOverrides({}, rod);
    // The boot chain first (it brings the map, whose stages fill the stage table).
    ASSERT_TRUE(W().LoadSceneNow("Fishing"));
    ASSERT_TRUE(RunUntil([&] { return W().ActiveSceneName() == "Fishing" && MainBase::bootedFrom() == ScenesId::None && Main(); }, 20));
    // The saved location is read when the scene loads, so it takes the second load to move the
    // scene to this spot.
    C().Resolve<Map::StagesState*>()->SetLocation(location);
    ASSERT_TRUE(W().LoadSceneNow("Fishing"));
    Step(2);
    ASSERT_NE(Main(), nullptr);
}

// Looked up afresh on each call, since a reload replaces the object; a pointer kept across
// LoadSceneNow would be stale.
Fishing::MainFishing* FishingScene::Main() const {
    engine::World* w = engine::World::TryCurrent();
    return w ? w->FindObjectOfType<Fishing::MainFishing>() : nullptr;
}

Fishing::HeroFishing* FishingScene::Hero() const { return Main() ? Main()->Hero() : nullptr; }
Fishing::FishingHook* FishingScene::Hook() const { return Hero() ? Hero()->Hook() : nullptr; }
Fishing::Catch* FishingScene::Fish() const { return Main() ? Main()->CurrCatch() : nullptr; }
RUzevivur::ZBAnimation* FishingScene::HeroAnim() const { return Hero() ? Hero()->Anim() : nullptr; }

bool FishingScene::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return H().RunUntil(condition, static_cast<int>(maxSeconds * 60));
}

void FishingScene::TapSpace() {
    H().PressKey(engine::KeyCode::Space);
    Step();
    H().ReleaseKey(engine::KeyCode::Space);
    Step();
}

void FishingScene::CastAndLand(float holdSeconds) {
    ASSERT_TRUE(RunUntil([&] { return HeroAnim()->IsPlaying("fishingIdleOff"); }));
    H().PressKey(engine::KeyCode::Space);
    if (holdSeconds >= 0) {
        Seconds(holdSeconds);
        H().ReleaseKey(engine::KeyCode::Space);
    }
    // "fishingIdleOff" can still be playing just after the press, so both animations must be over
    // before the cast counts as thrown. With a negative holdSeconds, Space stays down until then.
    ASSERT_TRUE(RunUntil([&] { return !HeroAnim()->IsPlaying("fishingLoad") && !HeroAnim()->IsPlaying("fishingIdleOff"); }));
    H().ReleaseKey(engine::KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return Hook()->InWater; }));
}

void FishingScene::BringBite() {
    Main()->TimerBite()->Push();
    ASSERT_TRUE(RunUntil([&] { return Main()->TimerBitePrompt()->Running(); }, 2));
}

void FishingScene::StrikeAndStruggle(float reactionSeconds) {
    BringBite();
    if (reactionSeconds > 0) Seconds(reactionSeconds);
    TapSpace();
    ASSERT_TRUE(RunUntil([&] { return Hero()->Struggling(); }, 3));
}

}  // namespace gametest
