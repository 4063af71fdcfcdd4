#pragma once
// The display settings of actions, filled from the combat settings resource: one hit feedback
// record per hit power (P0 to P6) and the colours of damage, heal and status texts.

#include <vector>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"

namespace Combat {

/// A colour and how long it shows, in seconds; the colour's alpha is the flash's intensity.
struct FlashColorDataStru {
    engine::Color color{1, 1, 1, 1};
    float duration = 0;

    FlashColorDataStru() = default;
    FlashColorDataStru(engine::Color pColor, float pDuration) : color(pColor), duration(pDuration) {}

    static void Reflect(engine::StructFields<FlashColorDataStru>& f);
};

/// A shake: its strength, length in seconds, vibrato and elasticity.
struct ScreenShakeData {
    float value = 0;
    float duration = 0;
    int vibrato = 0;
    float elasticity = 0;

    ScreenShakeData() = default;
    ScreenShakeData(float pValue, float pDuration, int pVibrato, float pElasticity)
        : value(pValue), duration(pDuration), vibrato(pVibrato), elasticity(pElasticity) {}

    static void Reflect(engine::StructFields<ScreenShakeData>& f);
};

/// The feedback of one hit power: camera roll and the flashes of the target and of the screen.
/// The background shake is kept with the data but nothing plays it.
struct HitFXData {
    ScreenShakeData backgroundParalax;
    ScreenShakeData cameraRotation;
    FlashColorDataStru targetColorFlash;
    FlashColorDataStru screenColorFlash;

    static void Reflect(engine::StructFields<HitFXData>& f);
};

class ActionSettings {
public:
    const std::vector<HitFXData>& HitFX() const { return hitFX; }
    engine::Color DmgColor() const { return dgmColor; }
    engine::Color DmgCriticColor() const { return dmgCriticColor; }
    engine::Color BlockedDmgColor() const { return blockedDmgColor; }
    engine::Color HealColor() const { return healColor; }
    engine::Color BurnColor() const { return burnColor; }
    engine::Color PoisonColor() const { return poisonColor; }

    std::vector<HitFXData> hitFX;
    engine::Color dgmColor{1, 1, 1, 1};
    engine::Color dmgCriticColor{1, 1, 1, 1};
    engine::Color blockedDmgColor{1, 1, 1, 1};
    engine::Color healColor{1, 1, 1, 1};
    engine::Color burnColor{1, 1, 1, 1};
    engine::Color poisonColor{1, 1, 1, 1};
    engine::Color confusedColor{1, 1, 1, 1};

    static void Reflect(engine::StructFields<ActionSettings>& f);
};

}  // namespace Combat
