/*
 * Drives one clickable building in the town: hover outline, alert icons, locked or open look, and
 * what a click leads to. Awake wires the sibling button and creates the icons that UpdateState
 * later shows or hides, so Awake has to run first. A click passes the canInteract gate, then
 * onClick refuses it, opens a dialog or popup, or navigates. Unlock builds on UpdateState and
 * raises a flag shared by all buildings, which other UI reads through UIGateFlags.
 */
#include "town/ButtonBuilding.h"

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "library/GameStats.h"
#include "library/ZBColors.h"
#include "presentation/EffectHelper.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "ids/NpcTownId.h"
#include "state/Tutorial.h"
#include "state/AlertTownState.h"
#include "ui/AlertIcon.h"
#include "ui/PopupEndless.h"
#include "ui/TextPop.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(Town::ButtonBuilding)
ENGINE_INJECT(Town::ButtonBuilding)

namespace {
// The comma expression exists for its side effect: Provide runs during static initialisation and
// the constant simply becomes true. The lambda reads the flag afresh at each query.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ButtonBuildingIsUnlocking,
                                         [] { return Town::ButtonBuilding::IsUnlocking(); }),
     true);
}

namespace Town {

using engine::Tweens;
using RUzevivur::UI::AlertIcon;

void ButtonBuilding::Reflect(engine::TypeBuilder<ButtonBuilding>& t) {
    t.Field("targetScene", &ButtonBuilding::targetScene)
        .Field("building", &ButtonBuilding::building)
        .Field("outline", &ButtonBuilding::outline)
        .Field("alertCenter", &ButtonBuilding::alertCenter)
        .Field("alertTypes", &ButtonBuilding::alertTypes)
        .Field("alertPos", &ButtonBuilding::alertPos)
        .Field("alertBlueprint", &ButtonBuilding::alertBlueprint)
        .Field("_objTitle", &ButtonBuilding::_objTitle);
}

// References are kept as raw pointers, so the scene manager and both states must outlive this
// button.
void ButtonBuilding::Init(engine::Ref<RUzevivur::UI::PopupEndless> popupEndless,
                          RUzevivur::IScenesManager<ScenesId>& sceneManager, engine::Ref<Dialog> dialog,
                          AlertTownState& alertTownState, DialogState& dialogState) {
    popupEndless_ = popupEndless;
    sceneManager_ = &sceneManager;
    dialog_ = dialog;
    alertTownState_ = &alertTownState;
    dialogState_ = &dialogState;
}

void ButtonBuilding::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    RUzevivur::UI::ZBButtonLite* b = GetComponent<RUzevivur::UI::ZBButtonLite>();
    button_ = b;
    engine::Ref<ButtonBuilding> self(this);
    // The predicate holds a Ref rather than a bare this, so it answers false once the building is
    // gone.
    if (b) b->SetInteractable([self] { return self && self->canInteract(); });
    for (size_t i = 0; i < alertTypes.size(); ++i) {
        const AlertId kind = alertTypes[i];
        engine::SceneObject* o = engine::Instantiate(alertBlueprint, &Owner());
        AlertIcon* icon = o ? o->GetComponent<AlertIcon>() : nullptr;
        if (!icon) continue;
        alerts_[kind] = icon;
        icon->SetIcon(kind, static_cast<int>(i), 1);
        // alertPos pairs with alertTypes by index, and a missing entry counts as a zero offset.
        // With alertCenter (1, 2) and offset (0.5, 0) the icon sits at (1.5, 2, 0). Quest ignores
        // both and stays 0.8 above the building's origin.
        const engine::Vector2 offset = i < alertPos.size() ? alertPos[i] : engine::Vector2{};
        o->GetTransform().SetLocalPosition(kind == AlertId::Quest
                                               ? engine::Vector3{0, 0.8f, 0}
                                               : engine::Vector3{alertCenter.x + offset.x, alertCenter.y + offset.y, 0});
    }
    if (b) {
        b->Click.Add(this, &ButtonBuilding::onClick);
        b->Enter.Add(this, &ButtonBuilding::onEnter);
        b->Exit.Add(this, &ButtonBuilding::onExit);
    }
    if (engine::SpriteRenderer* o = outline.Get()) {
        // The outline stays enabled but fully transparent, ready for the hover animation.
        o->SetEnabled(true);
        o->SetColor(RUzevivur::ZBColors::Alpha0);
    }
    // Remembers the authored colour before any tint, as UpdateState derives both looks from it.
    if (engine::SpriteRenderer* s = building.Get()) openColour_ = s->GetColor();
}

void ButtonBuilding::OnDestroy() {
    if (RUzevivur::UI::ZBButtonLite* b = button_.Get()) {
        b->Click.Remove(this, &ButtonBuilding::onClick);
        b->Enter.Remove(this, &ButtonBuilding::onEnter);
        b->Exit.Remove(this, &ButtonBuilding::onExit);
    }
    RUzevivur::ZBBehaviour::OnDestroy();
    // The flag is static and would outlive a building destroyed in mid-unlock, leaving the gate
    // reporting an unlock.
    isUnlocking_ = false;
}

AlertIcon* ButtonBuilding::Alert(AlertId id) const {
    auto it = alerts_.find(id);
    return it != alerts_.end() ? it->second.Get() : nullptr;
}

// Evaluated on demand, so pauses and tutorial steps count at once. Blocked or paused UI wins over
// everything; without a tutorial any building then passes, while during one the boat (None) falls
// to the default and is refused.
bool ButtonBuilding::canInteract() const {
    if (!RUzevivur::UI::UISettings::UIClearAndUnpaused()) return false;
    if (!Tutorial::Running()) return true;
    // While the tutorial runs only its building of the step takes the click.
    switch (targetScene) {
        case ScenesId::Map: return Tutorial::IsInSteps(Tutorial::StepClickMap, false);
        case ScenesId::Training: return Tutorial::IsInSteps(Tutorial::StepClickTraining, false);
        case ScenesId::Blacksmith: return Tutorial::IsInSteps(Tutorial::StepClickBlacksmith, false);
        default: return false;
    }
}

bool ButtonBuilding::SceneInBuild(ScenesId target) {
    // The boat opens the endless popup; the other buildings wait for their scene file.
    if (target == ScenesId::None) return true;
    return std::filesystem::exists(engine::Paths::ScenesRoot() / (std::string(engine::Str(target)) + ".json"));
}

void ButtonBuilding::onClick(engine::SceneObject&) {
    if (!SceneInBuild(targetScene)) {
        // Not open yet in this build: a refusal, no visit, no navigation.
        Sfx::Play(Sfx::Resources::Denied, 1);
        if (engine::SceneObject* o = engine::Instantiate(RUzevivur::TextPop::TemplatePath))
            if (auto* pop = o->GetComponent<RUzevivur::TextPop>())
                pop->SetTerm(NotOpenYetTerm, GetTransform().Position() + engine::Vector3{0, 1.2f, 0},
                             engine::Color::White(), 44, false, 1)
                    .PopLinear({0, 0.6f, 0}, 0.8f, 1.4f, engine::Ease::OutQuad);
        outlineOff();
        return;
    }
    // Counted before the Barman check, so a Training click answered by the lock dialog still adds
    // a visit.
    RUzevivur::GameStats::Increase(std::string(engine::Str(targetScene)) + "Visited", 1);
    // The tutorial leads into the camp whatever the Barman has to say (a first fight won queues
    // his first line, and the lock would leave the tutorial without a way on).
    if (targetScene == ScenesId::Training && !Tutorial::Running() && dialogState_ &&
        dialogState_->HasAnyLineToSay(NpcTownId::Barman)) {
        if (Dialog* d = dialog_.Get()) d->Begin("Trainer", "TrainingLock", 0, nullptr, 0.5f, true, true);
        outlineOff();
        return;
    }
    if (targetScene == ScenesId::None) {
        if (auto* p = popupEndless_.Get()) p->Pop();
    } else if (sceneManager_) {
        sceneManager_->NavigateTo(targetScene, true, -1, -1);
    }
    // Every path through onClick ends by clearing the outline, so it does not depend on an exit
    // event arriving.
    outlineOff();
}

void ButtonBuilding::onEnter(engine::SceneObject&) {
    if (engine::SpriteRenderer* o = outline.Get()) RUzevivur::UI::UIAnimation::OutlineButtonOn(*o);
}

void ButtonBuilding::onExit(engine::SceneObject&) { outlineOff(); }

void ButtonBuilding::outlineOff() {
    if (engine::SpriteRenderer* o = outline.Get()) RUzevivur::UI::UIAnimation::OutlineButtonOff(*o);
}

// Safe to repeat with the same value, since everything is recomputed from the argument and current
// state.
void ButtonBuilding::UpdateState(bool unlocked) {
    SetEnabled(unlocked);
    if (RUzevivur::UI::ZBButtonLite* b = button_.Get()) b->SetEnabled(unlocked);
    for (const auto& [kind, ref] : alerts_) {
        AlertIcon* icon = ref.Get();
        if (!icon) continue;
        // The question's key is the scene's text followed by the alert kind's text, so renaming
        // either id changes what is asked. Locked buildings, a running tutorial or a missing alert
        // state hide the icon without asking.
        const bool shown = unlocked && !Tutorial::Running() && alertTownState_ &&
                           alertTownState_->Ask(std::string(engine::Str(targetScene)) + std::string(engine::Str(kind)));
        icon->Owner().SetActive(shown);
    }
    if (engine::SceneObject* title = _objTitle.Get()) title->SetActive(unlocked);
    // The tint multiplies the saved colour, not the current one, so repeated locking never darkens
    // the sprite further.
    if (engine::SpriteRenderer* s = building.Get()) s->SetColor(unlocked ? openColour_ : openColour_ * ClosedTint);
}

void ButtonBuilding::Unlock() {
    isUnlocking_ = true;
    // Lowers the flag when the flash, which has the same duration, ends.
    Tweens::DelayedCall(this, UnlockDuration, [] { isUnlocking_ = false; });
    // Opens the building first, so the pop and flash play over its open colour.
    UpdateState(true);
    engine::Transform& t = GetTransform();
    // Starting slightly small gives OutBack room to grow from 0.92, overshoot and settle at 1.
    t.SetLocalScale({0.92f, 0.92f, 0.92f});
    Tweens::Scale(t, 1.f, 1).SetEase(engine::Ease::OutBack);
    if (engine::SpriteRenderer* b = building.Get())
        RUzevivur::EffectHelper::Flash(b->GetMaterial(), engine::Color::White(), 1, 0, UnlockDuration,
                                       engine::Ease::Unset, {}, b);
    Sfx::Play(Sfx::Jingle::UnlockMajor, 1, 0.8f);
    RUzevivur::Particles::Play(ParticleId::UnlockBuilding, t.Position());
}

}  // namespace Town
