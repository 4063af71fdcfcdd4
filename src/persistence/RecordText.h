#pragma once
// Number texts of the save record: the general decimal form with at most 7 (float) or 15
// (double) significant digits, switching to the exponent form ("1.234568E+07") when the decimal
// exponent reaches the precision or falls to -5. Written and read in one invariant form,
// whatever the OS locale.

#include <string>
#include <string_view>

namespace RUzevivur::record {

std::string FormatGeneral(double value, int significantDigits);
inline std::string Format(int value) { return std::to_string(value); }
inline std::string Format(float value) { return FormatGeneral(value, 7); }
inline std::string Format(double value) { return FormatGeneral(value, 15); }

/// Whole-text parses; false when the text is not entirely a number of that kind.
bool Parse(std::string_view text, int& out);
bool Parse(std::string_view text, float& out);
bool Parse(std::string_view text, double& out);

}  // namespace RUzevivur::record
