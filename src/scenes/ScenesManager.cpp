#include "scenes/ScenesManager.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"

#include "engine/tween/Tweens.h"
#include "ui/ScreenBlack.h"
#include "ui/UIGateFlags.h"

namespace {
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
    if (scene == ScenesId::Previous)
        scene = (prevSceneId == ScenesId::None || prevSceneId == ScenesId::BootAudio) ? ScenesId::Map : prevSceneId;
    if (!transition) {
        LoadScene(scene);
        return;
    }
    nextSceneId = scene;
    // The pictures it had given back are made again on the worker while the screen fades.
    engine::RenderSystem::Get().PrepareScene(engine::Str(scene));
    ++load_;  // a load's fade-out still to come would cut this fade-in short
    stopWaiting();
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    if (black) black->Enable();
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
        .OnComplete([this] {
            // Black now: what the scene left showed goes before the next one's pictures are made.
            engine::RenderSystem::Get().CoverScene(engine::Str(nextSceneId));
            LoadScene(nextSceneId);
        });
}

void ScenesManager::Cover() {
    // Whatever load asked for a fade-out, this overlay stays until the next LoadScene.
    ++load_;
    stopWaiting();
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    engine::Image* image = black ? black->Image() : nullptr;
    if (!image) return;
    black->Enable();
    black->ShowLoading(true);
    hold(*image, 1.f);
}

void ScenesManager::LoadScene(ScenesId scene) {
    if (scene != currSceneId) prevSceneId = currSceneId;
    currSceneId = scene;
    engine::World* world = engine::World::TryCurrent();
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    engine::Image* image = black ? black->Image() : nullptr;
    if (!world || !image) {
        if (world) world->LoadScene(engine::Str(scene));
        fadeOut();
        return;
    }
    // The overlay keeps its alpha through the load (a fade-in stops where it is) and fades out from
    // the new scene's first frame: that frame's step carries the load's own time, which would
    // otherwise be taken from the fade.
    if (black->Owner().ActiveSelf()) hold(*image, image->GetColor().a);
    const unsigned load = ++load_;
    stopWaiting();
    std::weak_ptr<const void> alive = Liveness();
    // Asked for during another scene's load, that scene's loaded event may come first: wait for this one.
    loaded_ = world->SceneLoaded.Add([this, alive, load, name = std::string(engine::Str(scene))](const std::string& loaded) {
        if (loaded != name) return;
        stopWaiting();
        // Runs in the scene's first frame; the fade made there starts with the frame after.
        engine::Tweens::DelayedCall(0, [this, alive, load] {
            if (!alive.expired() && load == load_) fadeOut();
        }, true);
    });
    world->LoadScene(engine::Str(scene));
    watchFailedLoad(load);
}

void ScenesManager::hold(engine::Image& image, float alpha) {
    engine::Tweens::KillTarget(&image);
    image.SetColor(image.GetColor().WithAlpha(alpha));
    // A running tween keeps the overlay through its first frame (it starts hidden otherwise).
    engine::Tweens::Fade(image, alpha, 1.f).SetRealtime();
}

void ScenesManager::watchFailedLoad(unsigned load) {
    std::weak_ptr<const void> alive = Liveness();
    engine::Tweens::DelayedCall(0, [this, alive, load] {
        if (alive.expired() || load != load_ || !loaded_) return;  // superseded, or loaded
        engine::World* world = engine::World::TryCurrent();
        if (world && world->IsSceneLoadPending()) {
            watchFailedLoad(load);
            return;
        }
        // The load failed and the old scene stays: show it rather than hold the overlay for ever.
        engine::RenderSystem::Get().EndCover();
        stopWaiting();
        fadeOut();
    }, true);
}

void ScenesManager::stopWaiting() {
    if (!loaded_) return;
    if (engine::World* world = engine::World::TryCurrent()) world->SceneLoaded.Remove(loaded_);
    loaded_ = {};
}

ScenesManager::~ScenesManager() { stopWaiting(); }

void ScenesManager::fadeOut() {
    RUzevivur::ScreenBlack* black = blackScreen.Get();
    engine::Image* image = black ? black->Image() : nullptr;
    if (!image) {
        transitioning_ = false;
        return;
    }
    engine::Tweens::KillTarget(image);
    black->ShowLoading(false);
    engine::Ref<RUzevivur::ScreenBlack> overlay = blackScreen;
    engine::Tweens::Fade(*image, 0.f, FadeOutDuration)
        .SetEase(engine::Ease::InQuad)
        .SetRealtime()
        .OnComplete([overlay] {
            if (RUzevivur::ScreenBlack* b = overlay.Get()) b->Disable();
            transitioning_ = false;
        });
}
