/*
 * Turns numbers into text, rounds them and reads them back. Writing and parsing go through
 * to_chars and from_chars, which ignore the locale. Shortest is the base for the rest: Fixed falls
 * back on it when its buffer is too small, and RoundDecimals rounds the digits it prints rather
 * than the binary value.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine::format {

namespace {
template <typename F>
std::string ShortestImpl(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    // The shortest round-trip digits, written out as a plain decimal.
    char buf[64];
    // Scientific form always has an exponent, so digits and magnitude can be split the same way
    // for every finite value.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, r.ptr);  // "-d.ddde+XX"
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    size_t e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    int point = 1 + exponent;  // digits before the decimal mark
    std::string out;
    // 1.25e-03 has the digits "125" and point -2, which gives "0." + "00" + "125".
    if (point <= 0) {
        out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        // 1.2e+03 has two digits and point 4, so two zeros are appended: "1200".
        out = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        // 1.25e+01 has point 2 and splits into "12.5".
        out = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    return negative ? "-" + out : out;
}
}  // namespace

std::string Shortest(float value) { return ShortestImpl(value); }
std::string Shortest(double value) { return ShortestImpl(value); }

std::string Grouped(long long value, char separator) {
    bool negative = value < 0;
    // The negation is done unsigned because the smallest long long has no positive counterpart.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(v);
    std::string out;
    int count = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        // The i > 0 test keeps a separator from leading the text, so 123456 gives "123,456".
        if (++count % 3 == 0 && i > 0) out.insert(out.begin(), separator);
    }
    if (negative) out.insert(out.begin(), '-');
    return out;
}

std::string Fixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[512];
    // to_chars with a precision rounds the exact binary value correctly (ties to even).
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return Shortest(value);
    std::string s(buf, r.ptr);
    // Drops the sign of a value that rounded to nothing: -0.001 with 2 decimals gives "0.00", not
    // "-0.00".
    if (s.size() > 1 && s[0] == '-') {
        bool allZero = true;
        for (char c : s.substr(1))
            if (c != '0' && c != '.') allZero = false;
        if (allZero) s.erase(0, 1);
    }
    return s;
}

double RoundHalfEven(double value) {
    double f = std::floor(value);
    double diff = value - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // A tie goes to whichever neighbour is even. For -2.5, f is -3, which is odd, so the result is
    // -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

float RoundHalfEven(float value) { return static_cast<float>(RoundHalfEven(static_cast<double>(value))); }

double RoundDecimals(double value, int decimals) {
    if (decimals <= 0) return RoundHalfEven(value);
    // Work on the shortest decimal text, so that 2.675 (stored a hair below) still counts as a tie.
    std::string text = Shortest(value);
    size_t dot = text.find('.');
    // Nothing to round off; texts without a decimal mark, NaN and the infinities also leave here.
    if (dot == std::string::npos || text.size() - dot - 1 <= static_cast<size_t>(decimals)) return value;
    double scale = std::pow(10.0, decimals);
    std::string keep = text.substr(0, dot + 1 + static_cast<size_t>(decimals));
    std::string rest = text.substr(dot + 1 + static_cast<size_t>(decimals));
    double kept = std::strtod(keep.c_str(), nullptr);
    bool negative = value < 0;
    int cmp;  // rest compared with "5"
    if (rest[0] > '5') cmp = 1;
    else if (rest[0] < '5') cmp = -1;
    else cmp = rest.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
    // For 2.675 with 2 decimals, keep is "2.67" and rest is "5", a tie; the last digit 7 is odd,
    // so it goes up to 2.68. For 2.665 the digit is 6, and 2.66 stays.
    long long lastDigit = static_cast<long long>(std::llround(std::fabs(kept) * scale)) % 10;
    bool up = cmp > 0 || (cmp == 0 && lastDigit % 2 == 1);
    double step = 1.0 / scale;
    // keep is cut towards zero, so rounding up means one step away from zero on either side.
    double result = up ? (negative ? kept - step : kept + step) : kept;
    // Removes the small error left by adding the step.
    return std::round(result * scale) / scale;
}

bool Parse(const std::string& text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars does not accept a leading plus sign.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // The end check rejects trailing text. out may be written even then: "12px" stores 12 and
    // returns false, so callers must check the result first.
    return r.ec == std::errc() && r.ptr == e && b != e;
}

bool Parse(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && b != e;
}

bool Parse(const std::string& text, long long& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // "2.5" fails because reading stops at the dot, and a value too large for long long fails with
    // a range error.
    return r.ec == std::errc() && r.ptr == e && b != e;
}

}  // namespace engine::format
