/*
 * Builds the display text of a statistic: the ending of its id picks the decimals and the unit,
 * and the first matching branch wins. Damage has its own rounding, and an id that matches no
 * branch is shown as a plain number with up to two decimals.
 */
#include "state/StatsHelper.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "engine/ui/TextCase.h"
#include "library/Maths.h"
#include "library/TextFormat.h"

namespace {
std::string Plain(float value) { return engine::format::Shortest(value); }
std::string Dec(int decimals, float value) { return Plain(RUzevivur::Maths::RoundDecimals(decimals, value)); }
}  // namespace

std::string StatsHelper::Format(std::string_view id, float value, bool isVariation) {
    // Only the plus is added here; a negative number's text already brings its own minus.
    std::string text = isVariation && !Plain(value).starts_with('-') ? "+" : "";
    const bool timed = id.ends_with("Duration") || id.ends_with("Cooldown");
    if (id.ends_with("Coef")) {
        text += "x" + Dec(2, value);
    } else if (timed && std::find(CooldownInSec.begin(), CooldownInSec.end(), id) != CooldownInSec.end()) {
        text += Dec(2, value) + " " + Loc::Get("Common/SecondsShort");
    } else if (timed) {
        // Turns are shown unrounded, and a value below 2 takes the singular, so 1.5 does too.
        text += Plain(value) + " " + engine::ToLower(Loc::Get(value >= 2 ? "Common/Turns" : "Common/Turn"));
    } else if (id.ends_with("Chance")) {
        text += Dec(2, value) + "%";
    } else if (id.ends_with("Ratio") || id == "Armor" || id == "SpellChargeSpeed") {
        // These values are stored as fractions, unlike the chances above, which are already
        // percentages: 0.256 is shown as 25.6%.
        text += Dec(1, value * 100) + "%";
    } else if (id.ends_with("Dmg")) {
        text += FormatDmg(value);
    } else {
        text += RUzevivur::TextFormat::USNumber(RUzevivur::Maths::RoundDecimals(2, value));
    }
    return text;
}

std::string StatsHelper::FormatDmg(float value) {
    // Each finer rounding runs only while the coarser one gave 0: 0.3 stops at one decimal, 0.04
    // goes on to two.
    float a = engine::format::RoundHalfEven(value);
    if (a == 0) a = RUzevivur::Maths::RoundDecimals(1, value);
    if (a == 0) a = RUzevivur::Maths::RoundDecimals(2, value);
    return RUzevivur::TextFormat::USNumber(a);
}
