/*
 * Turns pointer input into effects, sounds, a tooltip and events for listeners. A press or release
 * has to pass the clickable and interactable guards, a hover the overable and interactable ones;
 * then the look is applied first and the listeners are told after it. Awake prepares what this
 * relies on: default guards, a material of the button's own, the tween target and the named state
 * objects. The looks can also be applied from code without raising events, and selection is drawn
 * with the settings of the button's group.
 */
#include "ui/ZBButton.h"

#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButton)
ENGINE_INJECT_METHOD(RUzevivur::UI::ZBButton, Inject)

namespace RUzevivur::UI {

namespace {
// One always-true predicate per guard, shared by every button.
const ZBButton::CanFireEvent& AlwaysClickable() {
    static const ZBButton::CanFireEvent guard = [] { return true; };
    return guard;
}
const ZBButton::CanFireEvent& AlwaysOverable() {
    static const ZBButton::CanFireEvent guard = [] { return true; };
    return guard;
}
const ZBButton::CanFireEvent& AlwaysInteractable() {
    static const ZBButton::CanFireEvent guard = [] { return true; };
    return guard;
}
}  // namespace

ZBButton::ZBButton() = default;
ZBButton::~ZBButton() = default;

void ZBButton::Reflect(engine::TypeBuilder<ZBButton>& t) {
    t.Field("tweenTarget", &ZBButton::tweenTarget)
        .Field("buttonType", &ZBButton::buttonType)
        .Field("effects", &ZBButton::effects)
        .Field("selectEffect", &ZBButton::selectEffect)
        .Field("overEffect", &ZBButton::overEffect)
        .Field("overEffectMode", &ZBButton::overEffectMode)
        .Field("activeSfx", &ZBButton::activeSfx);
}

// The sound name is built from the enum's name, so renaming a button type also changes which sound
// is asked for.
std::string ZBButton::SfxDownOf(ButtonType type) { return "ButtonDown" + std::string(engine::Str(type)); }

std::string ZBButton::SfxDown() const { return SfxDownOf(buttonType); }
std::string ZBButton::SfxEnter() const {
    return "ButtonEnter" + std::string(engine::Str(buttonType));
}

void ZBButton::Awake() {
    // A repeated run would copy the material again and bind the effect set a second time.
    if (Awaken()) return;
    ZBUIElement::Awake();
    activeSfx_ = activeSfx;
    // Guards assigned before this point are kept; only the empty ones get the always-true default.
    if (!clickable_) clickable_ = AlwaysClickable();
    if (!overable_) overable_ = AlwaysOverable();
    if (!interactable_) interactable_ = AlwaysInteractable();

    if (!Image() && !spriteRenderer)
        spriteRenderer = Owner().GetComponentInChildren<engine::SpriteRenderer>(false);

    // The effect set flashes the button's own copy of its material, so the button flashes alone.
    EffectsMaterial material;
    // An image takes precedence over a sprite renderer, so the effect set receives one of the two,
    // or neither. An image without a material is still handed over, just with nothing to copy.
    if (engine::Image* image = Image()) {
        if (const engine::Material* m = image->GetMaterial()) image->SetMaterial(engine::Material(*m));
        material.image = image;
    } else if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetMaterial(engine::Material(renderer->GetMaterial()));
        material.renderer = renderer;
    }
    // With a separate tween target, the effects move that object through a display created for it,
    // and the button's own transform stays still. Otherwise they work on the button itself.
    if (engine::SceneObject* target = tweenTarget.Get()) {
        tweenTargetDisplay_ = std::make_shared<ZBDisplay>(target->GetTransform());
        tweenTargetDisplay_->Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
        effects.Set(target->GetTransform(), tweenTargetDisplay_, std::move(material), true);
    } else {
        effects.Set(GetTransform(), DisplayHandle(), std::move(material), true);
    }

    stateOn_ = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "StateOn", true);
    stateOff_ = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "StateOff", true);
    if (engine::SceneObject* off = stateOff_.Get())
        stateOffImage_ = off->GetComponentInChildren<engine::Image>(true);

    if (engine::Image* over = overEffect.Get()) {
        if (overEffectMode == OverEffectMode::EnableDisableMaterial) {
            // The material is copied before the image loses it, because OverEffectOn needs it to
            // put the look back.
            if (const engine::Material* m = over->GetMaterial()) materialOver_ = *m;
            // A flash running on it must not write into the material once it is removed.
            if (const engine::Material* m = over->GetMaterial()) engine::Tweens::KillTarget(m);
            over->ClearMaterial();
        } else if (overEffectMode == OverEffectMode::EnableDisableImage) {
            over->SetEnabled(false);
        }
    }
}

void ZBButton::SetupOverEffect(engine::Image* image, OverEffectMode mode) {
    overEffect = image;
    overEffectMode = mode;
}

void ZBButton::Inject(engine::Ref<ZBTooltip> tooltip) {
    tooltip_ = tooltip;
}

void ZBButton::SetTooltip(std::string text) {
    tooltipText_ = std::move(text);
    hasTooltip_ = true;
}

void ZBButton::CancelTooltipTween() {
    if (tweenTooltip_) tweenTooltip_.Kill();
}

// ---- pointer ----

void ZBButton::OnPointerDown() {
    engine::PointerEventData data;
    data.pointerId = engine::PointerEventData::kCode;
    OnPointerDown(data);
}

// Clicked is raised on the press itself, not on the release. A refused press gives no effect,
// sound or event.
void ZBButton::OnPointerDown(engine::PointerEventData&) {
    if (!Ask(clickable_) || !Ask(interactable_)) return;
    effects.ApplyDown();
    if (activeSfx_) Sfx::Play(SfxDown());
    Click();
}

void ZBButton::OnPointerUp(engine::PointerEventData& data) {
    if (!Ask(clickable_) || !Ask(interactable_)) return;
    effects.ApplyUp();
    // A cancelled press still gets its release look, so the button does not stay pressed, but
    // Released is not raised.
    if (!data.canceled) ClickRelease();
}

void ZBButton::OnPointerEnter(engine::PointerEventData&) {
    if (!Ask(overable_) || !Ask(interactable_)) return;
    ApplyFXEnter(true);
    Enter();
    if (hasTooltip_) {
        if (ZBTooltip* tip = tooltip_.Get()) {
            // A tooltip tween still pending from earlier is stopped first, so that it cannot act
            // on the tooltip now being shown.
            CancelTooltipTween();
            tip->Show();
            tip->SetMessage(tooltipText_);
        }
    }
}

void ZBButton::OnPointerExit(engine::PointerEventData&) {
    if (!Ask(overable_) || !Ask(interactable_)) return;
    ApplyFXExit();
    Exit();
    if (hasTooltip_) {
        ZBTooltip* tip = tooltip_.Get();
        // Another button may have taken the tooltip over since: leave its text alone.
        if (tip && tip->Message() == tooltipText_) {
            CancelTooltipTween();
            tip->Hide();
            tip->SetMessage("");
        }
    }
}

// A button disabled under the pointer would otherwise come back with its hover look. This skips
// the guards and restores the look only: Exited is not raised.
void ZBButton::OnDisable() {
    ZBUIElement::OnDisable();
    ApplyFXExit();
}

// ---- looks ----

void ZBButton::OverEffectOn() {
    engine::Image* over = overEffect.Get();
    if (!over) return;
    if (overEffectMode == OverEffectMode::EnableDisableMaterial) {
        if (materialOver_) over->SetMaterial(*materialOver_);
    } else if (overEffectMode == OverEffectMode::EnableDisableImage) {
        over->SetEnabled(true);
    }
}

void ZBButton::OverEffectOff() {
    engine::Image* over = overEffect.Get();
    if (!over) return;
    if (overEffectMode == OverEffectMode::EnableDisableMaterial) {
        // As in Awake, running tweens on the material are killed while the image still gives
        // access to it; after ClearMaterial it could not be reached this way.
        if (const engine::Material* m = over->GetMaterial()) engine::Tweens::KillTarget(m);
        over->ClearMaterial();
    } else if (overEffectMode == OverEffectMode::EnableDisableImage) {
        over->SetEnabled(false);
    }
}

// Shows the pressed or released look without raising Clicked or Released and without asking the
// guards.
void ZBButton::ApplyFXClick(bool withSfx, bool down) {
    if (down)
        effects.ApplyDown();
    else
        effects.ApplyUp();
    if (withSfx && activeSfx_) Sfx::Play(SfxDown());
}

void ZBButton::ApplyFXEnter(bool witfhSfx) {
    effects.ApplyEnter();
    OverEffectOn();
    if (witfhSfx && activeSfx_) Sfx::Play(SfxEnter());
}

void ZBButton::ApplyFXExit() {
    effects.ApplyExit();
    OverEffectOff();
}

// Enables the image and text components only, skipping empty entries, and returns the button so
// that calls can be chained.
ZBButton* ZBButton::Show() {
    for (auto& image : Images())
        if (image) image->SetEnabled(true);
    for (auto& text : Texts())
        if (text) text->SetEnabled(true);
    return this;
}

// Each colour applies only if its own switch is set; otherwise the image keeps the colour it has.
// With just useColorSelected on, deselecting therefore does not change the colour back.
void ZBButton::ApplySelectColor(engine::Image* image) const {
    if (!image) return;
    ZBButtonGroupSettings settings = groupSetting_.value_or(ZBButtonGroupSettings{});
    if (selected_ && settings.useColorSelected)
        image->SetColor(settings.colorSelected);
    else if (!selected_ && settings.useColorUnselected)
        image->SetColor(settings.colorUnselected);
}

void ZBButton::SetSelect(bool select) {
    selected_ = select;
    engine::Image* effect = selectEffect.Get();
    // Without a separate effect image, the button's main image carries the selection colour.
    if (!effect) {
        ApplySelectColor(Image());
        return;
    }
    // Only a group selects buttons and gives them its look; without one the default look applies.
    ZBButtonGroupSettings settings = groupSetting_.value_or(ZBButtonGroupSettings{});
    switch (settings.selectEffectMode) {
        case ZBButtonGroupSettings::Mode::EnableDisableEffect:
            // The object stays active in both states; the image's enabled flag alone shows or
            // hides the effect.
            effect->Owner().SetActive(true);
            effect->SetEnabled(selected_);
            effect->SetColor(engine::Color::White());
            break;
        case ZBButtonGroupSettings::Mode::ApplyColorOnEffect:
            ApplySelectColor(effect);
            break;
        case ZBButtonGroupSettings::Mode::DontUseEffect:
            effect->SetEnabled(false);
            break;
    }
}

void ZBButton::UpdateStateOnOff(bool on, bool withFade) {
    // The state references are filled in Awake, and this may be called before it has run.
    ForceAwake();
    engine::SceneObject* stateOn = stateOn_.Get();
    engine::SceneObject* stateOff = stateOff_.Get();
    engine::Image* offImage = stateOffImage_.Get();
    if (!withFade || !offImage) {
        // A faded change needs an image inside "StateOff"; without one the change is immediate.
        if (!withFade && stateOn) stateOn->SetActive(on);
        if (stateOff) stateOff->SetActive(!on);
        return;
    }
    if (on) {
        // The fade ends 0.3 s later, when the object may already be gone, so the callback holds a
        // checked reference instead of a raw pointer.
        engine::Ref<engine::SceneObject> off(stateOff);
        engine::Tweens::Fade(*offImage, 0.f, 0.3f).SetLink(this).OnComplete([off] {
            if (off) off->SetActive(false);
        });
    } else {
        // The object has to be active before the fade for it to be seen. The image ends at half
        // opacity, not full.
        if (stateOff) stateOff->SetActive(true);
        engine::Tweens::Fade(*offImage, 0.5f, 0.3f).SetLink(this);
    }
}

// ---- events ----

void ZBButton::Click() {
    Clicked.Invoke(this);
}
void ZBButton::ClickRelease() {
    Released.Invoke(this);
}

void ZBButton::Enter() {
    // Set before the event, so listeners already see the new hover state; Exit keeps the same
    // order.
    isOvered_ = true;
    Entered.Invoke(this);
}

void ZBButton::Exit() {
    isOvered_ = false;
    Exited.Invoke(this);
}

}  // namespace RUzevivur::UI
