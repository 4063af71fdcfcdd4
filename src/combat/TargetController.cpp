/*
 * Keeps one enemy of the running wave selected and shows that choice through the marker and the
 * panel frames. Clicks, the switch key and deaths all go through setTarget, which stores the
 * target, raises the event and then updates the visuals. The enemy list is shared with the fight,
 * so removals there are seen here at once. A wave begins with start and ends with stop, which also
 * disables Update and with it the key.
 */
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

ENGINE_REGISTER(Combat::TargetController)
ENGINE_INJECT(Combat::TargetController)

namespace Combat {

using RUzevivur::UI::ZBButton;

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

// Takes list order and skips references whose object is gone; null means nobody is left to aim at.
FighterEnemy* TargetController::firstLiving() const {
    if (enemies_)
        for (const auto& r : *enemies_)
            if (FighterEnemy* e = r.Get()) return e;
    return nullptr;
}

void TargetController::start(std::shared_ptr<EnemyList> enemies) {
    enemies_ = std::move(enemies);
    SetEnabled(true);
    if (FighterEnemy* first = firstLiving()) setTarget(first);
    forLiving([this](FighterEnemy& e) {
        FighterUI* ui = e.UI();
        ZBButton* button = ui ? ui->Button.Get() : nullptr;
        if (!button) return;
        button->SetEnabled(true);
        // Removing first keeps a single handler per button when start meets a panel it has already
        // hooked; otherwise one click would be handled twice.
        button->Clicked.Remove(this, &TargetController::onClickEnemyHp);
        button->Clicked.Add(this, &TargetController::onClickEnemyHp);
    });
}

void TargetController::setTarget(FighterEnemy* enemy) {
    // Choosing the current target again does nothing, so listeners hear only real changes.
    if (!firstLiving() || !enemy || enemy == currTarget_.Get()) return;
    currTarget_ = enemy;
    // Raised after currTarget_ is stored, because listeners read the new target through
    // CurrTarget.
    OnSwitchTarget.Invoke();
    if (TargetSelect* marker = targetSelect_.Get()) marker->Show();
    // Every living enemy's frame goes dark before one is lit, so the previous target need not be
    // remembered.
    forLiving([](FighterEnemy& e) {
        if (FighterUI* ui = e.UI())
            if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
    });
    if (FighterUI* ui = enemy->UI())
        if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(true);
}

void TargetController::onClickEnemyHp(ZBButton* button) {
    if (RUzevivur::GlobalManager::GamePaused() || !button) return;
    FighterEnemy* pressed = nullptr;
    forLiving([&](FighterEnemy& e) {
        FighterUI* ui = e.UI();
        if (!pressed && ui && ui->Button.Get() == button) pressed = &e;
    });
    if (!pressed) return;
    Sfx::Play(Sfx::Combat::TargetSwitch);
    setTarget(pressed);
}

void TargetController::switchToNext() {
    // The living one after the current target, else the first (no target, or the last).
    FighterEnemy* first = firstLiving();
    if (!first) return;
    FighterEnemy* current = currTarget_.Get();
    FighterEnemy* next = nullptr;
    // With A, B, C and B current, B sets passed and C becomes next. With C current nothing
    // follows, so the first, A, is taken.
    bool passed = false;
    forLiving([&](FighterEnemy& e) {
        if (next) return;
        if (passed) next = &e;
        else if (&e == current) passed = true;
    });
    // With a single enemy already selected this changes nothing, yet the sound still plays.
    setTarget(next ? next : first);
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
    // The dead enemy has left the list, so forLiving no longer reaches its panel and it is handled
    // directly.
    if (FighterUI* ui = deadEnemy.UI()) {
        if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
        if (ZBButton* button = ui->Button.Get()) button->SetEnabled(false);
    }
    if (&deadEnemy != currTarget_.Get()) return;
    // Relies on that removal: if the dead enemy were still first, setTarget would see the same
    // target and return.
    if (FighterEnemy* first = firstLiving()) setTarget(first);
}

void TargetController::stop() {
    if (TargetSelect* marker = targetSelect_.Get()) marker->Hide(false);
    SetEnabled(false);
    // Cleared before the event so that listeners find no target.
    currTarget_ = nullptr;
    OnSwitchTarget.Invoke();
    if (!enemies_) return;
    forLiving([this](FighterEnemy& e) {
        FighterUI* ui = e.UI();
        if (!ui) return;
        if (engine::SceneObject* frame = ui->Selection.Get()) frame->SetActive(false);
        if (ZBButton* button = ui->Button.Get()) button->Clicked.Remove(this, &TargetController::onClickEnemyHp);
    });
    // Must come last, since the loop above needs the list to release the panels. This empties the
    // fight's own list too.
    enemies_->clear();
}

}  // namespace Combat
