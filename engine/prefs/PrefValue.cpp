/*
 * Converts a stored value to the type a caller asks for. Each PrefValueAs function tests the
 * variant's alternatives in turn; text is first parsed as a whole by ParseWhole, and the helpers
 * then clamp or narrow the number to the target range. A monostate matches none of the tests and
 * so ends at the caller's default.
 */
#include "engine/prefs/PrefValue.h"

#include "engine/core/CharConv.h"
#include <cmath>
#include <limits>
#include <system_error>

namespace tl {
namespace {

int32_t ClampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Callers must rule out NaN first: it fails both comparisons and would reach the cast, which is
// undefined for it. 3e9 gives 2147483647, -2.7 gives -2.
int32_t ClampToInt32(double v) {
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);  // truncates toward zero, in range here
}

// Succeeds only when the number uses up all of the text, so "12px" and "" fail, and "56.0" fails
// as an integer but passes as a double.
template <typename T>
bool ParseWhole(std::string_view s, T& out) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    auto [ptr, ec] = FromChars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

// Doubles beyond the float range become infinities (a plain cast would be undefined).
float ToFloat(double v) {
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Narrowing to float first keeps the text short: 0.1f is held as the double 0.10000000149011612
// but reads as "0.1".
std::string FloatText(double v) {
    char buf[64];
    auto [ptr, ec] = ToChars(buf, buf + sizeof buf, ToFloat(v));
    return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

}  // namespace

bool IsNumberText(std::string_view text) {
    double number = 0;
    return ParseWhole(text, number) && !std::isnan(number);
}

int32_t PrefValueAsInt(const PrefValue& v, int32_t defaultValue) {
    if (auto i = std::get_if<int64_t>(&v)) return ClampToInt32(*i);
    if (auto d = std::get_if<double>(&v)) return std::isnan(*d) ? defaultValue : ClampToInt32(*d);
    if (auto s = std::get_if<std::string>(&v)) {
        int64_t whole = 0;
        // Digits too long for int64_t fail here and are read as a double below, which clamps them
        // to the same limit.
        if (ParseWhole(*s, whole)) return ClampToInt32(whole);
        double number = 0;  // "56.0", "1e12": read as that float would be
        if (ParseWhole(*s, number) && !std::isnan(number)) return ClampToInt32(number);
    }
    return defaultValue;
}

float PrefValueAsFloat(const PrefValue& v, float defaultValue) {
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<float>(*i);
    if (auto d = std::get_if<double>(&v)) return std::isnan(*d) ? defaultValue : ToFloat(*d);
    if (auto s = std::get_if<std::string>(&v)) {
        double parsed = 0;  // as a double first, so text beyond the float range reads like such a REAL
        return ParseWhole(*s, parsed) && !std::isnan(parsed) ? ToFloat(parsed) : defaultValue;
    }
    return defaultValue;
}

std::string PrefValueAsString(const PrefValue& v, std::string_view defaultValue) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return std::isnan(*d) ? std::string(defaultValue) : FloatText(*d);
    return std::string(defaultValue);
}

}  // namespace tl
