#pragma once
// ZBButton: the screen button. Its click is its press: `Clicked` is raised when the pointer goes
// down on it, `Released` when that press ends, `Entered` and `Exited` as the pointer comes and
// goes. Three guards may block them: `Clickable` (press and release), `Overable` (enter and exit)
// and `Interactable` (all four). It plays its effect set, its over effect, the sounds
// "ButtonDown" / "ButtonEnter" followed by its button type, and the shared tooltip; it also shows
// the selection look of a button group and the "StateOn" / "StateOff" children.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "ui/ButtonType.h"
#include "ui/Effects.h"
#include "ui/ZBButtonGroupSettings.h"
#include "ui/ZBTooltip.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class ZBButton : public ZBUIElement,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
    ENGINE_TYPE(ZBButton, ZBUIElement)
public:
    enum class OverEffectMode { None = 0, EnableDisableImage = 1, EnableDisableMaterial = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(OverEffectMode, None, EnableDisableImage, EnableDisableMaterial)

    /// The four events hand over the button.
    using ButtonHandle = engine::Event<ZBButton*>;
    /// A guard: answers whether the events it guards may fire.
    using CanFireEvent = std::function<bool()>;

    ZBButton();
    ~ZBButton() override;

    ButtonHandle Clicked;
    ButtonHandle Entered;
    ButtonHandle Exited;
    ButtonHandle Released;

    static void Reflect(engine::TypeBuilder<ZBButton>& t);

    // ---- guards ----
    const CanFireEvent& Clickable() const { return clickable_; }
    void SetClickable(CanFireEvent guard) { clickable_ = std::move(guard); }
    const CanFireEvent& Overable() const { return overable_; }
    void SetOverable(CanFireEvent guard) { overable_ = std::move(guard); }
    const CanFireEvent& Interactable() const { return interactable_; }
    void SetInteractable(CanFireEvent guard) { interactable_ = std::move(guard); }

    bool ActiveSfx() const { return activeSfx_; }
    void SetActiveSfx(bool on) { activeSfx_ = on; }
    bool IsOvered() const { return isOvered_; }
    bool Selected() const { return selected_; }
    const std::optional<ZBButtonGroupSettings>& GroupSetting() const { return groupSetting_; }
    void SetGroupSetting(const ZBButtonGroupSettings& settings) { groupSetting_ = settings; }

    ButtonType GetButtonType() const { return buttonType; }
    void SetButtonType(ButtonType type) { buttonType = type; }
    /// The sound names: "ButtonDown" / "ButtonEnter" followed by the button type.
    std::string SfxDown() const;
    /// The press sound of a button of the type: "ButtonDown" + the type's name.
    static std::string SfxDownOf(ButtonType type);
    std::string SfxEnter() const;
    Effects& GetEffects() { return effects; }
    engine::SceneObject* TweenTarget() const { return tweenTarget.Get(); }
    engine::Image* SelectEffect() const { return selectEffect.Get(); }
    void SetSelectEffect(engine::Image* image) { selectEffect = image; }
    engine::Image* OverEffect() const { return overEffect.Get(); }
    void SetOverEffect(engine::Image* image) { overEffect = image; }
    OverEffectMode OverMode() const { return overEffectMode; }
    /// Stores both without preparing the image (the creation step's preparation is not repeated).
    void SetupOverEffect(engine::Image* image, OverEffectMode mode);

    /// The injection method: the shared tooltip.
    void Inject(engine::Ref<ZBTooltip> tooltip);
    /// The tooltip text; turns the tooltip on for this button.
    void SetTooltip(std::string text);
    bool HasTooltip() const { return hasTooltip_; }
    const std::string& TooltipText() const { return tooltipText_; }

    /// Shows the button selected or not, with its group's look.
    void SetSelect(bool select);
    /// The on or the off look: "StateOn" active exactly when on, "StateOff" exactly when off;
    /// with fade, only "StateOff" fades (out then off, or on then to half).
    void UpdateStateOnOff(bool on, bool withFade = false);

    /// The press (or release) look and sound, without events or guards.
    void ApplyFXClick(bool withSfx = true, bool down = true);
    /// The enter look and sound, without events or guards.
    void ApplyFXEnter(bool witfhSfx = true);
    /// The exit look, without events or guards.
    void ApplyFXExit();

    /// Enables every cached image and text; the sprite renderers and Visible stay as they are.
    ZBButton* Show() override;

    // ---- the pointer (also called by code to press a button) ----
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    /// A press from code: the same guards and effects, without pointer data.
    void OnPointerDown();

    ZBTooltip* Tooltip() const { return tooltip_.Get(); }
    engine::SceneObject* StateOn() const { return stateOn_.Get(); }
    engine::SceneObject* StateOff() const { return stateOff_.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;

    /// Raises Clicked (the button kinds add their work after it).
    virtual void Click();
    virtual void ClickRelease();
    virtual void Enter();
    virtual void Exit();

    // Designer fields.
    engine::Ref<engine::SceneObject> tweenTarget;
    ButtonType buttonType = ButtonType::Base;
    Effects effects;
    engine::Ref<engine::Image> selectEffect;
    engine::Ref<engine::Image> overEffect;
    OverEffectMode overEffectMode = OverEffectMode::None;
    bool activeSfx = true;

private:
    static bool Ask(const CanFireEvent& guard) { return !guard || guard(); }
    void OverEffectOn();
    void OverEffectOff();
    void ApplySelectColor(engine::Image* image) const;
    void CancelTooltipTween();

    bool hasTooltip_ = false;
    std::string tooltipText_;
    engine::Tween tweenTooltip_;
    std::optional<engine::Material> materialOver_;
    engine::Ref<engine::SceneObject> stateOn_;
    engine::Ref<engine::SceneObject> stateOff_;
    engine::Ref<engine::Image> stateOffImage_;
    engine::Ref<ZBTooltip> tooltip_;
    /// The handle on tweenTarget whose origins the effects use (when a tween target is set).
    std::shared_ptr<ZBDisplay> tweenTargetDisplay_;
    bool activeSfx_ = true;
    CanFireEvent clickable_;
    CanFireEvent overable_;
    CanFireEvent interactable_;
    bool isOvered_ = false;
    bool selected_ = false;
    std::optional<ZBButtonGroupSettings> groupSetting_;
};

}  // namespace RUzevivur::UI
