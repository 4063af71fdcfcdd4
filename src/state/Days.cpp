/*
 * Advances the day statistic and formats a day count as a calendar date.
 */
#include "state/Days.h"

#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/TextFormat.h"

void Days::Increase(float value) {
    // The statistic changes first, so a handler that reads Date sees the new day.
    RUzevivur::GameStats::Increase(GameStatsId::Days, value);
    OnIncrease.Invoke(value);
}

std::string Days::Date() const {
    return DateOf(RUzevivur::GameStats::Get(GameStatsId::Days));
}

std::string Days::DateOf(float days) {
    // Rounding precedes the split so all three parts agree: 395.2 becomes 395, giving year 1,
    // month 2, day 6.
    const long long d = static_cast<long long>(RUzevivur::Maths::RoundDecimals(0, days));
    const long long year = d / (DaysPerMonth * MonthsPerYear);
    const long long month = (d / DaysPerMonth) % MonthsPerYear + 1;
    const long long day = d % DaysPerMonth + 1;
    return Loc::Get("Common/Year") + " " + std::to_string(year) + ", " +
           Loc::Get("Interface/Month/Month" + std::to_string(month)) + " " + std::to_string(day);
}
