/*
 * Runs a town character as a chain of idle animations that dialogs interrupt. Each drawn idle
 * plays once and its end calls Idle again, so the figure keeps moving without an Update. A looping
 * animation brings no such end, so resumeOnDialogEnd_ marks that the completed dialog has to
 * restart the chain. Alert icon, button sounds, hover outline and click all ask hasLine, so they
 * agree on whether the character can speak. Init has to run before Awake, which subscribes to the
 * dialog state.
 */
#include "scenes/NpcTown.h"
#include "ui/UIGateFlags.h"

#include "state/GameStatsHelper.h"
#include "engine/core/Core.h"
#include "engine/core/Reflect.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/di/Injection.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "state/NpcTownData.h"
#include "ui/AlertIcon.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(Town::NpcTown)
ENGINE_INJECT(Town::NpcTown)

namespace Town {

using RUzevivur::ZBAnimation;
using RUzevivur::UI::AlertIcon;
using RUzevivur::UI::ZBButtonLite;

namespace {
/// A weighted draw from the cosmetic stream: which idle plays must not move the draws of the
/// rules (training waves, loot). A table without a positive weight gives its first name.
std::string drawIdle(const NpcTownData::Chances& chances) {
    // Negative weights count as zero in both loops, so the sum matches what the second loop can
    // take off. With weights 3, 0 and 1 the total is 4: a roll of 2 gives the first name; a roll
    // of 3 loses 3, skips the zero and gives the third.
    int total = 0;
    for (const auto& [name, weight] : chances) total += weight > 0 ? weight : 0;
    if (total <= 0) return chances.empty() ? std::string() : chances.begin()->first;
    int roll = engine::Random::CosmeticRange(0, total);
    for (const auto& [name, weight] : chances) {
        if (weight <= 0) continue;
        if (roll < weight) return name;
        roll -= weight;
    }
    return chances.begin()->first;
}
}  // namespace

void NpcTown::Reflect(engine::TypeBuilder<NpcTown>& t) {
    t.Field("id", &NpcTown::id).Field("slotsNotToFills", &NpcTown::slotsNotToFills);
}

void NpcTown::Init(engine::Ref<Dialog> dialog, DialogState& dialogState) {
    dialog_ = dialog;
    dialogState_ = &dialogState;
}

void NpcTown::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    anim_ = GetComponent<ZBAnimation>();
    ZBButtonLite* b = GetComponent<ZBButtonLite>();
    button_ = b;
    if (b) b->SetInteractable([] { return RUzevivur::UI::UISettings::UIClearAndUnpaused(); });

    if (engine::SceneObject* o = engine::Instantiate(AlertTemplate, &Owner()))
        if (AlertIcon* icon = o->GetComponent<AlertIcon>()) {
            alert_ = icon;
            icon->SetIcon(id == NpcTownId::Barman ? AlertId::Quest : AlertId::Dialog, 0, 1);
        }

    if (dialogState_) dialogState_->LineAdded.Add(this, &NpcTown::UpdateAlert);
    Dialog::Completed.Add(this, &NpcTown::onDialogCompleted);
    subscribed_ = true;
    if (b) {
        b->Click.Add(this, &NpcTown::onClick);
        b->Enter.Add(this, &NpcTown::onEnter);
        b->Exit.Add(this, &NpcTown::onExit);
    }
    // Decided once here: a kill recorded later changes the pose only when the figure is made anew.
    isHopsPassedOut_ = id == NpcTownId::Barman && GameStatsHelper::HasKilled(NpcId::VizeMarisse) &&
                       !GameStatsHelper::HasKilled(NpcId::Zaze);
}

void NpcTown::Start() {
    RUzevivur::ZBBehaviour::Start();
    UpdateAlert();
    if (ZBAnimation* a = anim_.Get()) {
        a->SetFromComponent("", "");
        a->AddCutRestriction(Forge, 1);
        if (AlertIcon* icon = alert_.Get()) icon->SetAnim(a);
    }
    Idle();
}

void NpcTown::OnDestroy() {
    if (subscribed_) {
        // The dialog state lives for the run; at the very end it may be gone before the scene.
        if (DialogState* d = dialogState_.Get()) d->LineAdded.Remove(this, &NpcTown::UpdateAlert);
        Dialog::Completed.Remove(this, &NpcTown::onDialogCompleted);
        subscribed_ = false;
    }
    if (ZBButtonLite* b = button_.Get()) {
        b->Click.Remove(this, &NpcTown::onClick);
        b->Enter.Remove(this, &NpcTown::onEnter);
        b->Exit.Remove(this, &NpcTown::onExit);
    }
    RUzevivur::ZBBehaviour::OnDestroy();
}

void NpcTown::Idle() {
    ZBAnimation* a = anim_.Get();
    if (!a) return;
    if (isHopsPassedOut_) {
        // The knocked-out pose holds.
        a->Play(IdleStun, false);
        return;
    }
    const NpcTownData::Chances* chances = NpcTownData::Get(id);
    if (!chances || chances->empty()) {
        a->Play(IdleFallback, true);
        return;
    }
    // The default loops and so calls no next Idle; the flag lets onDialogCompleted start the draws
    // again.
    if (Dialog::Running()) {
        a->Play(NpcTownData::GetDefault(id), true);
        resumeOnDialogEnd_ = true;
        return;
    }
    const std::string next = drawIdle(*chances);
    // The callback holds a Ref instead of this, because the figure can be destroyed before its
    // animation ends; Get then gives null and the chain stops.
    engine::Ref<NpcTown> self(this);
    a->Play(next, false, [self] {
        if (NpcTown* n = self.Get()) n->Idle();
    }, 1, true);
}

bool NpcTown::hasLine() const {
    return !Tutorial::Running() && dialogState_ && dialogState_->HasAnyLineToSay(id);
}

void NpcTown::UpdateAlert() {
    // While the training result runs, icon and sounds keep their last state; a later call has to
    // bring them up to date.
    if (RUzevivur::UI::UIGateFlags::Read(RUzevivur::UI::UIGateFlag::TrainingResultRunning)) return;
    const bool say = hasLine();
    if (AlertIcon* icon = alert_.Get()) icon->Owner().SetActive(say);
    if (ZBButtonLite* b = button_.Get()) b->SetActiveSfx(say);
}

void NpcTown::onEnter(engine::SceneObject&) {
    if (!hasLine()) return;
    if (ZBAnimation* a = anim_.Get()) RUzevivur::UI::UIAnimation::OutlineNpcOn(*a, slotsNotToFills);
    outlined_ = true;
}

void NpcTown::onExit(engine::SceneObject&) {
    // Only a lit figure goes dark: a pointer passing over one with nothing to say changes nothing.
    if (!outlined_) return;
    outlined_ = false;
    if (ZBAnimation* a = anim_.Get()) RUzevivur::UI::UIAnimation::OutlineNpcOff(*a, slotsNotToFills);
}

void NpcTown::onClick(engine::SceneObject&) {
    // While another dialog runs the click is dropped before SayLine, so the line stays queued for
    // a later click.
    if (!hasLine() || Dialog::Running() || !dialogState_) return;
    if (Dialog* d = dialog_.Get())
        d->Begin(std::string(engine::Str(id)), dialogState_->SayLine(id), 0, anim_.Get(), 0, true,
                 !isHopsPassedOut_);
    // The box plays its talking on this figure and leaves it looping; the draws resume after.
    resumeOnDialogEnd_ = true;
    UpdateAlert();
    Sfx::Play(Sfx::Dialog::NpcStart, 1);
    // Cleared here so that the pointer leaving later does not darken the figure a second time.
    outlined_ = false;
    if (ZBAnimation* a = anim_.Get()) RUzevivur::UI::UIAnimation::OutlineNpcOff(*a, slotsNotToFills);
}

void NpcTown::onDialogCompleted() {
    // The event is shared by all dialogs, so it also arrives for ones this figure had no part in.
    // Without the flag it would start a new draw over the one still playing. A knocked-out figure
    // that has spoken goes back to IdleStun.
    if (!resumeOnDialogEnd_) return;
    resumeOnDialogEnd_ = false;
    Idle();
}

}  // namespace Town
