/*
 * Turns the pointer callbacks of MouseListener into effects and sounds for a sprite button. Awake
 * must run first: it picks the collider, records the resting placement and binds the effects to
 * either transformTarget or the button itself. Each callback then calls the base, applies the
 * matching effect and, for click and enter, plays a sound named after the type.
 */
#include "ui/ZBButtonLite.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonLite)

void RUzevivur::UI::ZBButtonLite::Reflect(engine::TypeBuilder<RUzevivur::UI::ZBButtonLite>& t) {
    t.Field("transformTarget", &ZBButtonLite::transformTarget)
        .Field("type", &ZBButtonLite::type)
        .Field("effects", &ZBButtonLite::effects)
        .Field("mouseCollider", &ZBButtonLite::mouseCollider_);
}

namespace RUzevivur::UI {

void ZBButtonLite::Awake() {
    MouseListener::Awake();
    // Both sound switches are reset here, so a value set before Awake does not last.
    activeSfx_ = true;
    activeSfxClick_ = true;
    // Without a designer collider, the one the base class settled on stays in use.
    if (mouseCollider_) coll = mouseCollider_;
    Display().Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
    sprite_ = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
    sprite2_ = ZBExtWorldObject::GetComponentNamed<engine::SpriteRenderer>(Owner(), "Dagger2", true);
    EffectsMaterial material;
    material.renderer = sprite_;
    if (engine::SceneObject* target = transformTarget.Get()) {
        targetDisplay_ = std::make_unique<ZBDisplay>(target->GetTransform());
        // Keeps the current values and makes them the origin, so this has to come before the
        // effects are bound to the handle.
        targetDisplay_->Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
        effects.Set(target->GetTransform(), *targetDisplay_, material, true);
    } else {
        effects.Set(GetTransform(), Display(), material, true);
    }
}

void ZBButtonLite::SetMouseCollider(engine::Collider2D* collider) {
    mouseCollider_ = collider;
    coll = collider;
}

void ZBButtonLite::onClick() {
    MouseListener::onClick();
    effects.ApplyDown();
    // Needs both switches: with activeSfxClick_ off and activeSfx_ on, entering still sounds but a
    // press is silent. The type Base gives "ButtonDownBase".
    if (activeSfx_ && activeSfxClick_) Sfx::Play("ButtonDown" + engine::Str(type), 1);
}

void ZBButtonLite::onEnter() {
    MouseListener::onEnter();
    effects.ApplyEnter();
    if (activeSfx_) Sfx::Play("ButtonEnter" + engine::Str(type), 1);
}

void ZBButtonLite::onExit() {
    MouseListener::onExit();
    effects.ApplyExit();
}

void ZBButtonLite::onRightClick() {
    MouseListener::onRightClick();
    // A right click shares the press look but plays no sound here.
    effects.ApplyDown();
}

}  // namespace RUzevivur::UI
