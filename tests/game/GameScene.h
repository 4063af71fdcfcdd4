#pragma once
// The game's scenes on the real root installers, as the game has them before its first scene: the
// slot loaded first (so that what a test prepares is what a scene finds), a scene entered after the
// boot of the persistent scenes, and the run's states at hand.
#include <string>

#include "GameFixture.h"

namespace gametest {

class GameScene : public GameTest {
protected:
    explicit GameScene(GameTestOptions options = GameTestOptions{"", false});

    /// Loads a scene and waits until it has started (after the boot of the persistent scenes).
    void Load(const std::string& scene);
    /// Loads a scene, waits until it has started and lets it run one frame.
    void Enter(const std::string& scene);
    /// A whole-run state bound by the root installers (the stages', the town's, the items', ...).
    template <typename T>
    T* State() {
        return C().Resolve<T*>();
    }
    /// The first object of type T in the loaded scenes (inactive ones too), or null.
    template <typename T>
    T* Find() {
        auto all = W().FindObjectsOfType<T>(true);
        return all.empty() ? nullptr : all.front();
    }
    /// Marks the fights "Combat<from>" to "Combat<to>" (both included) complete.
    void CompleteFights(int from, int to);
};

}  // namespace gametest
