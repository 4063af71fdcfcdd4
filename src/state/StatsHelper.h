#pragma once
// StatsHelper: the display text of a statistic (decimals, unit and the sign of a variation, chosen
// by the statistic's name), of a damage or heal figure, and a statistic read by its name.

#include <array>
#include <string>
#include <string_view>

#include "library/ZBUtils.h"

class StatsHelper {
public:
    /// The cooldowns shown in seconds; every other "...Cooldown" or "...Duration" counts turns.
    static constexpr std::array<const char*, 3> CooldownInSec{"DodgeCooldown", "BlockCooldown", "RangeCooldown"};

    static std::string Format(std::string_view id, float value, bool isVariation);
    /// Whole numbers with grouped thousands; a figure that rounds to 0 keeps one or two decimals
    /// before the grouping drops them.
    static std::string FormatDmg(float value);

    /// The operation of that name on the object: a float as it is, an int converted, anything else
    /// (a yes/no included) 0; a name the object lacks is logged and reads 0.
    template <RUzevivur::HasNamedMembers T>
    static float GetValueFromString(T& onObject, std::string_view id) {
        RUzevivur::ResultKind kind;
        const float value = RUzevivur::ZBUtils::CallNumberNamed(onObject, id, &kind);
        return kind == RUzevivur::ResultKind::Float || kind == RUzevivur::ResultKind::Int ? value : 0.f;
    }
};
