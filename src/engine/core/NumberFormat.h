#pragma once
// Number texts and rounding, independent of the OS locale. Every number the game shows or writes
// goes through these helpers.

#include <string>

namespace engine::format {

/// The shortest text that reads back as the same value ("0.882", "12", "1e+20" never: plain
/// decimal), with '.' as the decimal mark.
std::string Shortest(float value);
std::string Shortest(double value);
/// A whole number with a separator every three digits ("1,234,567" with ',').
std::string Grouped(long long value, char separator = ',');
/// Fixed number of decimals, halves of the exact value rounded to even ("2.50" for 2.5, 2).
std::string Fixed(double value, int decimals);
/// Rounds halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);
float RoundHalfEven(float value);
/// Rounds to `decimals` decimals, halves to even (on the decimal value as written).
double RoundDecimals(double value, int decimals);
/// Parses a number written in the invariant form; false when the text is not entirely a number.
bool Parse(const std::string& text, double& out);
bool Parse(const std::string& text, float& out);
bool Parse(const std::string& text, long long& out);

}  // namespace engine::format
