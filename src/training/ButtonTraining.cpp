/*
 * Runs one discipline card: it finds its parts by child name, gates hovering, buying and entering,
 * and shows medal tooltips. Awake reads the stat from the object's name and hands it to the medal
 * and stat views, and Start then hooks the medals' pointer events. The lock has no field of its
 * own but lives in the buy button's active flag, which Unlocked reads and SetUnlocked writes. The
 * "coming" label depends on that flag and on coming_, so a change to either through its setter
 * refreshes it.
 */
#include "training/ButtonTraining.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ids/ParticleId.h"
#include "library/TextFormat.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/MedalHelper.h"
#include "state/Tutorial.h"
#include "training/MedalStateView.h"
#include "ui/MedalView.h"
#include "ui/ButtonBuy.h"
#include "ui/MoneyBox.h"
#include "ui/StatsMainView.h"
#include "ui/TitlePopup.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Training::ButtonTraining)

namespace Training {

namespace {
/// How far below a medal its tooltip shows, in the label's parent's units.
constexpr float MedalInfoBelow = 110;
}  // namespace

void ButtonTraining::Reflect(engine::TypeBuilder<ButtonTraining>& t) { t.Field("medalInfo", &ButtonTraining::medalInfo); }

void ButtonTraining::Awake() {
    ZBButton::Awake();
    // The object's name must be a MainStats name. Otherwise the error is logged and the card goes
    // on with MainStats::None.
    if (auto v = engine::TryToEnum<MainStats>(Owner().Name())) stats_ = *v;
    else engine::Log::Error("ButtonTraining: '" + Owner().Name() + "' is no main stat");
    medalStateView_ = GetComponentInChildren<::MedalStateView>(true);
    statsMainView_ = GetComponentInChildren<::StatsMainView>(true);
    if (::MedalStateView* medals = medalStateView_.Get()) {
        medals->SetCard(this);
        medals->SetStats(stats_);
    }
    if (::StatsMainView* card = statsMainView_.Get()) {
        card->ForceAwake();
        card->SetStats(stats_);
    }
    if (engine::SceneObject* coming = Owner().FindChild("Coming", true)) comingLabel_ = coming;
    if (engine::SceneObject* unlock = Owner().FindChild("ButtonUnlock", true)) {
        buttonBuy_ = unlock->GetComponent<RUzevivur::ButtonBuy>();
        // An active buy button means locked, so a card that has one starts locked until
        // SetUnlocked(true) is called.
        unlock->SetActive(true);
    }
    if (RUzevivur::ButtonBuy* buy = buttonBuy_.Get()) {
        buy->SetActiveSfx(false);
        // The price sits under the button's label, upright.
        if (resources::MoneyBox* box = buy->GetMoneyBox())
            box->Display().Set(nullptr, {0, -18, 0}, {}, 0, true);
        // A discipline is bought once: its price is never taken again, whatever reaches the button.
        buy->SetInteractable(
            [self = engine::Ref<ButtonTraining>(this)] { return self && self->canInteract() && !self->Unlocked(); });
    }
    // The two conditions differ on purpose: a locked or coming card still reacts to the pointer,
    // but canEnter keeps its click from starting a drill.
    SetInteractable([self = engine::Ref<ButtonTraining>(this)] { return self && self->canInteract(); });
    SetClickable([self = engine::Ref<ButtonTraining>(this)] { return self && self->canEnter(); });
    // Runs last because the label depends on the buy button found above. Without that button
    // Unlocked is true.
    refreshComing();
}

void ButtonTraining::Start() {
    ZBButton::Start();
    ::MedalStateView* medals = medalStateView_.Get();
    if (!medals) return;
    for (MedalView* m : medals->Medals()) {
        RUzevivur::UI::ZBButton* b = m->Button();
        if (!b) continue;
        MedalButton entry{b, {}, {}};
        // The handlers capture this directly, so OnDestroy has to remove them through the stored
        // tokens. The medal is held by a Ref and checked, since it may be gone when the event
        // fires.
        entry.entered = b->Entered.Add(this, [this, medal = engine::Ref<MedalView>(m)](RUzevivur::UI::ZBButton*) {
            if (medal) showMedalInfo(*medal);
        });
        // The label would otherwise stay over the card once the pointer has left the medal.
        entry.exited = b->Exited.Add(this, [this](RUzevivur::UI::ZBButton*) { hideMedalInfo(); });
        medalButtons_.push_back(entry);
    }
}

void ButtonTraining::OnDestroy() {
    for (const MedalButton& m : medalButtons_)
        if (RUzevivur::UI::ZBButton* button = m.button.Get()) {
            button->Entered.Remove(m.entered);
            button->Exited.Remove(m.exited);
        }
    medalButtons_.clear();
    ZBButton::OnDestroy();
}

bool ButtonTraining::Unlocked() const {
    RUzevivur::ButtonBuy* buy = buttonBuy_.Get();
    // ActiveSelf reads the button's own flag, so hiding a parent of the card does not make it
    // count as unlocked. A card without a buy button has nothing to buy and counts as unlocked.
    return !buy || !buy->Owner().ActiveSelf();
}

void ButtonTraining::SetUnlocked(bool unlocked) {
    if (RUzevivur::ButtonBuy* buy = buttonBuy_.Get()) buy->Owner().SetActive(!unlocked);
    refreshComing();
}

void ButtonTraining::SetComing(bool coming) {
    coming_ = coming;
    refreshComing();
}

void ButtonTraining::refreshComing() {
    if (engine::SceneObject* label = comingLabel_.Get()) label->SetActive(coming_ && Unlocked());
}

bool ButtonTraining::canInteract() const {
    return !Tutorial::Running() || Tutorial::IsInSteps(Tutorial::StepUnlockTraining, false);
}

std::string ButtonTraining::MedalInfoText(MedalId id, MainStats stats) {
    // Rank 5 still gets a text. From 6 up the result is empty, and showMedalInfo then shows no
    // popup.
    if (MedalHelper::Rank(id, stats) > 5) return "";
    if (MedalHelper::Available(id, stats))
        return Loc::Get("Training/Objective/Next") + " " + std::to_string(MedalHelper::Next(id, stats));
    return Loc::Get("Training/Objective/Completed");
}

void ButtonTraining::showMedalInfo(MedalView& medal) {
    RUzevivur::UI::TitlePopup* popup = medalInfo.Get();
    const std::string text = MedalInfoText(medal.Id(), stats_);
    if (!popup || text.empty()) return;
    engine::Vector3 pos = medal.GetTransform().Position();
    // The medal's world position is converted to the label's parent space, because the 110 offset
    // is in those units: a medal at local y 40 puts the label at -70.
    if (engine::Transform* parent = popup->GetTransform().Parent()) pos = parent->InverseTransformPoint(pos);
    popup->Appear(text, {pos.x, pos.y - MedalInfoBelow, 0}, true);
}

void ButtonTraining::hideMedalInfo() {
    if (RUzevivur::UI::TitlePopup* popup = medalInfo.Get()) popup->Disappear();
}

void ButtonTraining::Appear(int i, bool duringResult) {
    RUzevivur::UI::UIAnimation::CardIn(i, *this, 1, true, !duringResult);
    if (::StatsMainView* card = statsMainView_.Get()) {
        card->UpdateValue();
        card->UpdateRank(false, true);
    }
    // The medals are filled in on the first appearance only, and later calls leave their view as
    // it is.
    if (!initialMedalStateUpdated) {
        initialMedalStateUpdated = true;
        if (::MedalStateView* medals = medalStateView_.Get()) medals->UpdateView();
    }
}

void ButtonTraining::UnlockAnimation() {
    Sfx::Play(Sfx::Jingle::UnlockMajor);
    const engine::Vector3 p = GetTransform().Position();
    RUzevivur::Particles::Play(ParticleId::BuyTraining, {p.x, p.y, 50});
    // Running tweens on the card are stopped first, so that no earlier scale tween fights this
    // one.
    engine::Tweens::KillTarget(&GetTransform());
    // The current scale is the end value: a card at scale 1 jumps to 1.1 and springs back to 1
    // within a second.
    engine::Tweens::Scale(GetTransform(), GetTransform().LocalScale(), 1.f).From(GetTransform().LocalScale() * 1.1f)
        .SetEase(engine::Ease::OutElastic);
}

}  // namespace Training
