/*
 * Turns a button's press, release, enter and exit into a tween of its transform and, on press and
 * enter, a flash of its material too. Set has to bind the targets first, since an unbound set
 * plays nothing. Each Apply call then looks up its preset, kills what still runs under the same id
 * and starts anew. Targets are computed from the display handle's origins, not from the
 * transform's present values, so an interrupted effect leaves no drift behind.
 */
#include "ui/Effects.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"

namespace RUzevivur::UI {

namespace {
constexpr const char* kFlashAmount = "_FlashAmount";
}

engine::Material* EffectsMaterial::Get() const {
    if (engine::Image* i = image.Get()) return i->GetMaterial();
    if (engine::SpriteRenderer* r = renderer.Get()) return &r->GetMaterial();
    return nullptr;
}

// Checks in the same order as Get, image first, so the owner handed to a flash tween is the
// component whose material it writes.
const engine::Object* EffectsMaterial::Owner() const {
    if (engine::Image* i = image.Get()) return i;
    return renderer.Get();
}

void Effects::Set(engine::Transform& t, ZBDisplay& d, EffectsMaterial m, bool init) {
    // The empty deleter leaves ownership with the caller: dropping the last copy frees nothing.
    Set(t, std::shared_ptr<ZBDisplay>(&d, [](ZBDisplay*) {}), std::move(m), init);
}

void Effects::Set(engine::Transform& t, std::shared_ptr<ZBDisplay> d, EffectsMaterial m, bool init) {
    trans = &t.Owner();
    display = std::move(d);
    material = std::move(m);
    // The first set to ask gets "effects0", and with it the flash id "TweenFlasheffects0". Binding
    // again without init keeps the current ids, so new tweens still replace those started before.
    if (init) {
        id = "effects" + std::to_string(nb);
        flashId = "TweenFlash" + id;
        transformId = "TweenTransfrom" + id;
        ++nb;
    }
}

void Effects::ApplyDown() {
    PlayTween(tweenDown);
    PlayFlash(flashDown);
}

void Effects::ApplyUp() {
    PlayTween(tweenUp);
}

void Effects::ApplyEnter() {
    PlayTween(tweenEnter);
    PlayFlash(flashEnter);
}

void Effects::ApplyExit() {
    PlayTween(tweenExit);
}

void Effects::PlayTween(EffectData::TweenType type) {
    const TweenData* preset = EffectData::Tween(type);
    engine::SceneObject* object = trans.Get();
    if (!preset || !object || !display) return;
    engine::Transform& t = object->GetTransform();
    const std::string& tweenId = TweenTransformId();
    engine::Tweens::Kill(tweenId);

    engine::Vector3 targetScale = display->ScaleOrigin();
    engine::Vector3 targetPos = display->PosOrigin();
    // Mode In aims away from the origin, any other mode back to it. With an origin scale of 1 and
    // a coefficient of 1.1, In aims at 1.1 however large the transform is now.
    if (preset->mode == TweenData::Mode::In) {
        // A pop always starts again from the origin scale, so repeated presses never grow further.
        display->ResetScale();
        targetScale = display->ScaleOrigin() * preset->scaleCoef;
        targetPos = display->PosOrigin() + preset->positionMod;
    }
    if (targetScale != t.LocalScale())
        engine::Tweens::Scale(t, targetScale, preset->duration)
            .SetEase(preset->ease)
            .SetRealtime()
            .SetId(tweenId);
    if (preset->doMove) {
        engine::Tween move = engine::Tweens::LocalMove(t, targetPos, preset->duration);
        move.SetEase(preset->ease).SetRealtime().SetId(tweenId);
        // The move aims at the origin it was made for. An effect's tween lives on while its button
        // is hidden, so a button placed anew meanwhile (a row laid out again, its origin with it)
        // would be dragged back to where it stood before: the new placement wins instead.
        std::weak_ptr<ZBDisplay> weak = display;
        const engine::Vector3 origin = display->PosOrigin();
        // The weak pointer keeps a running move from prolonging the handle's life. If the origin
        // goes from y 0 to y -40 during the move, the next update sees the difference, kills the
        // move and resets the position.
        move.OnUpdate([weak, origin, move] {
            std::shared_ptr<ZBDisplay> d = weak.lock();
            if (!d || d->PosOrigin() == origin) return;
            move.Kill();
            d->ResetPos(false);
        });
    }
}

void Effects::PlayFlash(EffectData::FlashType type) {
    const FlashData* preset = EffectData::Flash(type);
    engine::Material* m = material.Get();
    if (!preset || !m) return;
    if (!m->HasProperty(kFlashAmount)) {
        engine::SceneObject* object = trans.Get();
        engine::Log::Warning("Effects::Material of " + (object ? object->Name() : std::string()) +
                             " hasn't a _FlashAmount property");
        return;
    }
    const std::string& tweenId = TweenFlashId();
    engine::Tweens::Kill(tweenId);
    // Jumping to full intensity before the fade to 0 lets a repeated flash start bright again
    // instead of going on from a half-faded value.
    m->SetFloat(kFlashAmount, preset->intensity);
    engine::Tweens::MaterialFloat(*m, kFlashAmount, 0.f, preset->duration, material.Owner())
        .SetEase(preset->ease)
        .SetRealtime()
        .SetId(tweenId);
}

}  // namespace RUzevivur::UI

void RUzevivur::UI::Effects::Reflect(engine::StructFields<RUzevivur::UI::Effects>& f) {
    f.Field("flashDown", &Effects::flashDown)
        .Field("flashEnter", &Effects::flashEnter)
        .Field("tweenDown", &Effects::tweenDown)
        .Field("tweenUp", &Effects::tweenUp)
        .Field("tweenEnter", &Effects::tweenEnter)
        .Field("tweenExit", &Effects::tweenExit);
}
