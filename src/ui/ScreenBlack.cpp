#include "ui/ScreenBlack.h"

#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "library/ZBGlobalInstaller.h"

ENGINE_REGISTER(RUzevivur::ScreenBlack)

namespace RUzevivur {

namespace {
const bool kProvided = (ZBGlobalInstaller::Provide(ZBGlobalInstaller::Slot::ScreenBlack,
                                                   [](engine::DiContainer& c) {
                                                       c.Bind<ScreenBlack>()
                                                           .FromTemplate(ScreenBlack::TemplatePath)
                                                           .AsSingle();
                                                   }),
                        true);
}  // namespace

void ScreenBlack::Start() {
    UI::ZBUIElement::Start();
    engine::Image* image = Image();
    if (image && engine::Tweens::IsTweeningTarget(image)) return;
    Disable();
}

}  // namespace RUzevivur
