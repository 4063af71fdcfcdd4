/*
 * Shows a skill's cooldown without counting it: the turns live in a shared counter handed to Set.
 * Set subscribes onComplete to it, Update reads its state for the mask and the number, and
 * onComplete plays the ready effect. The subscription is dropped before the counter is replaced
 * and when the button is destroyed, since the counter is shared and can outlive the button.
 */
#include "combat/ButtonAction.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SkillDisplayer.h"
#include "library/Counter.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/Particles.h"

ENGINE_REGISTER(Combat::ButtonAction)

namespace Combat {

::SkillDisplayer* ButtonAction::SkillDisplayer() const { return skillDisplayer_.Get(); }
engine::SceneObject* ButtonAction::Alert() const { return alert_.Get(); }

using RUzevivur::ZBExtWorldObject;

void ButtonAction::Awake() {
    ZBButton::Awake();
    firstOnComplete_ = true;
}

void ButtonAction::Set(SkillId id, std::shared_ptr<RUzevivur::Counter> counter) {
    unhook();
    // Must come first, while counter_ still names the old counter; a second Set would otherwise
    // leave a handler there.
    skillId_ = id;
    // The action is found by the skill's spelling; a skill with no action of the same name becomes
    // AtkMelee.
    actionId_ = engine::TryToEnum<Combat::ActionId>(engine::Str(id)).value_or(Combat::ActionId::AtkMelee);
    skillDisplayer_ = GetComponent<::SkillDisplayer>();
    cdMask_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "CdMask", true);
    cdText_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "CdText", true);
    key_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Key", true);
    engine::SceneObject* alert = nullptr;
    Owner().Walk([&](engine::SceneObject& o) {
        if (!alert && o.Name() == "NeverUsed") alert = &o;
    }, true);
    alert_ = alert;
    if (engine::Text* key = key_.Get()) key->SetText(RUzevivur::ZBInput::GetInputName(Owner().Name(), true, 0));
    if (::SkillDisplayer* icon = skillDisplayer_.Get()) icon->Set(id);
    counter_ = std::move(counter);
    if (counter_) counter_->Complete.Add(this, &ButtonAction::onComplete);
}

void ButtonAction::onComplete() {
    if (firstOnComplete_) {
        firstOnComplete_ = false;
        return;
    }
    if (engine::Image* mask = cdMask_.Get()) mask->Owner().SetActive(false);
    engine::Transform& t = GetTransform();
    // Ends a scale tween still running, so that two of them do not drive the same transform.
    engine::Tweens::KillTarget(t);
    engine::Tweens::Scale(t, Display().ScaleOrigin(), 0.25f).SetEase(engine::Ease::OutBack);
    // One burst per button: a burst still shining restarts rather than taking another copy.
    if (engine::ParticleSystem* shining = ready_.Get(); shining && shining->Owner().ActiveInHierarchy()) {
        shining->GetTransform().SetPosition(t.Position());
        shining->Play();
    } else {
        ready_ = RUzevivur::Particles::Play(ParticleId::SkillReady, t.Position());
    }
}

void ButtonAction::Update() {
    const bool active = counter_ && counter_->Active();
    if (engine::Image* mask = cdMask_.Get()) mask->Owner().SetActive(active);
    // With an interval of 4 and a count of 1 the text is 3; it is emptied once the counter is
    // idle.
    if (engine::Text* text = cdText_.Get())
        text->SetText(active ? std::to_string(counter_->Interval() - counter_->Count()) : std::string());
}

void ButtonAction::unhook() {
    if (counter_) counter_->Complete.Remove(this, &ButtonAction::onComplete);
}

void ButtonAction::OnDestroy() {
    unhook();
    ZBButton::OnDestroy();
}

}  // namespace Combat
