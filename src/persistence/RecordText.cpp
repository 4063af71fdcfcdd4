/*
 * Converts numbers to record texts and back with std::to_chars and std::from_chars, which ignore
 * the locale. Formatting rounds once, in scientific form, then only rearranges digits as text.
 */
#include "persistence/RecordText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace RUzevivur::record {

std::string FormatGeneral(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal here, so its sign is dropped.
    if (value == 0) return "0";
    // Round to `digits` significant digits once, then lay the digits out.
    char buf[64];
    // The exponent is taken after rounding, so a carry counts: 9999999.6 at 7 digits gives
    // 1.000000e+07 and ends as 1E+07.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    std::string sci(buf, r.ptr);  // "-d.dddddde+XX"
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    size_t e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string mantissa;
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') mantissa += sci[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out;
    if (exponent >= digits || exponent <= -5) {
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exponent < 0) {
        // 0.00125 has exponent -3 and mantissa 125, so two zeros go between.
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else {
        // 1500 has mantissa 15 and point 4, so two zeros are appended; 12.5 has point 2 and is
        // split there.
        size_t point = static_cast<size_t>(exponent) + 1;
        if (mantissa.size() <= point) out = mantissa + std::string(point - mantissa.size(), '0');
        else out = mantissa.substr(0, point) + "." + mantissa.substr(point);
    }
    return negative ? "-" + out : out;
}

namespace {
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    const char* b = text.data();
    const char* end = b + text.size();
    // std::from_chars accepts a leading minus but no plus.
    if (b != end && *b == '+') ++b;
    if (b == end) return false;
    auto r = std::from_chars(b, end, out);
    // Leftover text fails the parse, but out is already written: "12x" returns false with 12 in
    // it.
    return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

bool Parse(std::string_view text, int& out) { return ParseWhole(text, out); }
bool Parse(std::string_view text, float& out) { return ParseWhole(text, out); }
bool Parse(std::string_view text, double& out) { return ParseWhole(text, out); }

}  // namespace RUzevivur::record
