/*
 * Moves the game between scenes behind a black overlay. NavigateTo fades the overlay in, LoadScene
 * switches the engine's scene once that fade completes, and fadeOut reveals the result.
 * LoadSceneCovered skips the fade-in and waits for the scene's own loaded event before revealing
 * it. The class-wide transitioning_ flag is raised by a fading navigation and lowered by fadeOut;
 * while it is up, further NavigateTo calls are dropped.
 */
#include "app/ScenesManager.h"

#include "engine/tween/Tweens.h"
#include "presentation/ScreenBlack.h"
#include "ui/UIGateFlags.h"

namespace {
// The comma expression registers the provider during static initialisation and then yields true;
// the constant exists only to run that registration.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ScenesManagerTransitioning,
                                         [] { return ScenesManager::Transitioning(); }),
     true);
}

ScenesManager::ScenesManager(engine::Ref<RUzevivur::ScreenBlack> blackScreen) : blackScreen(blackScreen) {}

void ScenesManager::NavigateTo(ScenesId scene, bool transition, float delay, float duration) {
    if (transitioning_) return;
    if (duration == Unset) duration = DurationDefault;
    if (delay == Unset) delay = DelayDefault;
    // Previous falls back to Map when there is no earlier scene, or when the earlier one was
    // BootAudio, which is not a scene to return to.
    if (scene == ScenesId::Previous)
        scene = (prevSceneId == ScenesId::None || prevSceneId == ScenesId::BootAudio) ? ScenesId::Map : prevSceneId;
    if (!transition) {
        LoadScene(scene);
        return;
    }
    nextSceneId = scene;
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    if (black) black->Enable();
    // Raised before the image check on purpose: without an image, LoadScene still ends in fadeOut,
    // which lowers the flag again.
    transitioning_ = true;
    engine::Image* image = black ? black->Image() : nullptr;
    if (!image) {
        // Without the overlay the change still happens, only unseen.
        LoadScene(nextSceneId);
        return;
    }
    engine::Tweens::KillTarget(image);
    engine::Tweens::Fade(*image, 1.f, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutSine)
        .SetRealtime()
        .OnComplete([this] { LoadScene(nextSceneId); });
}

void ScenesManager::Cover() {
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    engine::Image* image = black ? black->Image() : nullptr;
    if (!image) return;
    black->Enable();
    engine::Tweens::KillTarget(image);
    image->SetColor(image->GetColor().WithAlpha(1));
    // A running tween keeps the overlay through its first frame (it starts hidden otherwise).
    engine::Tweens::Fade(*image, 1.f, 1.f).SetRealtime();
}

void ScenesManager::LoadSceneCovered(ScenesId scene) {
    engine::World* world = engine::World::TryCurrent();
    if (!world || !blackScreen) {
        LoadScene(scene);
        return;
    }
    if (scene != currSceneId) prevSceneId = currSceneId;
    currSceneId = scene;
    Cover();
    // Drops the handler of an earlier covered load that is still waiting, so only the latest
    // request starts a fade-out.
    world->SceneLoaded.Remove(loaded_);
    // Asked for during another scene's load, its own loaded event may come first: wait for this one.
    loaded_ = world->SceneLoaded.Add([this, name = std::string(engine::Str(scene))](const std::string& loaded) {
        if (loaded != name) return;
        if (engine::World* w = engine::World::TryCurrent()) w->SceneLoaded.Remove(loaded_);
        loaded_ = {};
        // Run in the scene's first frame; the fade made there starts with the frame after.
        engine::Tweens::DelayedCall(0, [this] { fadeOut(); }, true);
    });
    world->LoadScene(engine::Str(scene));
}

void ScenesManager::LoadScene(ScenesId scene) {
    // A reload keeps the way back: going from Map to Combat sets prevSceneId to Map, and loading
    // Combat again leaves it at Map instead of making Combat its own predecessor.
    if (scene != currSceneId) prevSceneId = currSceneId;
    currSceneId = scene;
    if (engine::World* world = engine::World::TryCurrent()) world->LoadScene(engine::Str(scene));
    fadeOut();
}

void ScenesManager::fadeOut() {
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    engine::Image* image = black ? black->Image() : nullptr;
    if (!image) {
        transitioning_ = false;
        return;
    }
    engine::Tweens::KillTarget(image);
    // The callback captures this Ref and not the manager, so it can finish even if the manager is
    // gone by then; the flag it lowers is static.
    engine::Ref<RUzevivur::ScreenBlack> overlay = blackScreen;
    engine::Tweens::Fade(*image, 0.f, FadeOutDuration)
        .SetEase(engine::Ease::InQuad)
        .SetRealtime()
        .OnComplete([overlay] {
            if (RUzevivur::ScreenBlack* b = overlay.Get()) b->Disable();
            transitioning_ = false;
        });
}
