/*
 * Holds plain values that say which colours and which effect mode mark a selected or unselected
 * button. ZBButtonGroup::Init passes them to its members, and each button stores its own copy, so
 * a change made to the group's settings afterwards does not reach them by itself.
 */
#pragma once
// ZBButtonGroupSettings: the selection look a button group gives every member.

#include "engine/core/Enum.h"
#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"

namespace RUzevivur::UI {

class ZBButtonGroupSettings {
public:
    /// How a member's select effect shows the selection.
    enum class Mode { EnableDisableEffect = 0, ApplyColorOnEffect = 1, DontUseEffect = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(Mode, EnableDisableEffect, ApplyColorOnEffect, DontUseEffect)

    engine::Color colorSelected = engine::Color::White();
    engine::Color colorUnselected = engine::Color::White();
    // Both flags start off, and they are separate from the colours, so white can be a real choice
    // and not a sign for "unset".
    bool useColorSelected = false;
    bool useColorUnselected = false;
    Mode selectEffectMode = Mode::EnableDisableEffect;

    engine::Color ColorSelected() const { return colorSelected; }
    engine::Color ColorUnselected() const { return colorUnselected; }
    bool UseColorSelected() const { return useColorSelected; }
    bool UseColorUnselected() const { return useColorUnselected; }
    Mode SelectEffectMode() const { return selectEffectMode; }

    static void Reflect(engine::StructFields<ZBButtonGroupSettings>& f);
};

}  // namespace RUzevivur::UI
