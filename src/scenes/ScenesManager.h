#pragma once
// ScenesManager: the one scene navigator of the run. Every change of scene goes through it by a
// ScenesId (each scene is named after its id). With a transition it fades the black overlay in,
// loads the scene, and fades the overlay out over the new scene's first frames; both fades run in
// real time, so they also run while the game is paused. While a transition runs, Transitioning is
// set: further navigations are dropped and the UI input gate stays closed.

#include <optional>

#include "library/ActiveScene.h"
#include "library/IScenesManager.h"
#include "ids/ScenesId.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"

namespace RUzevivur {
class ScreenBlack;
}
namespace engine {
class Image;
}

class ScenesManager : public RUzevivur::IScenesManager<ScenesId> {
public:
    /// A delay or duration of -1 selects the default.
    static constexpr float Unset = -1;
    static constexpr float DelayDefault = 0;
    static constexpr float DurationDefault = 0.35f;
    /// The fade-out after every load.
    static constexpr float FadeOutDuration = 0.35f;

    using InjectConstructor = void(engine::Ref<RUzevivur::ScreenBlack>);
    explicit ScenesManager(engine::Ref<RUzevivur::ScreenBlack> blackScreen);
    ~ScenesManager() override;
    ScenesManager(const ScenesManager&) = delete;
    ScenesManager& operator=(const ScenesManager&) = delete;

    float TransitionDelayDefault() const override { return DelayDefault; }
    float TransitionDurationDefault() const override { return DurationDefault; }
    /// Dropped while a transition runs. `Previous` goes to the previous scene, or to Map when
    /// there is none or it was BootAudio. Without transition the scene loads at once.
    void NavigateTo(ScenesId scene, bool transition = true, float delay = Unset, float duration = Unset) override;
    /// Loads at the end of the frame. The overlay keeps its alpha through the load (a running
    /// fade-in stops where it is) and fades out from the new scene's first frame, so the load's
    /// own time is not taken from the fade. A load that fails fades it out over the old scene.
    void LoadScene(ScenesId scene);
    /// Makes the overlay opaque at once and holds it so until the next LoadScene fades it out (the
    /// boot chain's scenes pass unseen).
    void Cover();

    /// The scene last loaded through the navigator (None until then).
    ScenesId CurrSceneId() const { return currSceneId; }
    void SetCurrSceneId(ScenesId scene) { currSceneId = scene; }
    ScenesId PrevSceneId() const { return prevSceneId; }

    /// The engine's active scene as an id; None when it is not named after one (the splash).
    static ScenesId ActiveScene() { return TryActiveScene().value_or(ScenesId::None); }
    /// The same, telling a scene without id (nullopt) from None.
    static std::optional<ScenesId> TryActiveScene() { return TryActiveSceneId(); }

    /// Set from the start of a navigation's black fade-in until its fade-out completes.
    static bool Transitioning() { return transitioning_; }
    static void SetTransitioning(bool transitioning) { transitioning_ = transitioning; }

private:
    void fadeOut();
    void hold(engine::Image& image, float alpha);
    void watchFailedLoad(unsigned load);
    void stopWaiting();

    ScenesId currSceneId = ScenesId::None;
    ScenesId prevSceneId = ScenesId::None;
    ScenesId nextSceneId = ScenesId::None;
    engine::Ref<RUzevivur::ScreenBlack> blackScreen;
    engine::EventToken loaded_{};
    /// Counts loads and covers: a first-frame fade-out runs only for the latest.
    unsigned load_ = 0;
    static inline engine::RunVar<bool> transitioning_{false};
};
