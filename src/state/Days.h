#pragma once
// Days: the in-game calendar over the statistic "Days" (fractional; saved with the statistics).
// A year is 12 months of 30 days. OnIncrease tells time-driven parts how many days just passed.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

class Days : public engine::Service {
public:
    static constexpr int DaysPerMonth = 30;
    static constexpr int MonthsPerYear = 12;

    using DayIncreaseHandler = engine::Event<float>;
    DayIncreaseHandler OnIncrease;

    /// Adds to the count and raises OnIncrease(value).
    void Increase(float value);
    /// "Year 0, Frostmoon 1": the count rounded to whole days (halves to even).
    std::string Date() const;
    /// The date of a count, as Date gives it.
    static std::string DateOf(float days);
};
