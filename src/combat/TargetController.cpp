#include "combat/TargetController.h"

#include "engine/core/Reflect.h"

#include "engine/di/Injection.h"

#include <algorithm>

#include "combat/FighterEnemy.h"
#include "combat/FighterUI.h"
#include "engine/particles/ParticleSystem.h"
#include "library/GlobalManager.h"
#include "library/ZBInput.h"
#include "presentation/Sfx.h"
#include "ui/ButtonType.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Combat::TargetSelect)
ENGINE_REGISTER(Combat::TargetController)
ENGINE_INJECT(Combat::TargetController)

namespace Combat {

using RUzevivur::UI::ZBButton;

// ---- the marker ----

void TargetSelect::Reflect(engine::TypeBuilder<TargetSelect>& t) {
    t.Field("pulse", &TargetSelect::pulse).Field("select", &TargetSelect::select);
}

void TargetSelect::Awake() {
    ZBBehaviour::Awake();
    Hide(false);
}

void TargetSelect::Show() {
    Owner().SetActive(true);
    if (engine::ParticleSystem* p = pulse.Get()) p->Play();
    if (engine::ParticleSystem* s = select.Get()) s->Play();
}

void TargetSelect::Hide(bool hard) {
    if (hard) Owner().SetActive(false);
    if (engine::ParticleSystem* p = pulse.Get()) p->Stop();
    if (engine::ParticleSystem* s = select.Get()) s->Stop();
}

// ---- the controller ----

TargetController::TargetController() = default;
TargetController::~TargetController() = default;

void TargetController::Init(engine::Ref<TargetSelect> targetSelect) {
    targetSelect_ = targetSelect;
    TargetSelect* marker = targetSelect_.Get();
    if (!marker) return;
    marker->Hide(false);
    engine::Transform& t = marker->GetTransform();
    marker->Display().Set(&GetTransform(), t.LocalPosition(), t.LocalScale(), RUzevivur::ZBDisplay::KeepAngle, true);
}

FighterEnemy* TargetController::CurrTarget() const { return currTarget_.Get(); }

std::vector<FighterEnemy*> TargetController::living() const {
    std::vector<FighterEnemy*> out;
    if (!enemies_) return out;
    for (const auto& r : *enemies_)
        if (FighterEnemy* e = r.Get()) out.push_back(e);
    return out;
}

void TargetController::start(std::shared_ptr<EnemyList> enemies) {
    enemies_ = std::move(enemies);
    SetEnabled(true);
    std::vector<FighterEnemy*> list = living();
    if (!list.empty()) setTarget(list.front());
    for (FighterEnemy* e : list) {
        FighterUI* ui = e->UI();
        ZBButton* button = ui ? ui->Button.Get() : nullptr;
        if (!button) continue;
        button->SetEnabled(true);
        button->Clicked.Remove(this, &TargetController::onClickEnemyHp);
        button->Clicked.Add(this, &TargetController::onClickEnemyHp);
    }
}

void TargetController::setTarget(FighterEnemy* enemy) {
    if (!enemies_ || living().empty() || !enemy || enemy == currTarget_.Get()) return;
    currTarget_ = enemy;
    OnSwitchTarget.Invoke();
    if (TargetSelect* marker = targetSelect_.Get()) marker->Show();
    for (FighterEnemy* e : living())
        if (FighterUI* ui = e->UI())
            if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
    if (FighterUI* ui = enemy->UI())
        if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(true);
}

void TargetController::onClickEnemyHp(ZBButton* button) {
    if (RUzevivur::GlobalManager::GamePaused() || !button) return;
    for (FighterEnemy* e : living()) {
        FighterUI* ui = e->UI();
        if (!ui || ui->Button.Get() != button) continue;
        Sfx::Play(Sfx::Combat::TargetSwitch);
        setTarget(e);
        return;
    }
}

void TargetController::switchToNext() {
    std::vector<FighterEnemy*> list = living();
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), currTarget_.Get());
    size_t next = it == list.end() ? 0 : static_cast<size_t>(it - list.begin()) + 1;
    if (next >= list.size()) next = 0;
    setTarget(list[next]);
    Sfx::Play(Sfx::Combat::TargetSwitch);
}

void TargetController::Update() {
    if (FighterEnemy* target = currTarget_.Get()) {
        if (enemies_) {
            if (TargetSelect* marker = targetSelect_.Get()) marker->GetTransform().SetPosition(target->GetTransform().Position());
        } else {
            if (TargetSelect* marker = targetSelect_.Get()) marker->Hide(false);
            if (FighterUI* ui = target->UI())
                if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
        }
    }
    if (RUzevivur::ZBInput::GetDown("SwitchTarget", true)) {
        Sfx::Play(ZBButton::SfxDownOf(RUzevivur::UI::ButtonType::Base));
        switchToNext();
    }
}

void TargetController::SwitchTargetDead(FighterEnemy& deadEnemy) {
    if (FighterUI* ui = deadEnemy.UI()) {
        if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
        if (ZBButton* button = ui->Button.Get()) button->SetEnabled(false);
    }
    if (&deadEnemy != currTarget_.Get()) return;
    std::vector<FighterEnemy*> list = living();
    if (!list.empty()) setTarget(list.front());
}

void TargetController::stop() {
    if (TargetSelect* marker = targetSelect_.Get()) marker->Hide(false);
    SetEnabled(false);
    currTarget_ = nullptr;
    OnSwitchTarget.Invoke();
    if (!enemies_) return;
    for (FighterEnemy* e : living()) {
        FighterUI* ui = e->UI();
        if (!ui) continue;
        if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
        if (ZBButton* button = ui->Button.Get()) button->Clicked.Remove(this, &TargetController::onClickEnemyHp);
    }
    enemies_->clear();
}

}  // namespace Combat
