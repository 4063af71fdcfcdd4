/*
 * Makes the overlay available for injection as a single instance built from its template, and
 * hides it at Start unless its image is being tweened. ShowLoading and LoadingShown work on the
 * active flag of the loading image's object and keep no state of their own.
 */
#include "ui/ScreenBlack.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tweens.h"
#include "library/ZBGlobalInstaller.h"

ENGINE_REGISTER(RUzevivur::ScreenBlack)

void RUzevivur::ScreenBlack::Reflect(engine::TypeBuilder<RUzevivur::ScreenBlack>& t) {
    t.Field("loading", &ScreenBlack::loading);
}

namespace RUzevivur {

namespace {
// The comma expression drops Provide's result and yields true, so the registration can run as the
// initialiser of a constant.
const bool kProvided = (ZBGlobalInstaller::Provide(ZBGlobalInstaller::Slot::ScreenBlack,
                                                   [](engine::DiContainer& c) {
                                                       c.Bind<ScreenBlack>()
                                                           .FromTemplate(ScreenBlack::TemplatePath)
                                                           .AsSingle();
                                                   }),
                        true);
}  // namespace

void ScreenBlack::ShowLoading(bool shown) {
    if (engine::Image* l = loading.Get()) l->Owner().SetActive(shown);
}

bool ScreenBlack::LoadingShown() const {
    const engine::Image* l = loading.Get();
    return l && l->Owner().ActiveSelf();
}

void ScreenBlack::Start() {
    UI::ZBUIElement::Start();
    engine::Image* image = Image();
    // Disabling here would hide a fade already under way.
    if (image && engine::Tweens::IsTweeningTarget(image)) return;
    Disable();
}

}  // namespace RUzevivur
