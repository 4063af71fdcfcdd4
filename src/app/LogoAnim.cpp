/*
 * Keeps its whole shown-or-hidden state in the object's own active flag: Awake leaves it off and
 * Pop flips it, starting the effects only on the way in.
 */
#include "app/LogoAnim.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtCameraOrtho.h"
#include "presentation/ZBBlur.h"

ENGINE_REGISTER(LogoAnim)

void LogoAnim::Reflect(engine::TypeBuilder<LogoAnim>& t) { t.Field("logo", &LogoAnim::logo).Field("blur", &LogoAnim::blur); }

void LogoAnim::Awake() {
    engine::Component::Awake();
    if (engine::Image* l = logo.Get()) l->SetAlpha(0);
    if (RUzevivur::ZBBlur* b = blur.Get()) b->SetEnabled(false);
    Owner().SetActive(false);
}

void LogoAnim::Pop() {
    if (Owner().ActiveSelf()) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeIn();
    if (engine::Image* l = logo.Get()) {
        // An earlier showing left the alpha at 1.
        l->SetAlpha(0);
        engine::Tweens::Fade(*l, 1.f, 0.5f).SetRealtime();
    }
    // Counted from the present size: 5 goes to 5.5, and the next showing goes on to 6.
    if (engine::Camera* cam = engine::Camera::Main())
        ZBExtCameraOrtho::Zoom(cam, cam->OrthographicSize() + 0.5f, 4).SetEase(engine::Ease::OutSine).SetRealtime();
}
