/*
 * Spends and refills a stack of charges, with the timer's completion giving back one at a time.
 * Use and onComplete start the timer, while Update stops it at a full stack and redraws icon, key,
 * number and bar from the current state. Set comes first, as it supplies the timer and finds the
 * children; without a timer, charges come back only through IncreaseStack or another Set.
 */
#include "combat/ButtonActionInstant.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "library/Timer.h"
#include "library/ZBColors.h"
#include "presentation/Particles.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"
#include "ui/Bar.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Combat::ButtonActionInstant)

namespace Combat {

void ButtonActionInstant::Reflect(engine::TypeBuilder<ButtonActionInstant>& t) {
    t.Field("particleUse", &ButtonActionInstant::particleUse).Field("outlineUse", &ButtonActionInstant::outlineUse);
}

RUzevivur::Timer* ButtonActionInstant::GetTimer() const { return timer_.Get(); }

using RUzevivur::Timer;
using RUzevivur::ZBExtWorldObject;

void ButtonActionInstant::Awake() {
    ZBButton::Awake();
    SetActiveSfx(false);
}

void ButtonActionInstant::Set(Timer* timer, int stackMax, bool unlocked) {
    // Removes the handler from the previous timer while timer_ still points to it.
    unhook();
    stackMax_ = stackMax;
    stackCurr_ = stackMax;
    unlocked_ = unlocked;
    timer_ = timer;
    Owner().SetActive(unlocked);
    icon_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
    bar_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::Bar>(Owner(), "Stack", true);
    stackText_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "StackValue", true);
    key_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Key", true);
    if (engine::Text* key = key_.Get()) key->SetText(RUzevivur::ZBInput::GetInputName(Owner().Name(), true, 0));
    if (timer) timer->OnComplete.Add(this, &ButtonActionInstant::onComplete);
}

void ButtonActionInstant::Use(bool free) {
    // A use with no charge left (a block landing on an empty stack) spends nothing more.
    if (!free) stackCurr_ = std::max(0, stackCurr_ - 1);
    // A refill under way is not restarted, so its progress is kept: from 3 of 3, two quick uses
    // leave 1 and a single run of the timer going.
    if (Timer* t = timer_.Get(); t && !t->Running()) t->start();
    RUzevivur::UI::UIAnimation::ActionUse(*this);
    if (engine::ParticleSystem* p = particleUse.Get()) p->Play();
    if (engine::Image* o = outlineUse.Get()) {
        // An earlier use's fade could otherwise keep dimming the outline just set back to white.
        engine::Tweens::KillTarget(o);
        o->SetColor(engine::Color::White());
        engine::Tweens::Fade(*o, 0, 0.3f);
    }
}

void ButtonActionInstant::IncreaseStack(int value) { stackCurr_ = std::min(stackMax_, stackCurr_ + value); }

void ButtonActionInstant::onComplete() {
    // Tested before the increment: the burst marks the step from 0 to 1, not later refills.
    if (stackCurr_ == 0) RUzevivur::Particles::Play(ParticleId::SkillReady, GetTransform().Position());
    ++stackCurr_;
    if (stackCurr_ < stackMax_)
        if (Timer* t = timer_.Get()) t->start();
}

void ButtonActionInstant::Update() {
    Timer* t = timer_.Get();
    // White while a charge is left, grey once spent.
    const engine::Color colour = stackCurr_ > 0 ? engine::Color::White() : RUzevivur::ZBColors::Grey;
    if (engine::Image* icon = icon_.Get()) icon->SetColor(colour);
    if (engine::Text* key = key_.Get()) key->SetColor(colour);
    if (engine::Text* text = stackText_.Get()) {
        text->SetText(std::to_string(stackCurr_));
        text->SetColor(colour);
    }
    if (RUzevivur::UI::Bar* bar = bar_.Get(); bar && t) bar->Set(t->Counter(), t->Interval(), true);
    // The stack can be full with the timer active after IncreaseStack or a free use at full
    // charge; the reset drops the partial refill.
    if (t && stackCurr_ >= stackMax_ && t->Active()) {
        t->Stop();
        t->Reset();
    }
}

void ButtonActionInstant::unhook() {
    if (Timer* t = timer_.Get()) t->OnComplete.Remove(this, &ButtonActionInstant::onComplete);
}

void ButtonActionInstant::OnDestroy() {
    unhook();
    ZBButton::OnDestroy();
}

}  // namespace Combat
