/*
 * Provides floating-point parsing and printing where the library lacks them, by wrapping strtod,
 * snprintf and strtof. Parsing first turns away what only strtod accepts, then maps its end
 * pointer and errno onto a from_chars_result. Printing finds the shortest digits that survive a
 * round trip, then picks the shorter of two layouts. The header must come before the #if, since
 * the macro tested there comes in through its charconv include.
 */
#include "engine/core/CharConv.h"

#if !defined(__cpp_lib_to_chars)
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tl {

std::from_chars_result FromCharsFloating(const char* first, const char* last, double& out, bool asFloat) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    if (first == last) return invalid;
    const char* p = first;
    if (*p == '-') ++p;
    // What strtod takes and from_chars does not: spaces, a plus sign, hex.
    if (p == last || *p == '+' || std::isspace(static_cast<unsigned char>(*p))) return invalid;
    if (*p == '0' && p + 1 < last && (p[1] == 'x' || p[1] == 'X')) {
        out = *first == '-' ? -0.0 : 0.0;  // from_chars reads the "0" and stops before the x
        return {p + 1, std::errc()};
    }
    const std::string text(first, last);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return invalid;
    // The offset found in the copy is carried over to the caller's range, so "12abc" stops at the
    // a.
    const char* stop = first + (end - text.c_str());
    // 1e39 is an ordinary double but too large for a float; the isfinite test lets a written "inf"
    // through.
    const bool beyondFloat = asFloat && std::isfinite(v) && std::fabs(v) > 3.4028234663852886e38;
    if (errno == ERANGE || beyondFloat) return {stop, std::errc::result_out_of_range};
    out = v;
    return {stop, std::errc()};
}

namespace {

// The decimal digits (no trailing zeros) and exponent of the shortest text that reads back as v.
void ShortestDigits(float v, std::string& digits, int& exponent) {
    char buf[48];
    // Nine significant digits identify any float, so the loop ends with a match: 1500 fails as
    // 2e+03 and passes as 1.5e+03, giving digits "15" and exponent 3.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    const char* e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = buf; c < e; ++c)
        if (std::isdigit(static_cast<unsigned char>(*c))) digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, float v) {
    std::string text;
    if (std::isnan(v)) {
        text = std::signbit(v) ? "-nan" : "nan";
    } else if (std::isinf(v)) {
        text = v < 0 ? "-inf" : "inf";
    } else {
        const std::string sign = std::signbit(v) ? "-" : "";
        std::string digits;
        int exp = 0;
        if (v == 0) {
            digits = "0";
        } else {
            ShortestDigits(std::fabs(v), digits, exp);
        }
        const int n = static_cast<int>(digits.size());
        std::string fixed;
        if (exp >= 0) {
            fixed = n > exp + 1 ? digits.substr(0, static_cast<size_t>(exp + 1)) + "." + digits.substr(static_cast<size_t>(exp + 1))
                                : digits + std::string(static_cast<size_t>(exp + 1 - n), '0');
        } else {
            fixed = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
        }
        char e[8];
        std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        const std::string scientific = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + e;
        // A tie goes to fixed: 10000 and 1e+04 both take five characters, so 10000 is written,
        // while 100000 becomes 1e+05.
        text = sign + (scientific.size() < fixed.size() ? scientific : fixed);
    }
    // No partial text is written and no terminating null is added; the returned ptr is the only
    // mark of the end.
    if (static_cast<long>(text.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace tl
#endif
