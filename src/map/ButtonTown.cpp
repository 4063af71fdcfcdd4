/*
 * Shows or hides the button according to whether the town is in the main camera's view, tested at
 * each fixed step. Awake hides the button's canvas group; FixedUpdate then turns the arrow and
 * starts a fade only when the state has to change. The group's alpha also decides whether clicks
 * count, and fadingOut_ tells a group on its way out from one that is shown.
 */
#include "map/ButtonTown.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "library/ZBExtCameraOrtho.h"

ENGINE_REGISTER(Map::ButtonTown)

namespace Map {

ButtonTown::ButtonTown() {
    transition = true;
    transitionDelay = -1;
    transitionDuration = -1;
}

void ButtonTown::Reflect(engine::TypeBuilder<ButtonTown>& t) {
    t.Field("arrow", &ButtonTown::arrow)
        .Field("town", &ButtonTown::town)
        .Field("global", &ButtonTown::global)
        .Field("alertQuest", &ButtonTown::alertQuest);
}

void ButtonTown::Awake() {
    ButtonNavigate::Awake();
    if (engine::CanvasGroup* g = global.Get()) {
        g->SetAlpha(0);
        g->Owner().SetActive(false);
    }
    if (engine::SceneObject* a = alertQuest.Get()) a->SetActive(false);
    engine::Ref<ButtonTown> self(this);
    SetInteractable([self] { return self && self->canInteract(); });
}

// The exact comparison refuses clicks during both fades; without a group the button stays
// unclickable.
bool ButtonTown::canInteract() const {
    const engine::CanvasGroup* g = global.Get();
    return g && g->Alpha() == 1;
}

void ButtonTown::FixedUpdate() {
    ButtonNavigate::FixedUpdate();
    engine::CanvasGroup* g = global.Get();
    engine::SceneObject* t = town.Get();
    if (!g || !t) return;
    engine::SceneObject& holder = g->Owner();
    if (holder.ActiveSelf())
        if (engine::SceneObject* a = arrow.Get()) {
            // The arrow lives on the screen: the town's direction is read from the camera's centre.
            const engine::Camera* cam = engine::Camera::Main();
            // Without a main camera the direction is taken from the world's origin.
            const engine::Vector3 from = cam ? cam->GetTransform().Position() : engine::Vector3{};
            const engine::Vector3 to = t->GetTransform().Position();
            a->GetTransform().SetLocalEulerAngles(
                {0, 0, RUzevivur::Maths::Angle360({from.x, from.y}, {to.x, to.y})});
        }
    const bool inView = ZBExtCameraOrtho::Include(engine::Camera::Main(), t->GetTransform(), 0);
    if (inView) {
        // One fade-out: started again at every step it would never end.
        if (holder.ActiveSelf() && !fadingOut_) {
            fadingOut_ = true;
            // A fade-in may still be running, and two tweens would both write the alpha.
            engine::Tweens::KillTarget(g);
            engine::Ref<ButtonTown> self(this);
            engine::Tweens::Fade(*g, 0.f, FadeOutDuration).SetLink(this).OnComplete([self] {
                if (ButtonTown* b = self.Get()) {
                    b->fadingOut_ = false;
                    if (engine::CanvasGroup* group = b->global.Get()) group->Owner().SetActive(false);
                }
            });
        }
        if (engine::SceneObject* a = alertQuest.Get()) a->SetActive(false);
    } else {
        // If the town leaves the view during the fade-out, the holder is still active, so the flag
        // is what lets the fade-in start. It is cleared here because that fade-out is cut short
        // before its completion.
        if (!holder.ActiveSelf() || fadingOut_) {
            fadingOut_ = false;
            holder.SetActive(true);
            engine::Tweens::KillTarget(g);
            engine::Tweens::Fade(*g, 1.f, FadeInDuration);
        }
        if (engine::SceneObject* a = alertQuest.Get()) a->SetActive(true);
    }
}

}  // namespace Map
