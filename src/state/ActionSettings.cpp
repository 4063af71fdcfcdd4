/*
 * Pairs field names with struct members so that the engine's reflection can fill the action
 * settings from their resource. The records nest: ActionSettings holds HitFXData entries, and
 * these hold shakes and colour flashes, each type describing its own fields.
 */
#include "state/ActionSettings.h"

#include "engine/core/Reflect.h"

// The name strings are separate from the C++ members, so renaming a member does not require
// changing its string.
void Combat::FlashColorDataStru::Reflect(engine::StructFields<Combat::FlashColorDataStru>& f) {
    f.Field("color", &FlashColorDataStru::color).Field("duration", &FlashColorDataStru::duration);
}

void Combat::ScreenShakeData::Reflect(engine::StructFields<Combat::ScreenShakeData>& f) {
    f.Field("value", &ScreenShakeData::value)
        .Field("duration", &ScreenShakeData::duration)
        .Field("vibrato", &ScreenShakeData::vibrato)
        .Field("elasticity", &ScreenShakeData::elasticity);
}

void Combat::HitFXData::Reflect(engine::StructFields<Combat::HitFXData>& f) {
    f.Field("backgroundParalax", &HitFXData::backgroundParalax)
        .Field("cameraRotation", &HitFXData::cameraRotation)
        .Field("targetColorFlash", &HitFXData::targetColorFlash)
        .Field("screenColorFlash", &HitFXData::screenColorFlash);
}

void Combat::ActionSettings::Reflect(engine::StructFields<Combat::ActionSettings>& f) {
    // hitFX is a list with one entry per hit power, so the order of its entries carries meaning.
    f.Field("hitFX", &ActionSettings::hitFX)
        .Field("dgmColor", &ActionSettings::dgmColor)
        .Field("dmgCriticColor", &ActionSettings::dmgCriticColor)
        .Field("blockedDmgColor", &ActionSettings::blockedDmgColor)
        .Field("healColor", &ActionSettings::healColor)
        .Field("burnColor", &ActionSettings::burnColor)
        .Field("poisonColor", &ActionSettings::poisonColor)
        .Field("confusedColor", &ActionSettings::confusedColor);
}
