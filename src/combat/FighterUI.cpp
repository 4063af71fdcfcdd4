/*
 * Ties each part of the panel to a text name through reflection, so the scene can fill the
 * references; a name changed here no longer matches scene data that uses the old one.
 */
#include "combat/FighterUI.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "library/StatusIcon.h"
#include "ui/Bar.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Combat::FighterUI)

namespace Combat {

void FighterUI::Reflect(engine::TypeBuilder<FighterUI>& t) {
    t.Field("Level", &FighterUI::Level)
        .Field("NameLoc", &FighterUI::NameLoc)
        .Field("Name", &FighterUI::Name)
        .Field("HealthBar", &FighterUI::HealthBar)
        .Field("Selection", &FighterUI::Selection)
        .Field("StatusIcons", &FighterUI::StatusIcons)
        .Field("Button", &FighterUI::Button);
}

}  // namespace Combat
