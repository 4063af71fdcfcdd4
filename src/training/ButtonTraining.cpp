#include "training/ButtonTraining.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "state/HeroState.h"
#include "library/ProjectService.h"
#include "library/ZBExtString.h"
#include "ids/ParticleId.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/Tutorial.h"
#include "ui/ButtonBuy.h"
#include "ui/MoneyBox.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Training::ButtonTraining)

namespace Training {

const std::vector<int>& TrainingTutorialSteps::UnlockTraining() {
    static const std::vector<int> steps;
    return steps;
}

void ButtonTraining::Awake() {
    ZBButton::Awake();
    if (auto v = engine::TryToEnum<MainStats>(Owner().Name())) stats_ = *v;
    else engine::Log::Error("ButtonTraining: '" + Owner().Name() + "' is no main stat");
    if (engine::SceneObject* unlock = Owner().FindChild("ButtonUnlock", true)) {
        buttonBuy_ = unlock->GetComponent<RUzevivur::ButtonBuy>();
        unlock->SetActive(true);
    }
    if (engine::SceneObject* value = Owner().FindChild("Value", true)) value_ = value->GetComponent<engine::Text>();
    if (RUzevivur::ButtonBuy* buy = buttonBuy_.Get()) {
        buy->SetActiveSfx(false);
        // The price sits under the button's label, upright.
        if (resources::MoneyBox* box = buy->GetMoneyBox())
            box->Display().Set(nullptr, {0, -18, 0}, {}, 0, true);
        buy->SetInteractable([self = engine::Ref<ButtonTraining>(this)] { return self && self->canInteract(); });
    }
    SetInteractable([self = engine::Ref<ButtonTraining>(this)] { return self && self->canInteract(); });
    SetClickable([self = engine::Ref<ButtonTraining>(this)] { return self && self->canEnter(); });
}

bool ButtonTraining::Unlocked() const {
    RUzevivur::ButtonBuy* buy = buttonBuy_.Get();
    return !buy || !buy->Owner().ActiveSelf();
}

void ButtonTraining::SetUnlocked(bool unlocked) {
    if (RUzevivur::ButtonBuy* buy = buttonBuy_.Get()) buy->Owner().SetActive(!unlocked);
}

bool ButtonTraining::canInteract() const {
    if (!Tutorial::Running()) return true;
    const auto& steps = TrainingTutorialSteps::UnlockTraining();
    return std::find(steps.begin(), steps.end(), Tutorial::Step()) != steps.end();
}

void ButtonTraining::UpdateValue() {
    engine::Text* text = value_.Get();
    HeroState* hero = RUzevivur::ProjectService<HeroState>();
    if (text && hero) text->SetText(std::to_string(static_cast<int>(hero->GetStats(stats_))));
}

void ButtonTraining::Appear(int i, bool duringResult) {
    RUzevivur::UI::UIAnimation::CardIn(i, *this, 1, true, !duringResult);
    UpdateValue();
}

void ButtonTraining::UnlockAnimation() {
    Sfx::Play(Sfx::Jingle::UnlockMajor);
    const engine::Vector3 p = GetTransform().Position();
    RUzevivur::Particles::Play(ParticleId::BuyTraining, {p.x, p.y, 50});
    engine::Tweens::KillTarget(&GetTransform());
    engine::Tweens::Scale(GetTransform(), GetTransform().LocalScale(), 1.f).From(GetTransform().LocalScale() * 1.1f)
        .SetEase(engine::Ease::OutElastic);
}

}  // namespace Training
