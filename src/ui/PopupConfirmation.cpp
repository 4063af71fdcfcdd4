/*
 * Puts a yes/no question to the player and runs the caller's action on yes. Pop opens the popup,
 * stores the action with an optional owner handle and sets both texts. A click then reaches
 * onConfirm or onCancel; both empty the stored action, and onConfirm runs it if the owner still
 * lives. Awake subscribes the two handlers and OnDestroy removes them.
 */
#include "ui/PopupConfirmation.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"

ENGINE_REGISTER(RUzevivur::UI::PopupConfirmation)

void RUzevivur::UI::PopupConfirmation::Reflect(engine::TypeBuilder<RUzevivur::UI::PopupConfirmation>& t) {
    t.Field("confirm", &PopupConfirmation::confirm)
        .Field("cancel", &PopupConfirmation::cancel)
        .Field("confirmLoc", &PopupConfirmation::confirmLoc);
}

namespace RUzevivur::UI {

void PopupConfirmation::Awake() {
    // Returning on a repeated call keeps the click handlers from being added twice.
    if (Awaken()) return;
    Popup::Awake();
    closableByAnyClick = false;
    if (!confirmLoc && confirm) confirmLoc = confirm->Owner().GetComponentInChildren<engine::Localize>(true);
    if (ZBButton* b = cancel.Get()) b->Clicked.Add(this, &PopupConfirmation::onCancel);
    if (ZBButton* b = confirm.Get()) b->Clicked.Add(this, &PopupConfirmation::onConfirm);
}

void PopupConfirmation::Pop(PopupType type, std::function<void()> confirmCallback) {
    Pop(type, std::move(confirmCallback), nullptr);
}

void PopupConfirmation::Pop(PopupType type, std::function<void()> confirmCallback,
                            const engine::Object* owner) {
    open(0);
    confirmCallback_ = std::move(confirmCallback);
    hasOwner_ = owner != nullptr;
    // A handle can still be checked once the owner is destroyed. hasOwner_ tells an action that
    // never had an owner, which may run, from one whose owner has died.
    callbackOwner_ = owner ? owner->Handle() : engine::ObjectHandle{};
    // DeleteSave, for example, gives the term "Interface/PopUp/ConfirmDeleteSave".
    if (engine::Localize* title = MainTitle()) title->SetTerm("Interface/PopUp/Confirm" + engine::Str(type));
    if (engine::Localize* label = confirmLoc.Get())
        label->SetTerm("Interface/PopUp/Button" + engine::Str(type));
}

void PopupConfirmation::onConfirm(ZBButton*) {
    if (IsClosing() || !IsOpen()) return;
    // Taken out first: the action may open this popup again with an action of its own.
    std::function<void()> action = std::move(confirmCallback_);
    confirmCallback_ = nullptr;
    bool ownerAlive = !hasOwner_ || engine::ObjectTable::IsLive(callbackOwner_);
    if (action && ownerAlive) action();
    if (!IsClosing()) close();
}

void PopupConfirmation::onCancel(ZBButton*) {
    if (IsClosing() || !IsOpen()) return;
    confirmCallback_ = nullptr;
    close();
}

void PopupConfirmation::OnDestroy() {
    if (ZBButton* b = cancel.Get()) b->Clicked.Remove(this, &PopupConfirmation::onCancel);
    if (ZBButton* b = confirm.Get()) b->Clicked.Remove(this, &PopupConfirmation::onConfirm);
    Popup::OnDestroy();
}

}  // namespace RUzevivur::UI
