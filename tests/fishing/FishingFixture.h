#pragma once
// The real fishing scene, headless: the project container filled by the root installers, the
// boot chain run through, the scene entered at a spot with a rod, and helpers that play it with
// the "Fishing" input (Space) as a player would.

#include <functional>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "fishing/MainFishing.h"

namespace Fishing {
class Catch;
class FishingHook;
class HeroFishing;
}  // namespace Fishing
namespace RUzevivur {
class ZBAnimation;
}

namespace gametest {

class FishingScene : public GameTest {
protected:
    explicit FishingScene(int pictureWidth = 0, int pictureHeight = 0);

    /// Loads the scene at the saved location `location` with the rod level given (none: the
    /// owned rod) and steps until it has started.
    void Enter(const std::string& location, std::optional<int> rod);
    Fishing::MainFishing* Main() const;
    Fishing::HeroFishing* Hero() const;
    Fishing::FishingHook* Hook() const;
    Fishing::Catch* Fish() const;
    RUzevivur::ZBAnimation* HeroAnim() const;

    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    /// Waits for the hero to stand ready, holds Space until the cast (released early after
    /// `holdSeconds` unless negative) and waits for the hook to land.
    void CastAndLand(float holdSeconds = -1);
    /// Skips the wait and waits for the strike window to open.
    void BringBite();
    /// Presses Space (one frame down, then up).
    void TapSpace();
    /// Strikes once the window opens and waits for the struggle to begin.
    void StrikeAndStruggle(float reactionSeconds = 0);
};

}  // namespace gametest
