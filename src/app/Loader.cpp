/*
 * Plays a timed splash from delayed calls that share one id. Awake queues them; at 3 seconds
 * load() runs, or Update calls it sooner on Escape. Both ways end in load(), which disables the
 * component so that Escape cannot start it again.
 */
#include "app/Loader.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(Loader)

void Loader::Reflect(engine::TypeBuilder<Loader>& t) {
    t.Field("logoZB", &Loader::logoZB).Field("loading", &Loader::loading).Field("logoZBSfx", &Loader::logoZBSfx);
}

using engine::Tweens;

void Loader::Awake() {
    engine::Component::Awake();
    SetEnabled(true);
    engine::Image* logo = logoZB.Get();
    if (engine::Image* l = loading.Get()) {
        l->Owner().SetActive(true);
        l->SetAlpha(0);
    }
    if (!logo) return;
    logo->Owner().SetActive(true);
    logo->SetAlpha(0);
    Tweens::Fade(*logo, 1.f, 0.5f);
    Tweens::DelayedCall(this, 0.2f, [this] { Sfx::Play(logoZBSfx); }, true).SetId(DelayedCallLoader);
    engine::Transform& t = logo->GetTransform();
    const engine::Vector3 scale = t.LocalScale();
    // The logo starts enlarged and settles to its own scale: 1 goes to 1.2 and eases back over 4
    // seconds, still shrinking while the fade-out from second 3 runs.
    t.SetLocalScale(scale * 1.2f);
    Tweens::Scale(t, scale, 4).SetEase(engine::Ease::OutCubic).SetId(DelayedCallLoader);
    engine::Ref<engine::Image> logoRef = logo;
    Tweens::DelayedCall(this, 3, [logoRef] {
        if (engine::Image* l = logoRef.Get()) Tweens::Fade(*l, 0.f, 1).SetEase(engine::Ease::InCubic);
    }, true).SetId(DelayedCallLoader);
    Tweens::DelayedCall(this, 3, [this] { load(); }, true).SetId(DelayedCallLoader);
}

void Loader::load() {
    auto title = [] { engine::World::Current().LoadScene("MainTitle"); };
    if (engine::Image* l = loading.Get())
        Tweens::Fade(*l, 1.f, 0.5f).OnComplete(title);
    else
        title();
    SetEnabled(false);
}

void Loader::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Without this the call waiting for second 3 would run load() again.
    Tweens::Kill(DelayedCallLoader);
    if (engine::Image* logo = logoZB.Get()) logo->Owner().SetActive(false);
    load();
}
