/*
 * Runs a popup whose three buttons all lead to close, with the skeleton fading in on Pop and out
 * on close. Awake subscribes the buttons and OnDestroy takes the subscriptions back.
 */
#include "ui/PopupEndless.h"

#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "ui/EndlessView.h"

ENGINE_REGISTER(RUzevivur::UI::PopupEndless)

void RUzevivur::UI::PopupEndless::Reflect(engine::TypeBuilder<RUzevivur::UI::PopupEndless>& t) {
    t.Field("confirm", &PopupEndless::confirm)
        .Field("buttonOut", &PopupEndless::buttonOut)
        .Field("buttonBack", &PopupEndless::buttonBack)
        .Field("zaze", &PopupEndless::zaze);
}

namespace RUzevivur::UI {

using engine::Tweens;

void PopupEndless::Awake() {
    if (Awaken()) return;
    Popup::Awake();
    closableByAnyClick = false;
    for (ZBButton* b : {buttonOut.Get(), buttonBack.Get(), confirm.Get()}) {
        if (!b) continue;
        b->Clicked.Add(this, &PopupEndless::onButton);
        b->SetInteractable([] { return !EndlessView::RankingUp(); });
    }
}

void PopupEndless::Start() {
    Popup::Start();
    if (ZBButton* b = buttonOut.Get()) b->SetActiveSfx(false);
}

void PopupEndless::Pop() {
    open(0);
    if (engine::ScreenSkeleton* z = zaze.Get()) {
        // A quick reopening can find the fade-out still pending, and it would pull the alpha back
        // to 0.
        Tweens::KillTarget(z);
        Tweens::Fade(*z, 1.f, 0.22f);
    }
}

void PopupEndless::close() {
    // A second press during closing would otherwise restart the fade-out and its delay.
    if (IsClosing()) return;
    Popup::close();
    if (engine::ScreenSkeleton* z = zaze.Get()) {
        Tweens::KillTarget(z);
        // With 0.15 s of delay and 0.15 s of fade, the skeleton is gone 0.3 s after closing
        // begins.
        Tweens::Fade(*z, 0.f, 0.15f).SetDelay(0.15f);
    }
}

void PopupEndless::onButton(ZBButton*) {
    close();
}

void PopupEndless::OnDestroy() {
    for (ZBButton* b : {buttonOut.Get(), buttonBack.Get(), confirm.Get()})
        if (b) b->Clicked.Remove(this, &PopupEndless::onButton);
    Popup::OnDestroy();
}

}  // namespace RUzevivur::UI
