/*
 * Describes the settings to the engine's reflection under their member names, which lets them be
 * handled as a struct nested in a component's field such as buttonEffectSetting.
 */
#include "ui/ZBButtonGroupSettings.h"

#include "engine/core/Reflect.h"

void RUzevivur::UI::ZBButtonGroupSettings::Reflect(engine::StructFields<RUzevivur::UI::ZBButtonGroupSettings>& f) {
    f.Field("colorSelected", &ZBButtonGroupSettings::colorSelected)
        .Field("colorUnselected", &ZBButtonGroupSettings::colorUnselected)
        .Field("useColorSelected", &ZBButtonGroupSettings::useColorSelected)
        .Field("useColorUnselected", &ZBButtonGroupSettings::useColorUnselected)
        .Field("selectEffectMode", &ZBButtonGroupSettings::selectEffectMode);
}
