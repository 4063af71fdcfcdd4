/*
 * Runs two fades side by side: a tween on the canvas group, whose end decides when the menu counts
 * as open or its object goes inactive, and a separate one on the figure. If either part is unset,
 * the other still works.
 */
#include "heromenu/TabAnimation.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(TabAnimation)

void TabAnimation::Reflect(engine::TypeBuilder<TabAnimation>& t) {
    t.Field("canvasGroup", &TabAnimation::canvasGroup)
        .Field("statsMain", &TabAnimation::statsMain)
        .Field("inventoryItems", &TabAnimation::inventoryItems)
        .Field("skills", &TabAnimation::skills)
        .Field("anim", &TabAnimation::anim);
}

void TabAnimation::fadeFigure(float alpha) {
    if (RUzevivur::ZBAnimation* a = anim.Get()) {
        a->CancelFade();
        a->Fade(-1, alpha, FigureFadeDuration);
    }
}

void TabAnimation::PopIn(Tabs) {
    engine::Ref<TabAnimation> self(this);
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        // A fade-out may still be running on the group; two tweens would pull its alpha in
        // opposite directions.
        engine::Tweens::KillTarget(g);
        engine::Tweens::Fade(*g, 1, FadeDuration).OnComplete([self] {
            // The tab can be destroyed while the fade runs, so the callback tests a Ref.
            if (!self) return;
            self->isOpen_ = true;
            self->Open.Invoke();
        });
    } else {
        isOpen_ = true;
        Open.Invoke();
    }
    fadeFigure(1);
}

void TabAnimation::PopOut(Tabs) {
    isOpen_ = false;
    engine::Ref<engine::SceneObject> menu(&Owner());
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        engine::Tweens::KillTarget(g);
        engine::Tweens::Fade(*g, 0, FadeDuration).OnComplete([menu] {
            if (menu) menu->SetActive(false);
        });
    } else {
        Owner().SetActive(false);
    }
    fadeFigure(0);
}

void TabAnimation::CheckPopedOut(Tabs tab) {
    // Tabs other than SKILLS and INVENTORY are checked against statsMain; an unset panel counts as
    // not shown.
    engine::SceneObject* panel = tab == Tabs::SKILLS      ? skills.Get()
                                 : tab == Tabs::INVENTORY ? inventoryItems.Get()
                                                          : statsMain.Get();
    if (!panel || !panel->ActiveInHierarchy()) PopIn(tab);
}
