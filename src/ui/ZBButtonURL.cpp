/*
 * Runs the base press first, so listeners of Clicked are called before the engine is asked to open
 * the address.
 */
#include "ui/ZBButtonURL.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonURL)

void RUzevivur::UI::ZBButtonURL::Reflect(engine::TypeBuilder<RUzevivur::UI::ZBButtonURL>& t) { t.Field("url", &ZBButtonURL::url); }

namespace RUzevivur::UI {

void ZBButtonURL::Click() {
    ZBButton::Click();
    engine::Input::OpenUrl(url);
}

}  // namespace RUzevivur::UI
